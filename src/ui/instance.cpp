#include "ui/instance.h"

#include "base/fd.h"
#include "base/runtime_dir.h"
#include "base/spawn.h"
#include "base/text.h"
#include "ui/activation.h"
#include "ui/log.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <iostream>
#include <new>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <unordered_map>

namespace instance {
namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kConnectTimeout = std::chrono::seconds(1);
constexpr auto kReadDeadline = std::chrono::seconds(2);
constexpr size_t kReadBuffer = 4096;
constexpr auto kStartWait = std::chrono::seconds(5);
// A refused connect costs microseconds; a short pause lets the toggle reach a new instance
// before it starts its main loop, so that its panel comes before the work that can wait.
constexpr auto kStartPause = std::chrono::milliseconds(10);
constexpr auto kBusyPause = std::chrono::milliseconds(100);
constexpr auto kLockWait = std::chrono::seconds(3);
// How long a --toggle waits for another process that is becoming the instance; longer than
// kStartWait, since that start may have begun well before.
constexpr auto kStarterWait = std::chrono::seconds(10);
constexpr int kAcceptsPerRound = 256;
constexpr auto kLockPause = std::chrono::milliseconds(10);

int msLeft(Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) return 0;
    return left > INT_MAX ? INT_MAX : static_cast<int>(left);
}

Result<sockaddr_un> unixAddress(const std::string &path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    if (path.size() >= sizeof addr.sun_path) return fail(Error("socket path too long: " + path));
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
    // The descriptor that holds the lock; empty when it is not held.
    UniqueFd take() { return std::move(fd_); }

  private:
    UniqueFd fd_; // closing it drops the lock
    Error err_;
};

// One accepted connection whose first line is still being read.
struct Client {
    UniqueFd fd;
    Clock::time_point deadline;
    std::string line;
    bool done = false;
};

// Reads what has arrived: up to the first line feed, the end of the stream, an error or a
// full buffer, whichever comes first, marks the client done; what was read counts.
// runs on the socket thread
void readSome(Client &c) {
    char buf[kReadBuffer];
    while (!c.done) {
        const size_t room = kReadBuffer - c.line.size();
        ssize_t n = ::recv(c.fd.get(), buf, room, MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (n <= 0) {
            c.done = true;
            return;
        }
        const char *lf = static_cast<const char *>(std::memchr(buf, '\n', static_cast<size_t>(n)));
        c.line.append(buf, lf ? static_cast<size_t>(lf - buf + 1) : static_cast<size_t>(n));
        if (lf || c.line.size() >= kReadBuffer) c.done = true;
    }
}

// Peer credentials of a connected Unix socket; false when they cannot be had.
bool peerUser(int fd, uid_t &uid) {
    ucred cred{};
    socklen_t len = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    uid = cred.uid;
    return true;
}

bool samePeerUser(int fd) {
    uid_t uid = 0;
    return peerUser(fd, uid) && uid == ::getuid();
}

bool privateSocketDir() {
    return !absoluteEnv("XDG_RUNTIME_DIR");
}

// The private directory, or why there is none; made where missing (by clients too, so that
// every start and client agree on the candidate a squatter made them step around).
Error checkSocketDir() {
    return privateSocketDir() ? findRuntimeDir().err : Error();
}

// The start lock this process holds while it becomes the instance; listen lets it go.
UniqueFd &heldStartLock() {
    static UniqueFd fd;
    return fd;
}

} // namespace

Error errAlreadyRunning() {
    return Error("already running", ErrorKind::alreadyRunning);
}

std::string socketDir() {
    return runtimeDir();
}
std::string socketPath() {
    return socketDir() + "/zelvorn-picker.sock";
}
std::string lockPath() {
    return socketDir() + "/zelvorn-picker.lock";
}

void Listener::close() {
    if (!fd_) return;
    ::unlink(path_.c_str());
    // Closing alone would leave a thread blocked in accept; shutdown wakes it with an error.
    ::shutdown(fd_.get(), SHUT_RDWR);
}

