#include "instance/start.h"

#include "base/spawn.h"
#include "instance/activation.h"
#include "instance/client.h"
#include "instance/log.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace instance {
namespace {

constexpr auto kStartWait = std::chrono::seconds(5);
// A refused connect costs microseconds; a short pause lets the toggle reach a new instance
// before it starts its main loop, so that its panel comes before the work that can wait.
constexpr auto kStartPause = std::chrono::milliseconds(10);
// How long a --toggle waits for another process that is becoming the instance; longer than
// kStartWait, since that start may have begun well before.
constexpr auto kStarterWait = std::chrono::seconds(10);
constexpr auto kLockPause = std::chrono::milliseconds(10);

// The lock file opened when it is a regular file of this user's own; anyone else's file would
// otherwise let them keep every start waiting.
UniqueFd openLockFile(const std::string &path) {
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600));
    struct stat st {};
    if (fd && (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())) fd.reset();
    return fd;
}

// Holds the lock file exclusively while it lives, waiting for it no longer than wait: a lock
// held that long would otherwise keep every start waiting for ever.
class LockFile {
  public:
    LockFile(const std::string &path, Clock::duration wait) {
        fd_ = openLockFile(path);
        if (!fd_) return;
        const auto deadline = Clock::now() + wait;
        for (;;) {
            if (::flock(fd_.get(), LOCK_EX | LOCK_NB) == 0) return;
            if (errno != EWOULDBLOCK && errno != EINTR) break;
            waited_ = true;
            if (Clock::now() >= deadline) {
                err_ = Error("lock " + path + ": still held by another start after " +
                             std::to_string(std::chrono::duration_cast<std::chrono::seconds>(wait).count()) +
                             " s");
                break;
            }
            std::this_thread::sleep_for(kLockPause);
        }
        fd_.reset();
    }

    // Set when the lock was held by another process for the whole wait.
    const Error &err() const { return err_; }
    // Whether another process held it when it was first tried.
    bool waited() const { return waited_; }
    // The descriptor that holds the lock; empty when it is not held.
    UniqueFd take() { return std::move(fd_); }

  private:
    UniqueFd fd_; // closing it drops the lock
    Error err_;
    bool waited_ = false;
};

// The start lock this process holds while it becomes the instance; listen lets it go.
UniqueFd &heldStartLock() {
    static UniqueFd fd;
    return fd;
}

enum class LockTry { taken, busy, none };

// Takes the start lock for this process without waiting: busy while another process is
// becoming the instance, none when there is no lock file to be had.
LockTry tryStartLock() {
    if (checkSocketDir()) return LockTry::none;
    UniqueFd fd = openLockFile(lockPath());
    if (!fd) return LockTry::none;
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
        return errno == EWOULDBLOCK ? LockTry::busy : LockTry::none;
    heldStartLock() = std::move(fd);
    return LockTry::taken;
}

// Toggles the running instance; while another process is becoming the instance, waits for its
// socket instead of starting a second one. nullopt: nobody serves and this process holds the
// start lock (or there is none to hold), so it is this caller's to start one.
std::optional<Error> toggleOrClaim(const std::string &word) {
    const auto deadline = Clock::now() + kStarterWait;
    for (;;) {
        Error sent = sendCmd(word);
        if (!sent) return Error();
        // An unusable directory, or a listener too busy to answer: a new instance would not help.
        if (!nobodyServes(sent)) return sent;
        const LockTry got = tryStartLock();
        if (got == LockTry::none) return std::nullopt;
        if (got == LockTry::taken) {
            // An instance may have finished its start between the toggle and the lock.
            if (!sendCmd(word)) {
                heldStartLock().reset();
                return Error();
            }
            return std::nullopt;
        }
        if (Clock::now() >= deadline)
            return Error::wrap("another start did not answer within " +
                                   std::to_string(std::chrono::seconds(kStarterWait).count()) +
                                   " s: " + sent.text(),
                               sent);
        std::this_thread::sleep_for(kStartPause);
    }
}

} // namespace

