// The start of an instance: a --toggle that starts one, and the detached start itself.
#include "instance/start.h"
#include "socket_fixture.h"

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

// A plain start that comes while a --toggle's instance starts hears of the start under way
// until the toggle's word is delivered: its "show" landing first (the instance listening, the
// toggle's retry not yet there) turned that toggle into a hide, and the panel stayed closed.
TEST_F(InstanceSocket, APlainStartWaitsUntilTheStartingToggleHasHadItsSay) {
    std::thread late, plain;
    Error plainSaid;
    Error err = instance::toggleOrStart([&] {
        // The new instance listens a moment after it was started, with a copy of the lock of its
        // own (let go at its listen), as a process that startDetached started; the plain start
        // comes just then, before the toggle's next try.
        late = std::thread([&] {
            std::this_thread::sleep_for(200ms);
            Result<sockaddr_un> addr = instance::unixAddress(sock());
            UniqueFd fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
            EXPECT_EQ(::bind(fd.get(), reinterpret_cast<const sockaddr *>(&addr.value), sizeof addr.value),
                      0);
            EXPECT_EQ(::listen(fd.get(), 16), 0);
            listener_ = instance::Listener(std::move(fd), sock());
            plain = std::thread([&] { plainSaid = instance::takeStartLock(); });
            server_ = std::thread([this] { instance::serve(listener_, record); });
        });
        return Result<instance::StartedInstance>{};
    });
    late.join();
    plain.join();
    EXPECT_FALSE(err) << err.text();
    EXPECT_TRUE(plainSaid.is(instance::kAlreadyRunning)) << plainSaid.text();
    // The toggle first; the plain start found that start under way and leaves it alone.
    EXPECT_EQ(posted.waitFor(1), std::vector<int>{1});
    ASSERT_FALSE(instance::sendCmd("show")); // a marker: everything before it was served
    EXPECT_EQ(posted.waitFor(2), (std::vector<int>{1, 2}));
}

// Without a start under way, a plain start asks the running instance to show itself.
TEST_F(InstanceSocket, APlainStartShowsTheRunningInstance) {
    startServing();
    EXPECT_TRUE(instance::takeStartLock().is(instance::kAlreadyRunning));
    EXPECT_EQ(posted.waitFor(1), std::vector<int>{2});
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
