// The instance socket over real Unix sockets in a private runtime directory.
#include "base/runtime_dir.h"
#include "support/fixtures.h"
#include "support/proc_status.h"
#include "support/raw_client.h"
#include "ui/instance.h"
#include "ui/log.h"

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

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// What the server posted, observed without a toolkit main loop.
struct Posted {
    std::mutex mu;
    std::condition_variable cv;
    std::vector<int> codes;

    void clear() {
        std::lock_guard lock(mu);
        codes.clear();
    }
    // Waits (bounded) until n codes arrived; returns what arrived.
    std::vector<int> waitFor(size_t n, std::chrono::milliseconds limit = 5000ms) {
        std::unique_lock lock(mu);
        cv.wait_for(lock, limit, [&] { return codes.size() >= n; });
        return codes;
    }
    std::vector<int> now() {
        std::lock_guard lock(mu);
        return codes;
    }
};
Posted posted;

void record(int code) {
    {
        std::lock_guard lock(posted.mu);
        posted.codes.push_back(code);
    }
    posted.cv.notify_all();
}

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

class InstanceSocket : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = tmp_.fsPath();
        ASSERT_FALSE(dir_.empty());
        runtime_ = std::make_unique<EnvGuard>("XDG_RUNTIME_DIR", dir_.c_str());
        posted.clear();
    }
    void TearDown() override {
        stopServing();
        runtime_.reset();
    }

    // Binds and serves with the recorder, as a running instance would.
    void startServing() {
        auto l = instance::listen();
        ASSERT_FALSE(l.err) << l.err.text();
        listener_ = std::move(l.value);
        server_ = std::thread([this] { instance::serve(listener_, record); });
    }
    void stopServing() {
        listener_.close();
        if (server_.joinable()) server_.join();
    }

    std::string sock() const { return (dir_ / "zelvorn-picker.sock").string(); }

    TempDir tmp_;
    fs::path dir_;
    std::unique_ptr<EnvGuard> runtime_;
    instance::Listener listener_;
    std::thread server_;
};

} // namespace

TEST(InstancePath, FollowsTheRuntimeDirectoryElseAPrivateOne) {
    TempDir tmp;
    const std::string uid = std::to_string(::getuid());
    const std::string state = tmp.file("state"), home = tmp.file("home"), t = tmp.file("t");
    const std::string deep = tmp.file(std::string(90, 'd')); // no room for a socket below it
    std::filesystem::create_directories(t);
    struct Case {
        const char *xdg, *stateHome, *home, *tmpdir;
        std::string want;
    } cases[] = {
        {"/run/user/7", state.c_str(), nullptr, "/var/tmp", "/run/user/7/zelvorn-picker.sock"},
        {"/run/user/7/", nullptr, nullptr, nullptr,
         "/run/user/7//zelvorn-picker.sock"}, // plain concatenation
        // Without it: the user's own state directory, which no other user can write in.
        {"", state.c_str(), home.c_str(), t.c_str(), state + "/zelvorn-picker/run/zelvorn-picker.sock"},
        {nullptr, nullptr, home.c_str(), t.c_str(),
         home + "/.local/state/zelvorn-picker/run/zelvorn-picker.sock"},
        {"run", "state", home.c_str(), t.c_str(),
         home + "/.local/state/zelvorn-picker/run/zelvorn-picker.sock"},
        // A state directory too deep for a socket address, or none: a directory of the user's own
        // in $TMPDIR or /tmp.
        {nullptr, deep.c_str(), nullptr, t.c_str(), t + "/zelvorn-picker-" + uid + "/zelvorn-picker.sock"},
        {nullptr, nullptr, nullptr, t.c_str(), t + "/zelvorn-picker-" + uid + "/zelvorn-picker.sock"},
        {nullptr, nullptr, nullptr, "tmp", "/tmp/zelvorn-picker-" + uid + "/zelvorn-picker.sock"},
    };
    for (const Case &c : cases) {
        EnvGuard xdg("XDG_RUNTIME_DIR", c.xdg), st("XDG_STATE_HOME", c.stateHome), h("HOME", c.home),
            tmpdir("TMPDIR", c.tmpdir);
        EXPECT_EQ(instance::socketPath(), c.want)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.stateHome ? c.stateHome : "(unset)") << " "
            << (c.tmpdir ? c.tmpdir : "(unset)");
        EXPECT_EQ(instance::lockPath(), c.want.substr(0, c.want.size() - 4) + "lock");
    }
    EXPECT_FALSE(std::filesystem::exists(deep)) << "nothing is made where it is not used";
}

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