std::optional<Error> StartedInstance::ended() const {
    if (pid <= 0) return std::nullopt;
    int status = 0;
    pid_t got;
    while ((got = ::waitpid(pid, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    if (got == 0) return std::nullopt;
    if (got < 0) return std::nullopt; // not ours to watch after all: wait for the socket alone
    const std::string how = exitText(status);
    if (how.empty()) return Error();
    std::string said = log.empty() ? "" : instanceMessage(log, logStart);
    if (said.empty()) said = how;
    std::string text = "the new instance ended: " + said;
    if (!log.empty()) text += " (log: " + log + ")";
    return Error(std::move(text));
}

namespace {

// Sends word to the instance started until it answers, for up to kStartWait.
Error deliverToStarted(const std::string &word, const StartedInstance &started) {
    const auto deadline = Clock::now() + kStartWait;
    Error last;
    while (Clock::now() < deadline) {
        last = sendCmd(word);
        if (!last) return {};
        // An instance that fails at start (no display, say) would otherwise keep the caller
        // waiting out the whole time-out and then blame the socket.
        if (std::optional<Error> end = started.ended()) return *end;
        std::this_thread::sleep_for(kStartPause);
    }
    return Error::wrap("started, but the socket never answered: " + last.text(), last);
}

} // namespace

Error toggleOrStart(const std::function<Result<StartedInstance>()> &start) {
    const std::string word = wordWithToken(wordOf(zv_command_toggle), ownActivationToken());
    if (std::optional<Error> done = toggleOrClaim(word)) return *done;
    Result<StartedInstance> started = start();
    // The started instance shares this lock (one open file) and lets its copy go once it
    // listens; this copy goes once the word is delivered. A plain start coming between the two
    // would otherwise show the new panel first, and this toggle then hide it.
    Error err = started.err ? started.err : deliverToStarted(word, started.value);
    heldStartLock().reset();
    return err;
}

Error takeStartLock() {
    if (Error e = checkSocketDir()) return e;
    // As long as a --toggle waits: the start under way may be a slow one.
    LockFile lock(lockPath(), kStarterWait);
    if (lock.err()) return lock.err();
    // A start found under way is left alone once it answers, as if this one had won the race
    // itself: a new instance shows nothing until it is asked, and the --toggle that started it
    // has had its say by the time it lets the lock go.
    Error found = lock.waited() ? probe() : sendCmd(zv_command_show);
    if (!found) return errAlreadyRunning();
    if (!nobodyServes(found)) return found;
    heldStartLock() = lock.take();
    return {};
}

Result<UniqueFd> holdStartLock(Clock::duration wait) {
    if (UniqueFd held = std::move(heldStartLock())) return {std::move(held), {}};
    LockFile lock(lockPath(), wait);
    if (lock.err()) return fail(lock.err());
    return {lock.take(), {}};
}

bool startedByToggle() {
    return std::getenv(kStartLockVariable) != nullptr;
}

void handOverStartLock() {
    UniqueFd &held = heldStartLock();
    if (!held) return;
    ::setenv(kStartLockVariable, std::to_string(held.get()).c_str(), 1);
    held.release(); // the engine's own copy of this code takes it over
}

void adoptStartLock() {
    const char *v = std::getenv(kStartLockVariable);
    if (!v) return;
    const std::string value = v;
    ::unsetenv(kStartLockVariable);
    char *end = nullptr;
    const long fd = std::strtol(value.c_str(), &end, 10);
    struct stat held {
    }, file{};
    // Only the lock file itself is taken over: the number came through the environment.
    if (end != value.c_str() && *end == '\0' && fd > 2 && fd < INT_MAX &&
        ::fstat(static_cast<int>(fd), &held) == 0 && ::stat(lockPath().c_str(), &file) == 0 &&
        held.st_dev == file.st_dev && held.st_ino == file.st_ino) {
        ::fcntl(static_cast<int>(fd), F_SETFD, FD_CLOEXEC);
        heldStartLock().reset(static_cast<int>(fd));
    }
}

std::string startProgram(const std::string &exe, std::string_view appimage, std::string_view appdir) {
    if (!appimage.empty() && !appdir.empty() && std::string_view(exe).starts_with(appdir))
        return std::string(appimage);
    return exe;
}

Result<StartedInstance> startDetached() {
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n < 0) return fail(sysError("readlink /proc/self/exe", errno));
    const char *appimage = std::getenv("APPIMAGE");
    const char *appdir = std::getenv("APPDIR");
    const std::string program = startProgram(std::string(buf, static_cast<size_t>(n)),
                                             appimage ? appimage : "", appdir ? appdir : "");

    StartedInstance started;
    Result<OpenLog> log = openLog();
    if (!log.err) {
        started.log = log.value.path;
        started.logStart = log.value.start;
    }

    // The start lock goes with the child, which holds it until its socket listens; "none" still
    // tells it that a --toggle started it.
    const UniqueFd &lock = heldStartLock();
    QuietChild how;
    how.stderrFd = log.err ? -1 : log.value.fd.get();
    how.newSession = true;
    how.passFd = lock ? lock.get() : -1;
    how.env = {std::string(kStartLockVariable) + "=" + (lock ? std::to_string(lock.get()) : "none")};
    Result<pid_t> child = spawnQuiet({program}, how);
    if (child.err) return fail(child.err);
    // Watched only while the caller waits for it to answer; once the caller exits, init reaps it.
    started.pid = child.value;
    return {std::move(started), {}};
}

} // namespace instance
