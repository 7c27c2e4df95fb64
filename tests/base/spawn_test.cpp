/*
 * Starts real children through spawnQuiet and judges them by what the system reports: session id,
 * inherited descriptor, environment and wait status. A test that starts a child checks err before
 * it uses the pid, then passes the pid to waitStatus, which reaps it. exitText turns that raw
 * status into words.
 */
#include "base/spawn.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A signal that interrupts waitpid only makes it try again. Any other failure gives -1, which
// cannot pass for the 0 of a clean exit.
int waitStatus(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return status;
}

TEST(SpawnQuiet, ANewSessionOnlyWhenAsked) {
    for (bool own : {false, true}) {
        Result<pid_t> child = spawnQuiet({"/bin/sleep", "5"}, {-1, own});
        ASSERT_FALSE(child.err) << child.err.text();
        // A session leader's session id is its own pid; without a new session the child shares the
        // test's.
        const pid_t sid = ::getsid(child.value);
        if (own)
            EXPECT_EQ(sid, child.value);
        else
            EXPECT_EQ(sid, ::getsid(0));
        ::kill(child.value, SIGKILL);
        EXPECT_EQ(exitText(waitStatus(child.value)), "signal: Killed");
    }
}

// How a --toggle hands the start lock to the instance it starts.
TEST(SpawnQuiet, PassesOneDescriptorAndVariablesOnTop) {
    int fds[2];
    // Both ends close on exec, so the echo works only if spawnQuiet keeps passFd open under the
    // same number.
    ASSERT_EQ(::pipe2(fds, O_CLOEXEC), 0);
    EnvGuard home("HOME", "/home/before");
    QuietChild how;
    how.passFd = fds[1];
    how.env = {"ZV_SPAWN_TEST=handed", "HOME=/home/after"};
    const std::string script = "echo \"$ZV_SPAWN_TEST $HOME\" >&" + std::to_string(fds[1]);
    Result<pid_t> child = spawnQuiet({"/bin/sh", "-c", script}, how);
    ::close(fds[1]);
    ASSERT_FALSE(child.err) << child.err.text();
    EXPECT_EQ(waitStatus(child.value), 0);
    char buf[64] = {};
    // The short line fits in the pipe, so the child can exit before it is read.
    const ssize_t n = ::read(fds[0], buf, sizeof buf - 1);
    ::close(fds[0]);
    EXPECT_EQ(std::string(buf, n > 0 ? static_cast<size_t>(n) : 0), "handed /home/after\n");
    EXPECT_STREQ(std::getenv("HOME"), "/home/before"); // the caller's own stays
}

TEST(SpawnQuiet, SaysWhatCouldNotStart) {
    EXPECT_EQ(spawnQuiet({}).err.text(), "no command");
    Result<pid_t> missing = spawnQuiet({"/nonexistent/tool", "x"});
    EXPECT_EQ(missing.err.text(), "start /nonexistent/tool: no such file or directory");
    EXPECT_EQ(missing.value, 0);
}

TEST(ExitText, NamesHowAChildEnded) {
    struct Case {
        const char *script;
        const char *want;
    } cases[] = {
        {"exit 0", ""},
        {"exit 3", "exit status 3"},
        {"kill -TERM $$", "signal: Terminated"},
    };
    for (const Case &c : cases) {
        Result<pid_t> child = spawnQuiet({"/bin/sh", "-c", c.script});
        ASSERT_FALSE(child.err) << child.err.text();
        EXPECT_EQ(exitText(waitStatus(child.value)), c.want) << c.script;
    }
}

} // namespace
