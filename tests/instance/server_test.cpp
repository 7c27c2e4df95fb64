// The instance socket's server over real Unix sockets in a private runtime directory.
#include "base/runtime_dir.h"
#include "instance/start.h"
#include "socket_fixture.h"
#include "support/proc_status.h"
#include "support/raw_client.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <mutex>
#include <pthread.h>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// A child process that holds an exclusive flock on path (created with mode, and given to
// owner when owner is not -1) until it is killed. Its pid once the lock is held, or -1.
pid_t holdLockInChild(const fs::path &path, mode_t mode, uid_t owner = static_cast<uid_t>(-1)) {
    int ready[2];
    if (::pipe(ready) != 0) return -1;
    const pid_t holder = ::fork();
    if (holder == 0) {
        int fd = ::open(path.c_str(), O_RDWR | O_CREAT, mode);
        if (fd < 0 || (owner != static_cast<uid_t>(-1) && ::fchown(fd, owner, owner) != 0) ||
            ::flock(fd, LOCK_EX) != 0)
            ::_exit(3);
        (void)!::write(ready[1], "r", 1);
        ::pause();
        ::_exit(0);
    }
    ::close(ready[1]);
    char c;
    const bool held = holder > 0 && ::read(ready[0], &c, 1) == 1;
    ::close(ready[0]);
    if (holder > 0 && !held) ::waitpid(holder, nullptr, 0);
    return held ? holder : -1;
}

void sendRaw(const std::string &path, const std::string &bytes) {
    int fd = connectRaw(path);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    ::close(fd);
}

// Blocks until the server closes fd (true) or the limit passes (false).
bool waitClosedByPeer(int fd, std::chrono::milliseconds limit) {
    timeval tv{static_cast<time_t>(limit.count() / 1000),
               static_cast<suseconds_t>(limit.count() % 1000 * 1000)};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    char c;
    return ::recv(fd, &c, 1, 0) == 0;
}

} // namespace

TEST(InstanceCommand, TrimsAndComparesExactly) {
    struct Case {
        std::string line;
        int code;
    } cases[] = {
        {"show\n", 2},
        {"toggle\n", 1},
        {"quit\n", 3},
        {"Quit\n", 0},
        {"show\r\n", 2},
        {"  show \t\n", 2},
        {"show", 2},
        {"SHOW\n", 0},
        {"Toggle\n", 0},
        {"shows\n", 0},
        {"\n", 0},
        {"", 0},
        {"sh ow\n", 0},
        {"\xc2\xa0toggle\xe3\x80\x80\n", 1},
        {"\xc0\xa0show\n", 0}, // an overlong blank is not a blank
    };
    for (const Case &c : cases)
        EXPECT_EQ(instance::commandCode(c.line), c.code) << '"' << c.line << '"';
}

TEST_F(InstanceSocket, ServesTheFirstLineOfEachConnection) {
    startServing();
    struct Case {
        std::string bytes;
        std::vector<int> want;
    } cases[] = {
        {"show\r\n", {2}},       {"  toggle  \n", {1}}, {"show", {2}}, // no line feed, then the client closes
        {"toggle\nshow\n", {1}}, {"SHOW\n", {}},        {"hello\n", {}},
    };
    for (const Case &c : cases) {
        posted.clear();
        sendRaw(sock(), c.bytes);
        // A marker word afterwards proves the connection above was handled completely.
        ASSERT_FALSE(instance::sendCmd("toggle"));
        std::vector<int> want = c.want;
        want.push_back(1);
        std::vector<int> got = posted.waitFor(want.size());
        // Handlers run on threads of their own, so order across connections is not fixed.
        std::sort(got.begin(), got.end());
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want) << '"' << c.bytes << '"';
    }
}

TEST_F(InstanceSocket, SilentClientIsClosedAfterTheDeadlineWhileOthersAreServed) {
    startServing();
    const auto connected = std::chrono::steady_clock::now();
    int silent = connectRaw(sock());
    ASSERT_GE(silent, 0);

    ASSERT_FALSE(instance::sendCmd("show"));
    EXPECT_EQ(posted.waitFor(1), std::vector<int>{2});
    // Served while the silent client still holds its connection open.
    char c;
    EXPECT_EQ(::recv(silent, &c, 1, MSG_DONTWAIT), -1);

    EXPECT_TRUE(waitClosedByPeer(silent, 6000ms));
    const auto held = std::chrono::steady_clock::now() - connected;
    EXPECT_GE(held, 1900ms); // the deadline is two seconds from accept, which follows connect
    ::close(silent);
    EXPECT_EQ(posted.now(), std::vector<int>{2});
}

