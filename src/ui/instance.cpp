#include "ui/instance.h"

#include "base/text.h"
#include "theme/tray_icon.h"
#include "ui/log.h"
#include "window/bridge.h"

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

extern char **environ;

namespace instance {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kConnectTimeout = std::chrono::seconds(1);
constexpr auto kReadDeadline = std::chrono::seconds(2);
constexpr size_t kReadBuffer = 4096;
constexpr auto kStartWait = std::chrono::seconds(5);
constexpr auto kStartPause = std::chrono::milliseconds(50);
constexpr auto kBusyPause = std::chrono::milliseconds(100);

Error sysError(const std::string &what, int err) {
    return Error(what + ": " + std::strerror(err));
}

int msLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return 0;
    return left > INT_MAX ? INT_MAX : static_cast<int>(left);
}

Result<sockaddr_un> unixAddress(const std::string &path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path) return {{}, Error("socket path too long: " + path)};
    std::memcpy(addr.sun_path, path.data(), path.size());
    return {addr, {}};
}

// Waits for events on fd until the deadline; false when it passed first.
bool waitFor(int fd, short events, Clock::time_point deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        int n = ::poll(&p, 1, msLeft(deadline));
        if (n > 0) return true;
        if (n == 0) return false;
        if (errno != EINTR) return false;
    }
}

// Holds the lock file exclusively while it lives.
class LockFile {
  public:
    explicit LockFile(const std::string &path) {
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd_ < 0) return;
        while (::flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
        }
    }
    ~LockFile() {
        if (fd_ >= 0) ::close(fd_); // also drops the lock
    }
    LockFile(const LockFile &) = delete;
    LockFile &operator=(const LockFile &) = delete;

  private:
    int fd_ = -1;
};

// Reads the first line of a connection: up to the first line feed, the end of the stream,
// an error, the deadline or a full buffer, whichever comes first; what was read counts.
std::string readFirstLine(int fd, Clock::time_point deadline) {
    char buf[kReadBuffer];
    size_t have = 0;
    while (have < sizeof buf) {
        if (!waitFor(fd, POLLIN, deadline)) break;
        ssize_t n = ::recv(fd, buf + have, sizeof buf - have, MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (n <= 0) break;
        const char *lf = static_cast<const char *>(std::memchr(buf + have, '\n', static_cast<size_t>(n)));
        if (lf) return std::string(buf, static_cast<size_t>(lf - buf + 1));
        have += static_cast<size_t>(n);
    }
    return std::string(buf, have);
}

// runs on a connection's handler thread
void handleConnection(int fd, Clock::time_point accepted, void (*post)(int)) {
    int code = commandCode(readFirstLine(fd, accepted + kReadDeadline));
    if (code != 0) post(code);
    ::close(fd);
}

bool samePeerUser(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    return cred.uid == ::getuid();
}

} // namespace

Error errAlreadyRunning() {
    return Error(std::string(kAlreadyRunning));
}

std::string socketPath() {
    return runtimeDir() + "/zelvorn-picker.sock";
}
std::string lockPath() {
    return runtimeDir() + "/zelvorn-picker.lock";
}

Listener::Listener(Listener &&other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) {
    other.fd_ = -1;
}

Listener &Listener::operator=(Listener &&other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = other.fd_;
        path_ = std::move(other.path_);
        other.fd_ = -1;
    }
    return *this;
}

Listener::~Listener() {
    if (fd_ >= 0) ::close(fd_);
}

void Listener::close() {
    if (fd_ < 0) return;
    ::unlink(path_.c_str());
    // Closing alone would leave a thread blocked in accept; shutdown wakes it with an error.
    ::shutdown(fd_, SHUT_RDWR);
}

Error sendCmd(std::string_view word) {
    const std::string path = socketPath();
    auto addr = unixAddress(path);
    if (addr.err) return addr.err;
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return sysError("socket", errno);

    const auto deadline = Clock::now() + kConnectTimeout;
    Error err;
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&addr.value), sizeof addr.value) == 0) break;
        int e = errno;
        if (e == EINTR) continue;
        if (e == EAGAIN) {
            // The listener's backlog is full: it may drain before the time-out.
            if (Clock::now() >= deadline) {
                err = Error("connect " + path + ": time-out");
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        if (e == EINPROGRESS) {
            if (!waitFor(fd, POLLOUT, deadline)) {
                err = Error("connect " + path + ": time-out");
                break;
            }
            int soerr = 0;
            socklen_t len = sizeof soerr;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soerr, &len);
            if (soerr != 0) err = sysError("connect " + path, soerr);
            break;
        }
        err = sysError("connect " + path, e);
        break;
    }
    if (err) {
        ::close(fd);
        return err;
    }

    std::string line(word);
    line += '\n';
    // One write; MSG_NOSIGNAL because a peer that went away must not end this process.
    ssize_t n = ::send(fd, line.data(), line.size(), MSG_NOSIGNAL);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(fd, POLLOUT, deadline))
        n = ::send(fd, line.data(), line.size(), MSG_NOSIGNAL);
    int e = errno;
    ::close(fd);
    if (n < 0) return sysError("write " + path, e);
    if (static_cast<size_t>(n) != line.size()) return Error("write " + path + ": short write");
    return {};
}

