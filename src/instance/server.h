// The instance socket's server: the bound socket of the running instance and the one epoll
// loop that turns each connection's first line into a command code. Linked by the engine
// only; the launcher never listens (tests/launcher checks its symbols).
#pragma once

#include "base/error.h"
#include "base/fd.h"
#include "instance/client.h"

#include <string>
#include <string_view>
#include <utility>

namespace instance {

// The bound, listening socket of the running instance. Closing it stops serve and removes
// the socket file; dropping it without close only releases the descriptor, which leaves the
// file behind the way a crashed instance would.
class Listener {
  public:
    Listener() = default;
    Listener(UniqueFd fd, std::string path) : fd_(std::move(fd)), path_(std::move(path)) {}

    int fd() const { return fd_.get(); }
    const std::string &path() const { return path_; }
    // Removes the socket file and wakes serve, which then returns. The descriptor itself is
    // released by the destructor, once nothing can be blocked on it any more.
    void close();

  private:
    UniqueFd fd_;
    std::string path_;
};

// Looks for a running instance (connecting without a word, so that the look changes nothing
// there); when nothing listens, replaces whatever file is at the socket path and binds it. The
// look and the bind run under the start lock (this process's own when it holds it, else taken
// here), so of two simultaneous starts exactly one binds and the other finds it running. A
// listener that does not answer within the time-out is an error: its socket is not stale.
Result<Listener> listen();
// Why listen could not bind in the socket's directory (it is missing, not writable, or the
// private one is unusable), found without binding: a start says so before its slower work.
Error checkBindable();

// The accept loop: one epoll loop on the calling thread serves every connection (an idle one
// holds a descriptor, no thread), reading each one's first line within 2 s of its accept
// and posting at most one command code through post. Returns once the listener is closed.
// runs on the socket thread
void serve(const Listener &listener, void (*post)(int));

// The command a connection's first line asks for (the words of protocol.h, trimmed, compared
// exactly, a usable activation token after a blank allowed); zv_command_none for anything else.
int commandCode(std::string_view line);

// The token of the last command that carried one, kept for the main thread. A command without
// one clears it: a token is spent by the show it came with.
// runs on the socket thread
void keepActivationToken(std::string_view token);
// Takes the kept token, leaving "".
std::string takeActivationToken();

} // namespace instance