TEST_F(InstanceSocket, ManySimultaneousClientsAreAllServedBesideIdleOnes) {
    startServing();
    std::vector<int> idle;
    for (int i = 0; i < 100; ++i) {
        int fd = connectRaw(sock());
        ASSERT_GE(fd, 0);
        idle.push_back(fd);
    }
    // Half of them sent part of a word and stopped.
    for (size_t i = 0; i < idle.size(); i += 2)
        ASSERT_EQ(::send(idle[i], "tog", 3, MSG_NOSIGNAL), 3);
    std::atomic<int> failed{0};
    std::vector<std::thread> senders;
    for (int t = 0; t < 8; ++t)
        senders.emplace_back([&failed] {
            for (int i = 0; i < 25; ++i)
                if (instance::sendCmd("toggle")) failed.fetch_add(1);
        });
    for (std::thread &t : senders)
        t.join();
    EXPECT_EQ(failed.load(), 0);
    const std::vector<int> got = posted.waitFor(200);
    EXPECT_EQ(got, std::vector<int>(200, 1));
    // The idle ones are closed at their deadline, the partial words ignored.
    for (int fd : idle) {
        EXPECT_TRUE(waitClosedByPeer(fd, 5000ms));
        ::close(fd);
    }
    EXPECT_EQ(posted.now().size(), 200u);
}

TEST_F(InstanceSocket, CloseRemovesTheSocketFileAndEndsServe) {
    startServing();
    ASSERT_TRUE(fs::exists(sock()));
    stopServing(); // joins the server thread: serve returned
    EXPECT_FALSE(fs::exists(sock()));
    EXPECT_TRUE(instance::sendCmd("show"));
}

// The look changes nothing there: a "show" here was undone by the "toggle" of the --toggle
// that started the racing instance, leaving the panel closed.
TEST_F(InstanceSocket, SecondListenFindsTheRunningInstanceAndLeavesItAlone) {
    startServing();
    auto second = instance::listen();
    EXPECT_TRUE(second.err);
    EXPECT_EQ(second.err.text(), "already running");
    ASSERT_FALSE(instance::sendCmd("toggle")); // a marker: everything before it was served
    EXPECT_EQ(posted.waitFor(1), std::vector<int>{1});
    EXPECT_TRUE(fs::exists(sock()));
}

TEST_F(InstanceSocket, StaleSocketFileIsReplaced) {
    {
        // An instance that was killed: bound, listening, then gone without removing its file.
        auto dead = instance::listen();
        ASSERT_FALSE(dead.err);
    }
    ASSERT_TRUE(fs::is_socket(sock()));
    EXPECT_TRUE(instance::sendCmd("show")); // refused: nobody listens
    startServing();
    ASSERT_FALSE(instance::sendCmd("toggle"));
    EXPECT_EQ(posted.waitFor(1), std::vector<int>{1});
}

TEST_F(InstanceSocket, ListenFailsWhereTheSocketCannotBeBound) {
    EnvGuard missing("XDG_RUNTIME_DIR", (dir_ / "missing").c_str());
    auto l = instance::listen();
    ASSERT_TRUE(l.err);
    EXPECT_NE(l.err.text(), "already running");
    EXPECT_NE(l.err.text().find("zelvorn-picker.sock"), std::string::npos) << l.err.text();
}

TEST_F(InstanceSocket, SimultaneousStartsBindExactlyOnce) {
    for (int round = 0; round < 30; ++round) {
        std::atomic<int> ready{0};
        Result<instance::Listener> a, b;
        auto start = [&](Result<instance::Listener> &out) {
            ready.fetch_add(1);
            while (ready.load() < 2) {
            }
            out = instance::listen();
        };
        std::thread ta(start, std::ref(a)), tb(start, std::ref(b));
        ta.join();
        tb.join();
        const int bound = (a.err ? 0 : 1) + (b.err ? 0 : 1);
        ASSERT_EQ(bound, 1) << "round " << round << ": " << a.err.text() << " / " << b.err.text();
        Result<instance::Listener> &loser = a.err ? a : b;
        EXPECT_EQ(loser.err.text(), "already running");
        (a.err ? b : a).value.close();
    }
}

