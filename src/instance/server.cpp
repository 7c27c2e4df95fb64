#include "instance/server.h"

#include "base/text.h"
#include "instance/activation.h"
#include "instance/start.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <iostream>
#include <mutex>
#include <new>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <unordered_map>

namespace instance {
namespace {

constexpr auto kReadDeadline = std::chrono::seconds(2);
constexpr size_t kReadBuffer = 4096;
constexpr auto kBusyPause = std::chrono::milliseconds(100);
constexpr auto kLockWait = std::chrono::seconds(3);
constexpr int kAcceptsPerRound = 256;

std::mutex keptMutex;
std::string kept;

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

bool samePeerUser(int fd) {
    uid_t uid = 0;
    return peerUser(fd, uid) && uid == ::getuid();
}

} // namespace

void Listener::close() {
    if (!fd_) return;
    ::unlink(path_.c_str());
    // Closing alone would leave a thread blocked in accept; shutdown wakes it with an error.
    ::shutdown(fd_.get(), SHUT_RDWR);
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
    Result<UniqueFd> lock = holdStartLock(kLockWait);
    if (lock.err) return fail(lock.err);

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
    for (const Word &w : kWords)
        if (word == w.text) return w.code;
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

// runs on the socket thread
void keepActivationToken(std::string_view token) {
    const std::lock_guard<std::mutex> lock(keptMutex);
    kept.assign(token);
}

std::string takeActivationToken() {
    const std::lock_guard<std::mutex> lock(keptMutex);
    std::string token;
    token.swap(kept);
    return token;
}

} // namespace instance