TEST_F(InstanceSocket, SendCmdWritesTheWordAndALineFeed) {
    // A bare listening socket, read by hand: the wire format itself.
    auto l = instance::listen();
    ASSERT_FALSE(l.err) << l.err.text();
    ASSERT_FALSE(instance::sendCmd("toggle"));
    int fd = ::accept(l.value.fd(), nullptr, nullptr);
    ASSERT_GE(fd, 0);
    char buf[64];
    std::string got;
    for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;)
        got.append(buf, static_cast<size_t>(n));
    ::close(fd);
    EXPECT_EQ(got, "toggle\n"); // and the client closed: recv saw the end
    l.value.close();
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

TEST_F(InstanceSocket, ToggleOrStartTogglesTheRunningInstanceWithoutStarting) {
    startServing();
    int starts = 0;
    Error err = instance::toggleOrStart([&] {
        ++starts;
        return Result<instance::StartedInstance>{{}, Error("must not start")};
    });
    EXPECT_FALSE(err) << err.text();
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(posted.waitFor(1), std::vector<int>{1});
}

TEST_F(InstanceSocket, ToggleOrStartReturnsTheStartError) {
    Error err = instance::toggleOrStart([] {
        return Result<instance::StartedInstance>{{}, Error("exec: no such program")};
    });
    ASSERT_TRUE(err);
    EXPECT_EQ(err.text(), "exec: no such program");
}

TEST_F(InstanceSocket, ToggleOrStartWaitsForTheStartedInstance) {
    std::thread late;
    Error err = instance::toggleOrStart([&] {
        // The new instance binds a moment after it was started.
        late = std::thread([this] {
            std::this_thread::sleep_for(300ms);
            startServing();
        });
        return Result<instance::StartedInstance>{};
    });
    late.join();
    EXPECT_FALSE(err) << err.text();
    EXPECT_EQ(posted.waitFor(1), std::vector<int>{1});
}