Result<Listener> listen() {
    const std::string path = socketPath();
    // Without a lock file the bind below still reports why the directory is unusable, so a
    // lock that cannot be opened is not an error of its own.
    LockFile lock(lockPath());

    if (!sendCmd("show")) return {{}, errAlreadyRunning()};
    ::unlink(path.c_str()); // a socket left by an instance that did not close it

    auto addr = unixAddress(path);
    if (addr.err) return {{}, addr.err};
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return {{}, sysError("socket", errno)};
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&addr.value), sizeof addr.value) != 0) {
        Error err = sysError("bind " + path, errno);
        ::close(fd);
        return {{}, err};
    }
    if (::listen(fd, SOMAXCONN) != 0) {
        Error err = sysError("listen " + path, errno);
        ::close(fd);
        ::unlink(path.c_str());
        return {{}, err};
    }
    return {Listener(fd, path), {}};
}

int commandCode(std::string_view line) {
    std::string_view word = trimSpace(line);
    if (word == "show") return 2;
    if (word == "toggle") return 1;
    if (word == "quit") return 3;
    return 0;
}

// runs on the socket thread
void serve(const Listener &listener, void (*post)(int)) {
    for (;;) {
        int fd = ::accept4(listener.fd(), nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            const int e = errno;
            if (e == EINTR || e == ECONNABORTED || e == EPROTO) continue;
            if (e == EMFILE || e == ENFILE || e == ENOBUFS || e == ENOMEM) {
                // Out of descriptors for the moment: handlers give theirs back by their
                // deadline, and ending the loop here would leave a socket that accepts
                // connections nobody ever reads.
                std::this_thread::sleep_for(kBusyPause);
                continue;
            }
            return; // the listener was closed
        }
        const auto accepted = Clock::now();
        // Only the user who owns the instance may steer it.
        if (!samePeerUser(fd)) {
            ::close(fd);
            continue;
        }
        try {
            std::thread(handleConnection, fd, accepted, post).detach();
        } catch (const std::system_error &) {
            ::close(fd); // out of threads: drop this client, keep serving
        }
    }
}

void serve(const Listener &listener) {
    serve(listener, zv_post);
}

std::optional<Error> StartedInstance::ended() const {
    if (pid <= 0) return std::nullopt;
    int status = 0;
    pid_t got;
    while ((got = ::waitpid(pid, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    if (got == 0) return std::nullopt;
    if (got < 0) return std::nullopt; // not ours to watch after all: wait for the socket alone
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return Error();
    std::string said = log.empty() ? "" : instanceMessage(log, logStart);
    if (said.empty()) {
        if (WIFEXITED(status))
            said = "exit status " + std::to_string(WEXITSTATUS(status));
        else if (WIFSIGNALED(status))
            said = std::string("signal: ") + strsignal(WTERMSIG(status));
        else
            said = "ended abnormally";
    }
    std::string text = "the new instance ended: " + said;
    if (!log.empty()) text += " (log: " + log + ")";
    return Error(std::move(text));
}

Error toggleOrStart(const std::function<Result<StartedInstance>()> &start) {
    if (!sendCmd("toggle")) return {};
    Result<StartedInstance> started = start();
    if (started.err) return started.err;
    const auto deadline = Clock::now() + kStartWait;
    Error last;
    while (Clock::now() < deadline) {
        last = sendCmd("toggle");
        if (!last) return {};
        // An instance that fails at start (no display, say) would otherwise keep the caller
        // waiting out the whole time-out and then blame the socket.
        if (std::optional<Error> end = started.value.ended()) return *end;
        std::this_thread::sleep_for(kStartPause);
    }
    return Error::wrap("started, but the socket never answered: " + last.text(), last);
}

Error quitInstance() {
    if (Error err = sendCmd("quit")) return Error::wrap("no instance answered: " + err.text(), err);
    // Returning at once would let a start that follows find the old instance still bound.
    const auto deadline = Clock::now() + kStartWait;
    while (Clock::now() < deadline) {
        if (::access(socketPath().c_str(), F_OK) != 0) return {};
        std::this_thread::sleep_for(kStartPause);
    }
    return Error("the instance did not exit within 5 seconds");
}

std::string startProgram(const std::string &exe, std::string_view appimage, std::string_view appdir) {
    if (!appimage.empty() && !appdir.empty() && std::string_view(exe).starts_with(appdir))
        return std::string(appimage);
    return exe;
}

Result<StartedInstance> startDetached() {
    char buf[PATH_MAX];
    ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n < 0) return {{}, sysError("readlink /proc/self/exe", errno)};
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

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (log.err)
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&actions, log.value.fd, 2); // dup2 clears close-on-exec
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);

    std::string arg0 = program;
    char *argv[] = {arg0.data(), nullptr};
    pid_t pid = 0;
    int rc = ::posix_spawn(&pid, program.c_str(), &actions, &attr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    if (!log.err) ::close(log.value.fd);
    if (rc != 0) return {{}, sysError("start " + program, rc)};
    // Watched only while the caller waits for it to answer; once the caller exits, init reaps it.
    started.pid = pid;
    return {std::move(started), {}};
}

} // namespace instance
