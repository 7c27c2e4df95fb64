// The per-user instance socket: one word per connection, "show" or "toggle", no reply.
// Named as a namespace because listen would otherwise collide with the POSIX call.
#pragma once

#include "base/error.h"
#include "base/fd.h"
#include "window/bridge.h" // the command codes

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <utility>

namespace instance {

// The error that listen returns when another instance answered: "already running".
inline constexpr ErrorKind kAlreadyRunning = ErrorKind::alreadyRunning;
Error errAlreadyRunning();

// The kinds of sendCmd's and listen's refusals that callers tell apart (err.is(...)).
inline constexpr ErrorKind kUnusableSocketDir = ErrorKind::unusableSocketDir;
inline constexpr ErrorKind kForeignListener = ErrorKind::foreignListener;

// Where the socket and its lock live: $XDG_RUNTIME_DIR when it is set, else a directory of
// the user's own, "zelvorn-picker-UID" in $TMPDIR or /tmp. A shared temporary directory
// would let any local user take the fixed names first; the private one is made 0700 by
// listen and checked by every start and client (a real directory, the user's, closed to
// others), an unusable one being an error that names it and what is wrong.
std::string socketDir();
// socketDir() + "/zelvorn-picker.sock", plain concatenation.
std::string socketPath();
// The advisory lock that keeps two starts from binding at the same moment. Only a lock file
// of the user's own is waited on, for 3 s at most.
std::string lockPath();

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

// Connects with a 1 s time-out and writes word and a line feed in one write, provided the
// listener is a process of this user (its peer credentials): another user's listener is no
// instance of ours and hears nothing. Success means the word was written, not that it was
// carried out.
Error sendCmd(std::string_view word);

// Probes with "show"; when nobody answers, replaces whatever file is at the socket path and
// binds it. The probe and the bind run under the lock, so of two simultaneous starts exactly
// one binds and the other finds it running.
Result<Listener> listen();
// Why listen could not bind in the socket's directory (it is missing, not writable, or the
// private one is unusable), found without binding: a start says so before its slower work.
Error checkBindable();

// The accept loop: one epoll loop on the calling thread serves every connection (an idle one
// holds a descriptor, no thread), reading each one's first line within 2 s of its accept
// and posting at most one command code through post. Returns once the listener is closed.
// runs on the socket thread
void serve(const Listener &listener, void (*post)(int));

// The word a connection's first line asks for: zv_command_show for "show", zv_command_toggle
// for "toggle", zv_command_quit for "quit", zv_command_none for anything else.
int commandCode(std::string_view line);

// An instance startDetached started, as toggleOrStart watches it while it waits for an answer.
struct StartedInstance {
    pid_t pid = -1;  // -1: nothing to watch
    std::string log; // where its standard error goes; "" for the null device
    off_t logStart = 0;

    // nullopt while it runs. Once it has ended: no error when it ended with status 0 (another
    // instance answered its probe and was shown), else its own message or how it ended.
    std::optional<Error> ended() const;
};

// Toggles the running instance, or calls start and retries for up to 5 s; stops early with the
// started instance's failure when it ends before it answers.
Error toggleOrStart(const std::function<Result<StartedInstance>()> &start);

// Asks the running instance to exit and waits up to 5 s until its socket stops answering.
Error quitInstance();

// The program startDetached runs: the AppImage bundle file when running from inside its
// mount (appimage and appdir both non-empty and exe beginning with appdir), else exe.
std::string startProgram(const std::string &exe, std::string_view appimage, std::string_view appdir);
// Starts a new instance in its own session, standard input and output on /dev/null, standard
// error appended to the log (the null device when the log cannot be opened). Not waited for:
// it outlives the caller.
Result<StartedInstance> startDetached();

} // namespace instance