TEST_F(InstanceSocket, PeerOfAnotherUserIsClosedUnread) {
    if (::getuid() != 0) GTEST_SKIP() << "needs root to connect as another user";
    startServing();
    ::chmod(dir_.c_str(), 0755);
    ::chmod(sock().c_str(), 0777);

    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(3);
        int fd = connectRaw(sock());
        if (fd < 0) ::_exit(4);
        // Closed unread: either before the word could be written, or with the word still
        // queued, which a Unix socket reports as a reset. A handler would have read the line
        // (and posted) before closing, and recv would see a plain end of stream.
        if (::send(fd, "show\n", 5, MSG_NOSIGNAL) != 5)
            ::_exit(errno == EPIPE || errno == ECONNRESET ? 0 : 5);
        timeval tv{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        char c;
        ssize_t n = ::recv(fd, &c, 1, 0);
        ::_exit(n < 0 && errno == ECONNRESET ? 0 : n == 0 ? 7 : 6);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    ASSERT_FALSE(instance::sendCmd("toggle")); // the owner is still served
    EXPECT_EQ(posted.waitFor(1), std::vector<int>{1});
}

TEST_F(InstanceSocket, RunningOutOfDescriptorsPausesServingWithoutEndingIt) {
    // In a child with a small descriptor limit, so this process keeps its own.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(ready[0]);
        rlimit lim{24, 24};
        if (::setrlimit(RLIMIT_NOFILE, &lim) != 0) ::_exit(3);
        auto l = instance::listen();
        if (l.err) ::_exit(4);
        std::thread([&] { instance::serve(l.value, record); }).detach();
        if (::write(ready[1], "r", 1) != 1) ::_exit(5);
        ::_exit(posted.waitFor(1, 15000ms) == std::vector<int>{2} ? 0 : 6);
    }
    ::close(ready[1]);
    char r;
    ASSERT_EQ(::read(ready[0], &r, 1), 1);
    ::close(ready[0]);
    // More silent clients than the child has descriptors: accepting fails until the first
    // handlers reach their deadline and close theirs.
    std::vector<int> silent;
    for (int i = 0; i < 40; ++i) {
        int fd = connectRaw(sock());
        ASSERT_GE(fd, 0) << i;
        silent.push_back(fd);
    }
    ASSERT_FALSE(instance::sendCmd("show"));
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    for (int fd : silent)
        ::close(fd);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Address space in use now, in bytes, from /proc/self/status.
long addressSpace() {
    const long kb = procStatusValue("VmSize");
    return kb < 0 ? -1 : kb * 1024;
}

TEST_F(InstanceSocket, ConnectionsAreServedWhenNoThreadCouldStart) {
    int up[2], down[2]; // child -> test, test -> child
    ASSERT_EQ(::pipe(up), 0);
    ASSERT_EQ(::pipe(down), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(up[0]);
        ::close(down[1]);
        auto l = instance::listen();
        if (l.err) ::_exit(4);
        std::thread([&] { instance::serve(l.value, record); }).detach();
        // No room left for another thread's stack: starting a handler fails. The default
        // stack is made larger than any stack glibc keeps cached from earlier threads, so
        // a new one must be mapped, and the address-space limit refuses that.
        pthread_attr_t normal, huge;
        if (::pthread_getattr_default_np(&normal) != 0 || ::pthread_getattr_default_np(&huge) != 0)
            ::_exit(3);
        ::pthread_attr_setstacksize(&huge, size_t(1) << 30);
        rlimit old{};
        ::getrlimit(RLIMIT_AS, &old);
        rlimit tight = old;
        tight.rlim_cur = static_cast<rlim_t>(addressSpace() + (64 << 20));
        if (::pthread_setattr_default_np(&huge) != 0 || ::setrlimit(RLIMIT_AS, &tight) != 0) ::_exit(3);
        char c = 'r';
        if (::write(up[1], &c, 1) != 1 || ::read(down[0], &c, 1) != 1) ::_exit(5);
        ::setrlimit(RLIMIT_AS, &old);
        ::pthread_setattr_default_np(&normal);
        if (::write(up[1], &c, 1) != 1) ::_exit(5);
        ::_exit(posted.waitFor(2, 10000ms) == std::vector<int>{2, 2} ? 0 : 6);
    }
    ::close(up[1]);
    ::close(down[0]);
    auto childStatus = [pid] {
        int status = 0;
        ::waitpid(pid, &status, 0);
        return WIFEXITED(status) ? "exit " + std::to_string(WEXITSTATUS(status))
                                 : "signal " + std::to_string(WTERMSIG(status));
    };
    char c;
    ASSERT_EQ(::read(up[0], &c, 1), 1) << childStatus();
    // While no thread could start, a connection is still read to its end and closed: the
    // server needs no thread per client.
    int fd = connectRaw(sock());
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::send(fd, "show\n", 5, MSG_NOSIGNAL), 5);
    EXPECT_TRUE(waitClosedByPeer(fd, 5000ms));
    ::close(fd);
    // With room again, the same server serves the next client.
    struct sigaction ignore {
    }, old{};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &old); // a child that died must fail the test, not end it
    const bool told = ::write(down[1], "g", 1) == 1 && ::read(up[0], &c, 1) == 1;
    ::sigaction(SIGPIPE, &old, nullptr);
    ::close(down[1]);
    if (!told) {
        ::close(up[0]);
        FAIL() << "the serving process ended: " << childStatus();
    }
    ASSERT_FALSE(instance::sendCmd("show"));
    EXPECT_EQ(childStatus(), "exit 0");
    ::close(up[0]);
}