namespace {

// err, marked as finding no instance when errno e says nothing listens there.
Error nobodyOr(Error err, int e) {
    if (e != ENOENT && e != ECONNREFUSED) return err;
    return Error::wrap(err.text(), Error(err.text(), ErrorKind::noInstance));
}

// Connects the non-blocking socket fd to addr (at path, for the messages) by the deadline.
Error connectBy(int fd, const sockaddr_un &addr, const std::string &path, Clock::time_point deadline) {
    for (;;) {
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&addr), sizeof addr) == 0) return {};
        int e = errno;
        if (e == EINTR) continue;
        if (e == EAGAIN) {
            // The listener's backlog is full: it may drain before the time-out.
            if (Clock::now() >= deadline) return Error("connect " + path + ": time-out");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            continue;
        }
        if (e == EINPROGRESS) {
            if (!waitFor(fd, POLLOUT, deadline)) return Error("connect " + path + ": time-out");
            int soerr = 0;
            socklen_t len = sizeof soerr;
            ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &soerr, &len);
            return soerr != 0 ? nobodyOr(sysError("connect " + path, soerr), soerr) : Error();
        }
        return nobodyOr(sysError("connect " + path, e), e);
    }
}

// A connection to the instance of this user's own, or why there is none.
Result<UniqueFd> connectInstance(Clock::time_point deadline) {
    const std::string path = socketPath();
    if (Error e = checkSocketDir()) return fail(e);
    auto addr = unixAddress(path);
    if (addr.err) return fail(addr.err);
    UniqueFd sock(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!sock) return fail(sysError("socket", errno));
    Error err = connectBy(sock.get(), addr.value, path, deadline);
    // Only an instance of this user's own is told anything; another user's listener at the
    // path is no instance of ours.
    uid_t peer = 0;
    if (!err && !peerUser(sock.get(), peer)) err = sysError("connect " + path, errno);
    if (!err && peer != ::getuid())
        err = Error("connect " + path + ": the listener belongs to another user (uid " +
                        std::to_string(peer) + ")",
                    ErrorKind::foreignListener);
    if (err) return fail(err);
    return {std::move(sock), {}};
}

// Connects and closes without a word: a look that changes nothing in the instance found.
Error probe() {
    return connectInstance(Clock::now() + kConnectTimeout).err;
}

// Whether a start may go ahead: nothing listens, or only another user's listener does.
bool nobodyServes(const Error &err) {
    return err.is(ErrorKind::noInstance) || err.is(ErrorKind::foreignListener);
}

} // namespace

Error sendCmd(std::string_view word) {
    const auto deadline = Clock::now() + kConnectTimeout;
    Result<UniqueFd> sock = connectInstance(deadline);
    if (sock.err) return sock.err;
    const int fd = sock.value.get();
    const std::string path = socketPath();
    std::string line(word);
    line += '\n';
    // One write; MSG_NOSIGNAL because a peer that went away must not end this process.
    ssize_t n = ::send(fd, line.data(), line.size(), MSG_NOSIGNAL);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && waitFor(fd, POLLOUT, deadline))
        n = ::send(fd, line.data(), line.size(), MSG_NOSIGNAL);
    const int e = errno;
    sock.value.reset();
    if (n < 0) return sysError("write " + path, e);
    if (static_cast<size_t>(n) != line.size()) return Error("write " + path + ": short write");
    return {};
}

Error checkBindable() {
    if (privateSocketDir()) return checkSocketDir();
    if (::access(socketDir().c_str(), W_OK | X_OK) != 0) return sysError("bind " + socketPath(), errno);
    return {};
}

Result<Listener> listen() {
    const std::string path = socketPath();
    if (Error e = checkSocketDir()) return fail(e);
    // A start that holds the lock already (taken by the launcher, or handed over by the
    // --toggle that started it) keeps it until the socket listens. Without a lock file the bind
    // below still reports why the directory is unusable, so a lock that cannot be opened is
    // not an error of its own.
    UniqueFd held = std::move(heldStartLock());
    std::optional<LockFile> lock;
    if (!held) lock.emplace(lockPath(), kLockWait);
    if (lock && lock->err()) return fail(lock->err());

    // A look only: whatever started this instance tells the running one what it wants itself.
    Error found = probe();
    if (!found) return fail(errAlreadyRunning());
    if (found.is(ErrorKind::foreignListener))
        std::cerr << "zelvorn-picker: ignoring " << found.text() << '\n';
    // A listener too busy to answer is still an instance: its socket is not stale.
    else if (!found.is(ErrorKind::noInstance))
        return fail(found);
    ::unlink(path.c_str()); // a socket left by an instance that did not close it

    auto addr = unixAddress(path);
    if (addr.err) return fail(addr.err);
    UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!fd) return fail(sysError("socket", errno));
    if (::bind(fd.get(), reinterpret_cast<const sockaddr *>(&addr.value), sizeof addr.value) != 0)
        return fail(sysError("bind " + path, errno));
    if (::listen(fd.get(), SOMAXCONN) != 0) {
        Error err = sysError("listen " + path, errno);
        ::unlink(path.c_str());
        return fail(err);
    }
    return {Listener(std::move(fd), path), {}};
}