TEST_F(InstanceSocket, ToggleOrStartGivesUpWithTheLastErrorWrapped) {
    // started, but never binds
    Error err = instance::toggleOrStart([] { return Result<instance::StartedInstance>{}; });
    ASSERT_TRUE(err);
    ASSERT_NE(err.cause(), nullptr);
    const std::string last = err.cause()->text();
    EXPECT_NE(last.find("zelvorn-picker.sock"), std::string::npos) << last;
    EXPECT_EQ(err.text(), "started, but the socket never answered: " + last);
    // A socket that never answered is no unusable directory: the wrap keeps the cause's kind.
    EXPECT_FALSE(err.is(instance::kUnusableSocketDir));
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

// A started instance that ends before it answers: the caller hears why at once instead of
// waiting out the time-out; one that ends well (another instance took the "show") is success.
TEST_F(InstanceSocket, ToggleOrStartReportsAnInstanceThatEndedBeforeAnswering) {
    char exe[4096];
    ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(n, 0);
    EnvGuard mount("APPDIR", fs::path(std::string(exe, static_cast<size_t>(n))).parent_path().c_str());
    EnvGuard stateHome("XDG_STATE_HOME", (dir_ / "state").c_str());
    const std::string log = (dir_ / "state" / "zelvorn-picker" / "zelvorn-picker.log").string();
    struct Case {
        const char *body;
        std::string want; // "" for success
    } cases[] = {
        {"echo 'Gtk-WARNING: cannot open display' >&2\necho 'zelvorn-picker: cannot open a display' "
         ">&2\nexit 1",
         "the new instance ended: cannot open a display (log: " + log + ")"},
        {"echo 'something else entirely' >&2\nexit 3",
         "the new instance ended: something else entirely (log: " + log + ")"},
        {"exit 4", "the new instance ended: exit status 4 (log: " + log + ")"},
        {"kill -KILL $$", "the new instance ended: signal: Killed (log: " + log + ")"},
        {"exit 0", ""},
    };
    for (const Case &c : cases) {
        const fs::path script = dir_ / "bundle";
        {
            FILE *f = std::fopen(script.c_str(), "w");
            ASSERT_NE(f, nullptr);
            std::fprintf(f, "#!/bin/sh\n%s\n", c.body);
            std::fclose(f);
        }
        ::chmod(script.c_str(), 0755);
        EnvGuard appimage("APPIMAGE", script.c_str());
        const auto before = std::chrono::steady_clock::now();
        Error err = instance::toggleOrStart(instance::startDetached);
        EXPECT_LT(std::chrono::steady_clock::now() - before, 4s) << c.body;
        EXPECT_EQ(err.text(), c.want) << c.body;
        EXPECT_EQ(bool(err), !c.want.empty()) << c.body;
    }
}

// A failed pin writes a line each time; an instance that runs for weeks kept growing its log
// until the next start.
TEST(InstanceLog, CappedWithinASessionToo) {
    TempDir tmp;
    EnvGuard state("XDG_STATE_HOME", tmp.path());
    Result<OpenLog> log = openLog();
    ASSERT_FALSE(log.err) << log.err.text();
    const std::string path = log.value.path;
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // As a detached instance runs: standard error is the log.
        ::dup2(log.value.fd.get(), 2);
        if (!capLogInSession()) ::_exit(3);
        const std::string line(119, 'x');
        for (int i = 0; i < 5000; ++i) // about 2.3 times the cap
            std::cerr << "zelvorn-picker: " << line << '\n';
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    struct stat now {
    }, old{};
    ASSERT_EQ(::stat(path.c_str(), &now), 0);
    ASSERT_EQ(::stat((path + ".old").c_str(), &old), 0);
    EXPECT_LE(now.st_size, kLogCap + 200);
    EXPECT_LE(old.st_size, kLogCap + 200);
    EXPECT_GT(now.st_size + old.st_size, kLogCap); // moved aside, not dropped
    // Standard error somewhere else (a terminal, a pipe) is left alone.
    EXPECT_FALSE(capLogInSession());
}

TEST(InstanceLog, MessageIsWhatTheInstanceSaidAfterItsStart) {
    TempDir tmp;
    const fs::path dir = tmp.fsPath();
    ASSERT_FALSE(dir.empty());
    const fs::path file = dir / "log";
    const std::string earlier = "zelvorn-picker: an older run\n";
    struct Case {
        std::string after, want;
    } cases[] = {
        {"", ""},
        {"\n  \n", ""},
        {"zelvorn-picker: cannot open a display\n", "cannot open a display"},
        {"noise\nzelvorn-picker: one\nmore noise\nzelvorn-picker: two\n", "one; two"},
        {"(zelvorn-picker:12): Gtk-WARNING **: no display\nlast line, no newline", "last line, no newline"},
    };
    for (const Case &c : cases) {
        {
            FILE *f = std::fopen(file.c_str(), "w");
            ASSERT_NE(f, nullptr);
            std::fputs((earlier + c.after).c_str(), f);
            std::fclose(f);
        }
        EXPECT_EQ(instanceMessage(file.string(), static_cast<off_t>(earlier.size())), c.want) << c.after;
    }
    EXPECT_EQ(instanceMessage((dir / "missing").string(), 0), "");
}

TEST(InstanceLog, OversizedLogIsMovedAsideAtTheNextStart) {
    TempDir tmp;
    const fs::path dir = tmp.fsPath();
    ASSERT_FALSE(dir.empty());
    EnvGuard stateHome("XDG_STATE_HOME", dir.c_str());
    const fs::path log = dir / "zelvorn-picker" / "zelvorn-picker.log";
    for (off_t size : {kLogCap, kLogCap + 1}) {
        fs::remove_all(dir / "zelvorn-picker");
        fs::create_directories(log.parent_path());
        {
            FILE *f = std::fopen(log.c_str(), "w");
            ASSERT_NE(f, nullptr);
            std::fputs(std::string(static_cast<size_t>(size), 'x').c_str(), f);
            std::fclose(f);
        }
        Result<OpenLog> opened = openLog();
        ASSERT_FALSE(opened.err) << opened.err.text();
        opened.value.fd.reset();
        const bool moved = size > kLogCap;
        EXPECT_EQ(fs::exists(log.string() + ".old"), moved) << size;
        if (moved) {
            EXPECT_EQ(fs::file_size(log.string() + ".old"), static_cast<uintmax_t>(size));
        }
        // The new run begins after its start line, at the end of what is kept.
        EXPECT_EQ(static_cast<uintmax_t>(opened.value.start), fs::file_size(log));
        EXPECT_EQ(opened.value.start > size, !moved) << size;
    }
}

TEST(InstanceLog, PathFollowsTheStateDirectory) {
    struct Case {
        const char *state, *home, *want;
    } cases[] = {
        {"/s", "/h", "/s/zelvorn-picker/zelvorn-picker.log"},
        {"", "/h", "/h/.local/state/zelvorn-picker/zelvorn-picker.log"},
        {"relative", "/h", "/h/.local/state/zelvorn-picker/zelvorn-picker.log"},
        {nullptr, "/h/", "/h/.local/state/zelvorn-picker/zelvorn-picker.log"},
    };
    for (const Case &c : cases) {
        EnvGuard state("XDG_STATE_HOME", c.state);
        EnvGuard home("HOME", c.home);
        Result<std::string> p = logPath();
        ASSERT_FALSE(p.err) << p.err.text();
        EXPECT_EQ(p.value, c.want);
    }
    EnvGuard state("XDG_STATE_HOME", nullptr);
    EnvGuard home("HOME", nullptr);
    EXPECT_TRUE(logPath().err);
}

TEST(InstanceStart, ChoosesTheBundleOnlyFromInsideItsMount) {
    struct Case {
        const char *exe, *appimage, *appdir, *want;
    } cases[] = {
        {"/usr/bin/zelvorn-picker", "", "", "/usr/bin/zelvorn-picker"},
        {"/tmp/.mount_zv/usr/bin/zelvorn-picker", "/home/u/Zv.AppImage", "/tmp/.mount_zv",
         "/home/u/Zv.AppImage"},
        {"/usr/bin/zelvorn-picker", "/home/u/Zv.AppImage", "/tmp/.mount_zv", "/usr/bin/zelvorn-picker"},
        {"/tmp/.mount_zv/usr/bin/zelvorn-picker", "", "/tmp/.mount_zv",
         "/tmp/.mount_zv/usr/bin/zelvorn-picker"},
        {"/tmp/.mount_zv/usr/bin/zelvorn-picker", "/home/u/Zv.AppImage", "",
         "/tmp/.mount_zv/usr/bin/zelvorn-picker"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(instance::startProgram(c.exe, c.appimage, c.appdir), c.want) << c.exe;
}

TEST(InstanceStart, StartsDetachedInANewSessionWithStandardErrorInTheLog) {
    // Running from "inside a bundle" lets the test choose what gets started: a script that
    // reports how it was started.
    TempDir tmp;
    const fs::path dir = tmp.fsPath();
    ASSERT_FALSE(dir.empty());
    fs::path report = dir / "report";
    fs::path script = dir / "bundle";
    {
        FILE *f = std::fopen(script.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fprintf(
            f,
            "#!/bin/sh\n"
            "fds=\"in=$(readlink /proc/$$/fd/0) out=$(readlink /proc/$$/fd/1) err=$(readlink "
            "/proc/$$/fd/2)\"\n"
            "{ echo \"args=$#\"; echo \"sid=$(cut -d' ' -f6 /proc/$$/stat) pid=$$\"; echo \"$fds\";\n"
            "  echo \"cwd=$(pwd) mark=$ZV_START_MARK\"; } > %s.tmp\n"
            "mv %s.tmp %s\n",
            report.c_str(), report.c_str(), report.c_str());
        std::fclose(f);
    }
    ::chmod(script.c_str(), 0755);
    char exe[4096];
    ssize_t n = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
    ASSERT_GT(n, 0);
    const std::string appdir = fs::path(std::string(exe, static_cast<size_t>(n))).parent_path().string();

    EnvGuard appimage("APPIMAGE", script.c_str());
    EnvGuard mount("APPDIR", appdir.c_str());
    EnvGuard mark("ZV_START_MARK", "inherited");
    const fs::path state = dir / "state";
    EnvGuard stateHome("XDG_STATE_HOME", state.c_str());
    const fs::path log = state / "zelvorn-picker" / "zelvorn-picker.log";
    Result<instance::StartedInstance> started = instance::startDetached();
    ASSERT_FALSE(started.err) << started.err.text();
    EXPECT_EQ(started.value.log, log.string());
    EXPECT_GT(started.value.pid, 0);

    for (int i = 0; i < 100 && !fs::exists(report); ++i)
        std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(fs::exists(report));
    std::string text;
    {
        FILE *f = std::fopen(report.c_str(), "r");
        char line[512];
        while (std::fgets(line, sizeof line, f))
            text += line;
        std::fclose(f);
    }
    EXPECT_NE(text.find("args=0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("in=/dev/null out=/dev/null err=" + log.string() + "\n"), std::string::npos) << text;
    struct stat st {};
    ASSERT_EQ(::stat(log.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(log.parent_path().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_NE(text.find("cwd=" + fs::current_path().string() + " mark=inherited\n"), std::string::npos)
        << text;
    // The session leader's session id is its own process id.
    const auto sid = text.find("sid="), pid = text.find(" pid=");
    ASSERT_NE(sid, std::string::npos);
    EXPECT_EQ(text.substr(sid + 4, pid - sid - 4), text.substr(pid + 5, text.find('\n', pid) - pid - 5))
        << text;
}
