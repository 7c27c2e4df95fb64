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
inline constexpr ErrorKind kNoInstance = ErrorKind::noInstance;

// Where the socket and its lock live: runtimeDir() (base/runtime_dir.h), $XDG_RUNTIME_DIR or
// a private directory of the user's own that another user cannot have made first.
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

// Toggles the running instance. When none runs, and no other process is becoming it (the start
// lock is free), takes the start lock, calls start (startDetached hands the lock to the new
// instance) and retries for up to 5 s; stops early with the started instance's failure when it
// ends before it answers. While another process holds the start lock, retries the socket
// (up to 10 s) instead of starting a second instance. A listener that does not answer in time
// is an error, not a reason to start another.
Error toggleOrStart(const std::function<Result<StartedInstance>()> &start);

// The start lock: held by the process that is becoming the instance from before it looks for
// one until its socket listens (listen lets it go), so that racing starts and toggles find
// either that process still starting (and wait) or its socket (and talk to it), never room
// for a second instance. Takes it for this process, waiting up to 10 s for a start under way;
// errAlreadyRunning when an instance answers once it is had (nothing is sent to it).
Error takeStartLock();
// The variable through which the start lock's descriptor goes from the launcher to the engine
// (each has its own copy of this code), and from a --toggle to the instance it starts ("none"
// when it had no lock to hand).
inline constexpr const char *kStartLockVariable = "ZELVORN_PICKER_START_LOCK";
// True when a --toggle started this process (the variable is set). Launcher side.
bool startedByToggle();
// Puts the start lock this launcher holds into the variable, for the engine to adopt.
void handOverStartLock();
// Takes over the start lock named by the variable (only when it is the lock file), and removes
// the variable, so that no child of the instance sees it. Engine side, first thing of a start.
void adoptStartLock();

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