int commandCode(std::string_view line) {
    std::string_view word = trimSpace(line);
    // "show" and "toggle" may carry the asking client's activation token after a blank.
    if (const size_t blank = word.find(' '); blank != std::string_view::npos && !tokenOfLine(word).empty())
        word = word.substr(0, blank);
    if (word == "show") return zv_command_show;
    if (word == "toggle") return zv_command_toggle;
    if (word == "quit") return zv_command_quit;
    if (word == "reload") return zv_command_reload;
    return zv_command_none;
}

namespace {

// The socket thread's one epoll loop for the listener and every client: an idle client costs
// a descriptor and a few bytes, not a thread, and a wake-up costs the same with one client or
// a thousand. Deadlines run out in accept order, so a queue keeps them sorted.
// runs on the socket thread
class Server {
  public:
    Server(int lfd, int ep, void (*post)(int)) : lfd_(lfd), ep_(ep), post_(post) {
        lev_.events = EPOLLIN;
        lev_.data.fd = lfd;
    }
    Server(const Server &) = delete;
    Server &operator=(const Server &) = delete;

    bool watchListener() { return ::epoll_ctl(ep_, EPOLL_CTL_ADD, lfd_, &lev_) == 0; }

    // Returns once the listener is closed (or epoll fails).
    void run() {
        epoll_event events[64];
        for (;;) {
            const int n = ::epoll_wait(ep_, events, 64, sleepMs());
            if (n < 0 && errno != EINTR) return;
            bool incoming = false;
            if (!readReady(events, n, incoming)) return;
            handleTime();
            if (incoming && !acceptRound()) return;
        }
    }

  private:
    // How long epoll may sleep: until the first deadline that is still its client's own (a
    // descriptor number comes back for a later client), or until accepting may resume.
    int sleepMs() {
        while (!deadlines_.empty()) {
            auto it = clients_.find(deadlines_.front().second);
            if (it != clients_.end() && it->second.deadline == deadlines_.front().first) break;
            deadlines_.pop_front();
        }
        auto wake = deadlines_.empty() ? Clock::time_point::max() : deadlines_.front().first;
        if (!accepting_) wake = std::min(wake, acceptAgain_);
        return wake == Clock::time_point::max() ? -1 : msLeft(wake) + 1;
    }

    // Reads every client that has something; incoming tells that the listener has one more.
    // False once the listener hung up (Listener::close shuts it down for this).
    bool readReady(const epoll_event *events, int n, bool &incoming) {
        bool listening = true;
        for (int i = 0; i < n; ++i) {
            const int fd = events[i].data.fd;
            if (fd == lfd_) {
                if (events[i].events & (EPOLLHUP | EPOLLERR)) listening = false;
                incoming = true;
                continue;
            }
            auto it = clients_.find(fd);
            if (it == clients_.end()) continue;
            readSome(it->second);
            if (it->second.done) finish(fd);
        }
        return listening;
    }

    // Clients past their deadline are finished with what they sent; accepting resumes once
    // the pause for descriptors is over.
    void handleTime() {
        const auto now = Clock::now();
        while (!deadlines_.empty() && deadlines_.front().first <= now) {
            const auto [deadline, fd] = deadlines_.front();
            deadlines_.pop_front();
            auto it = clients_.find(fd);
            if (it != clients_.end() && it->second.deadline == deadline) finish(fd);
        }
        if (!accepting_ && now >= acceptAgain_) setAccepting(true);
    }