// Without XDG_RUNTIME_DIR, in a temporary directory that other users can write into.
class PrivateSocketDir : public InstanceSocket {
  protected:
    void SetUp() override {
        InstanceSocket::SetUp();
        ::chmod(dir_.c_str(), 01777);
        noRuntime_ = std::make_unique<EnvGuard>("XDG_RUNTIME_DIR", nullptr);
        tmpdir_ = std::make_unique<EnvGuard>("TMPDIR", dir_.c_str());
        // No state directory: the candidates in the shared temporary directory are the ones here.
        noState_ = std::make_unique<EnvGuard>("XDG_STATE_HOME", nullptr);
        noHome_ = std::make_unique<EnvGuard>("HOME", nullptr);
        priv_ = dir_ / ("zelvorn-picker-" + std::to_string(::getuid()));
    }
    void TearDown() override {
        stopServing();
        tmpdir_.reset();
        noState_.reset();
        noHome_.reset();
        noRuntime_.reset();
        InstanceSocket::TearDown();
    }
    std::unique_ptr<EnvGuard> noRuntime_, tmpdir_, noState_, noHome_;
    fs::path priv_;
};

TEST_F(PrivateSocketDir, ListenMakesADirectoryClosedToOthers) {
    {
        UmaskGuard allowAll(0);
        startServing();
    }
    EXPECT_EQ(instance::socketPath(), (priv_ / "zelvorn-picker.sock").string());
    struct stat st {};
    ASSERT_EQ(::lstat(priv_.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    EXPECT_EQ(st.st_uid, ::geteuid());
    EXPECT_TRUE(fs::is_socket(priv_ / "zelvorn-picker.sock"));
    ASSERT_FALSE(instance::sendCmd("toggle"));
    EXPECT_EQ(posted.waitFor(1), std::vector<int>{1});
    // Nothing at the shared names.
    EXPECT_FALSE(fs::exists(dir_ / "zelvorn-picker.sock"));
    EXPECT_FALSE(fs::exists(dir_ / "zelvorn-picker.lock"));
}

TEST_F(PrivateSocketDir, ASquattedDirectoryIsNamedAndSteppedAround) {
    const bool root = ::getuid() == 0;
    fs::create_directories(dir_ / "elsewhere");
    ::chmod((dir_ / "elsewhere").c_str(), 0700);
    struct Case {
        std::function<void()> plant;
        std::string problem;
        bool needsRoot;
    };
    const Case cases[] = {
        {[&] { fs::create_symlink(dir_ / "elsewhere", priv_); },
         "is a symbolic link, not a directory of this user's own", false},
        {[&] {
             std::FILE *f = std::fopen(priv_.c_str(), "w");
             std::fclose(f);
         },
         "is not a directory", false},
        {[&] {
             fs::create_directory(priv_);
             ::chmod(priv_.c_str(), 0755);
         },
         "is open to other users (mode 0755)", false},
        {[&] {
             fs::create_directory(priv_);
             ::chmod(priv_.c_str(), 0700);
             (void)!::chown(priv_.c_str(), 4243, 4243);
         },
         "belongs to another user (uid 4243)", true},
    };
    const fs::path next = dir_ / ("zelvorn-picker-" + std::to_string(::getuid()) + "-2");
    for (const Case &c : cases) {
        if (c.needsRoot && !root) continue;
        c.plant();
        const RuntimeDir found = findRuntimeDir();
        EXPECT_EQ(found.path, next.string()) << c.problem;
        EXPECT_EQ(found.skipped, std::vector<std::string>{priv_.string() + ": " + c.problem});
        bool started = false;
        Error toggled = instance::toggleOrStart([&] {
            started = true;
            startServing();
            return Result<instance::StartedInstance>{};
        });
        EXPECT_FALSE(toggled) << toggled.text();
        EXPECT_TRUE(started);
        EXPECT_EQ(listener_.path(), (next / "zelvorn-picker.sock").string());
        EXPECT_EQ(posted.waitFor(1), std::vector<int>{1});
        ASSERT_FALSE(instance::sendCmd("show"));
        EXPECT_EQ(posted.waitFor(2), (std::vector<int>{1, 2}));
        stopServing();
        posted.clear();
        fs::remove(priv_);
    }
}

TEST_F(InstanceSocket, ALockHeldTooLongIsAnErrorNotAHang) {
    const pid_t holder = holdLockInChild(dir_ / "zelvorn-picker.lock", 0600);
    ASSERT_GT(holder, 0);
    auto l = instance::listen();
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    EXPECT_EQ(l.err.text(),
              "lock " + (dir_ / "zelvorn-picker.lock").string() + ": still held by another start after 3 s");
    EXPECT_FALSE(fs::exists(sock()));
    // Once it is free again the next start binds.
    auto again = instance::listen();
    ASSERT_FALSE(again.err) << again.err.text();
    again.value.close();
}

TEST_F(InstanceSocket, ALockFileOfAnotherUserIsNotWaitedOn) {
    if (::getuid() != 0) GTEST_SKIP() << "needs root to make a file of another user";
    const pid_t holder = holdLockInChild(dir_ / "zelvorn-picker.lock", 0644, 4243);
    ASSERT_GT(holder, 0);
    startServing();
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ASSERT_FALSE(instance::sendCmd("toggle"));
    EXPECT_EQ(posted.waitFor(1), std::vector<int>{1});
}

TEST_F(InstanceSocket, AListenerOfAnotherUserHearsNothingAndIsReplaced) {
    if (::getuid() != 0) GTEST_SKIP() << "needs root to listen as another user";
    ::chmod(dir_.c_str(), 0777);
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    pid_t neighbour = ::fork();
    ASSERT_GE(neighbour, 0);
    if (neighbour == 0) {
        // Listens at the socket's path and reports how many bytes its first caller sent.
        ::close(report[0]);
        if (::setgid(4243) != 0 || ::setuid(4243) != 0) ::_exit(3);
        int l = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::strncpy(addr.sun_path, sock().c_str(), sizeof addr.sun_path - 1);
        if (::bind(l, reinterpret_cast<sockaddr *>(&addr), sizeof addr) != 0 || ::listen(l, 8) != 0)
            ::_exit(4);
        (void)!::write(report[1], "r", 1);
        int fd = ::accept(l, nullptr, nullptr);
        char buf[64];
        ssize_t n = 0, got = 0;
        while ((n = ::recv(fd, buf, sizeof buf, 0)) > 0)
            got += n;
        const char count = static_cast<char>(got);
        (void)!::write(report[1], &count, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(report[1]);
    char c = 0;
    ASSERT_EQ(::read(report[0], &c, 1), 1);

    Error sent = instance::sendCmd("toggle");
    EXPECT_TRUE(sent.is(instance::kForeignListener)) << sent.text();
    EXPECT_EQ(sent.text(), "connect " + sock() + ": the listener belongs to another user (uid 4243)");
    ASSERT_EQ(::read(report[0], &c, 1), 1);
    EXPECT_EQ(c, 0) << "the neighbour received a word";
    ::close(report[0]);

    // A start treats it as no instance: it says so and takes the path.
    testing::internal::CaptureStderr();
    startServing();
    const std::string said = testing::internal::GetCapturedStderr();
    ::kill(neighbour, SIGKILL);
    ::waitpid(neighbour, nullptr, 0);
    EXPECT_EQ(said, "zelvorn-picker: ignoring connect " + sock() +
                        ": the listener belongs to another user (uid 4243)\n");
    ASSERT_FALSE(instance::sendCmd("show"));
    EXPECT_EQ(posted.waitFor(1), std::vector<int>{2});
}
