#include "base/spawn.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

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
        const pid_t sid = ::getsid(child.value);
        if (own)
            EXPECT_EQ(sid, child.value);
        else
            EXPECT_EQ(sid, ::getsid(0));
        ::kill(child.value, SIGKILL);
        EXPECT_EQ(exitText(waitStatus(child.value)), "signal: Killed");
    }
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