    // A bounded number of accepts per round, so that a flood of new connections cannot keep the
    // clients already accepted from their reads and deadlines. False once the listener is closed.
    bool acceptRound() {
        for (int round = 0; round < kAcceptsPerRound; ++round) {
            UniqueFd conn(::accept4(lfd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
            if (conn) {
                admit(std::move(conn));
                continue;
            }
            const int e = errno;
            if (e == EINTR || e == ECONNABORTED || e == EPROTO) continue;
            if (e == EAGAIN || e == EWOULDBLOCK) return true;
            if (e == EMFILE || e == ENFILE || e == ENOBUFS || e == ENOMEM) {
                // Out of descriptors for the moment: clients give theirs back by their
                // deadline, and ending the loop would leave a socket nobody reads.
                acceptAgain_ = Clock::now() + kBusyPause;
                setAccepting(false);
                return true;
            }
            return false; // the listener was closed
        }
        return true;
    }

    // A new connection: its word when it is already there, else a place in the loop until its
    // deadline. Only the user who owns the instance may steer it.
    void admit(UniqueFd conn) {
        if (!samePeerUser(conn.get())) return;
        const int fd = conn.get();
        Client c{std::move(conn), Clock::now() + kReadDeadline, {}, false};
        readSome(c); // the word is usually there already
        if (c.done) {
            const int code = commandCode(c.line);
            c.fd.reset();
            if (code != zv_command_none) keepActivationToken(tokenOfLine(c.line));
            if (code != zv_command_none) post_(code);
            return;
        }
        epoll_event cev{};
        cev.events = EPOLLIN;
        cev.data.fd = fd;
        try {
            if (::epoll_ctl(ep_, EPOLL_CTL_ADD, fd, &cev) != 0) throw std::bad_alloc();
            deadlines_.emplace_back(c.deadline, fd);
            clients_.emplace(fd, std::move(c));
        } catch (const std::bad_alloc &) {
            clients_.erase(fd); // no room to keep it: this client is dropped, the others served
        }
    }

    void finish(int fd) {
        auto it = clients_.find(fd);
        if (it == clients_.end()) return;
        const int code = commandCode(it->second.line);
        if (code != zv_command_none) keepActivationToken(tokenOfLine(it->second.line));
        clients_.erase(it); // closing the descriptor also leaves the epoll set
        if (code != zv_command_none) post_(code);
    }

    void setAccepting(bool on) {
        lev_.events = on ? static_cast<uint32_t>(EPOLLIN) : 0u;
        ::epoll_ctl(ep_, EPOLL_CTL_MOD, lfd_, &lev_);
        accepting_ = on;
    }

    const int lfd_;
    const int ep_;
    void (*const post_)(int);
    epoll_event lev_{};
    std::unordered_map<int, Client> clients_;                 // by descriptor
    std::deque<std::pair<Clock::time_point, int>> deadlines_; // (deadline, descriptor), in accept order
    Clock::time_point acceptAgain_{};                         // accepting pauses while out of descriptors
    bool accepting_ = true;
};

} // namespace

// runs on the socket thread
void serve(const Listener &listener, void (*post)(int)) {
    const int lfd = listener.fd();
    const int flags = ::fcntl(lfd, F_GETFL);
    if (flags >= 0) ::fcntl(lfd, F_SETFL, flags | O_NONBLOCK);
    const UniqueFd epoll(::epoll_create1(EPOLL_CLOEXEC));
    if (!epoll) return;
    Server server(lfd, epoll.get(), post);
    if (server.watchListener()) server.run();
}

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

Error toggleOrStart(const std::function<Result<StartedInstance>()> &start) {
    const std::string word = wordWithToken("toggle", ownActivationToken());
    if (std::optional<Error> done = toggleOrClaim(word)) return *done;
    Result<StartedInstance> started = start();
    heldStartLock().reset(); // the started instance holds it now, until it listens
    if (started.err) return started.err;
    const auto deadline = Clock::now() + kStartWait;
    Error last;
    while (Clock::now() < deadline) {
        last = sendCmd(word);
        if (!last) return {};
        // An instance that fails at start (no display, say) would otherwise keep the caller
        // waiting out the whole time-out and then blame the socket.
        if (std::optional<Error> end = started.value.ended()) return *end;
        std::this_thread::sleep_for(kStartPause);
    }
    return Error::wrap("started, but the socket never answered: " + last.text(), last);
}

Error takeStartLock() {
    if (Error e = checkSocketDir()) return e;
    // As long as a --toggle waits: the start under way may be a slow one.
    LockFile lock(lockPath(), kStarterWait);
    if (lock.err()) return lock.err();
    Error found = probe();
    if (!found) return errAlreadyRunning();
    if (!nobodyServes(found)) return found;
    heldStartLock() = lock.take();
    return {};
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
