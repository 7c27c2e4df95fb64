#include "instance/client.h"

#include "base/runtime_dir.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace instance {
namespace {

constexpr auto kConnectTimeout = std::chrono::seconds(1);
constexpr auto kQuitWait = std::chrono::seconds(5);
constexpr auto kQuitPause = std::chrono::milliseconds(10);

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

} // namespace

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

bool peerUser(int fd, uid_t &uid) {
    ucred cred{};
    socklen_t len = sizeof cred;
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    uid = cred.uid;
    return true;
}

bool privateSocketDir() {
    return !absoluteEnv("XDG_RUNTIME_DIR");
}

Error checkSocketDir() {
    return privateSocketDir() ? findRuntimeDir().err : Error();
}

Error errAlreadyRunning() {
    return Error("already running", ErrorKind::alreadyRunning);
}

std::string socketDir() {
    return runtimeDir();
}
std::string socketPath() {
    return socketDir() + "/" + std::string(kSocketName);
}
std::string lockPath() {
    return socketDir() + "/" + std::string(kLockName);
}

Error probe() {
    return connectInstance(Clock::now() + kConnectTimeout).err;
}

bool nobodyServes(const Error &err) {
    return err.is(ErrorKind::noInstance) || err.is(ErrorKind::foreignListener);
}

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

Error sendCmd(ZvCommand code) {
    return sendCmd(wordOf(code));
}

Error quitInstance() {
    if (Error err = sendCmd(zv_command_quit)) return Error::wrap("no instance answered: " + err.text(), err);
    // Returning at once would let a start that follows find the old instance still bound.
    const auto deadline = Clock::now() + kQuitWait;
    while (Clock::now() < deadline) {
        if (::access(socketPath().c_str(), F_OK) != 0) return {};
        std::this_thread::sleep_for(kQuitPause);
    }
    return Error("the instance did not exit within 5 seconds");
}

} // namespace instance
