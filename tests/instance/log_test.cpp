// The log of a detached instance.
#include "instance/log.h"
#include "support/fixtures.h"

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

// A failed pin writes a line each time; an instance that runs for weeks kept growing its log
// until the next start.
TEST(InstanceLog, CappedWithinASessionToo) {
    // The state directory is set before openLog, so the log lands in the temporary directory.
    TempDir tmp;
    EnvGuard state("XDG_STATE_HOME", tmp.path());
    Result<OpenLog> log = openLog();
    ASSERT_FALSE(log.err) << log.err.text();
    const std::string path = log.value.path;
    // A child does the writing because its standard error is redirected for good; the test's own
    // must stay where it is for the last check. The child leaves through _exit, which skips the
    // destructors and so does not remove the directory the parent still reads.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // As a detached instance runs: standard error is the log.
        ::dup2(log.value.fd.get(), 2);
        // This has to follow the dup2, since capLogInSession returns false when standard error is
        // not the log.
        if (!capLogInSession()) ::_exit(3);
        const std::string line(119, 'x');
        // Each line is 136 bytes with its prefix and line feed, so the loop writes 680000 bytes.
        // std::cerr flushes after each output, so _exit loses nothing.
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
    // The 200 bytes of slack leave room for one whole 136-byte line beyond the cap.
    EXPECT_LE(now.st_size, kLogCap + 200);
    EXPECT_LE(old.st_size, kLogCap + 200);
    EXPECT_GT(now.st_size + old.st_size, kLogCap); // moved aside, not dropped
    // Standard error somewhere else (a terminal, a pipe) is left alone.
    EXPECT_FALSE(capLogInSession());
}

// Lines that start with the program's prefix are joined with "; " and lose the prefix, and other
// lines are dropped. Without such a line the last one that is not blank is the message. The Gtk
// warning has the name inside brackets, not as a prefix, so it does not count.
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
            // Mode "w" empties the file, so no case sees the text of the one before.
            FILE *f = std::fopen(file.c_str(), "w");
            ASSERT_NE(f, nullptr);
            std::fputs((earlier + c.after).c_str(), f);
            std::fclose(f);
        }
        // The offset is the 29 bytes of the earlier line; a reader that ignored it would report
        // "an older run" too.
        EXPECT_EQ(instanceMessage(file.string(), static_cast<off_t>(earlier.size())), c.want) << c.after;
    }
    // A log that cannot be opened gives an empty message, the same as an instance that said
    // nothing.
    EXPECT_EQ(instanceMessage((dir / "missing").string(), 0), "");
}

TEST(InstanceLog, OversizedLogIsMovedAsideAtTheNextStart) {
    TempDir tmp;
    const fs::path dir = tmp.fsPath();
    ASSERT_FALSE(dir.empty());
    EnvGuard stateHome("XDG_STATE_HOME", dir.c_str());
    const fs::path log = dir / "zelvorn-picker" / "zelvorn-picker.log";
    // The limit itself is still allowed: a log of exactly kLogCap bytes stays, and one byte more
    // moves it.
    for (off_t size : {kLogCap, kLogCap + 1}) {
        // Starts each round without files, so that an ".old" found later comes from this round's
        // openLog.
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
            // The full old size shows that the start line went into the new file and not into the
            // one moved aside.
            EXPECT_EQ(fs::file_size(log.string() + ".old"), static_cast<uintmax_t>(size));
        }
        // The new run begins after its start line, at the end of what is kept.
        EXPECT_EQ(static_cast<uintmax_t>(opened.value.start), fs::file_size(log));
        // A kept log puts the start line after its old bytes, so start lies beyond size. After a
        // move the new file holds just that line, and start is far below size.
        EXPECT_EQ(opened.value.start > size, !moved) << size;
    }
}

// An empty or relative XDG_STATE_HOME counts as unset, and the path then falls back to
// .local/state under HOME. The slash that ends "/h/" is not doubled.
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
    // With neither variable there is no place for the log, and logPath must give an error, not a
    // path relative to the working directory.
    EnvGuard state("XDG_STATE_HOME", nullptr);
    EnvGuard home("HOME", nullptr);
    EXPECT_TRUE(logPath().err);
}
