/*
 * Exercises path cleaning, size-limited reading, atomic saving, moving files aside and making
 * directories, on real files in temporary directories. Saving has two routes, and several tests
 * loop over both and expect the same outcome. Many tests also list the directory afterwards, so a
 * leftover temporary fails them as surely as wrong contents do. Some fork writers or change the
 * umask, a resource limit or the environment; these hold for the whole process, so they must be
 * put back before other tests run.
 */
#include "base/fd.h"
#include "base/files.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(Paths, CleanJoinAndDir) {
    struct Case {
        std::string in, want;
    };
    // Cleaning works on the text alone. In "a/b/../../.." two of the ".." cancel b and a, and the
    // third has nothing left to cancel, so it stays; at the root, as in "/../a", it is dropped
    // instead.
    const Case clean[] = {
        {"", "."},       {"/", "/"},       {"//a//b/", "/a/b"}, {"a/./b/.", "a/b"},     {"/a/../b", "/b"},
        {"/../a", "/a"}, {"../a", "../a"}, {"a/..", "."},       {"a/b/../../..", ".."},
    };
    for (const Case &c : clean)
        EXPECT_EQ(cleanPath(c.in), c.want) << c.in;
    EXPECT_EQ(joinPath("/home/u/.config/", "zelvorn-picker"), "/home/u/.config/zelvorn-picker");
    EXPECT_EQ(joinPath("/x//y/", "/f.json"), "/x/y/f.json");
    EXPECT_EQ(joinPath("", "f"), "f");
    EXPECT_EQ(dirName("/a/b/c.json"), "/a/b");
    EXPECT_EQ(dirName("c.json"), ".");
    EXPECT_EQ(dirName("/c.json"), "/");
    EXPECT_EQ(dirName(""), ".");
}

TEST(ReadFile, ReadsAllAndReportsFailures) {
    TempDir tmp;
    std::string big(200000, 'x');
    // A zero byte in the middle shows that the length comes from the bytes read and not from the
    // end of a C string.
    big[123456] = '\0';
    putFile(tmp.file("big"), big);
    Result<std::string> r = readFile(tmp.file("big"));
    EXPECT_FALSE(r.err);
    EXPECT_EQ(r.value, big);

    r = readFile(tmp.file("missing"));
    EXPECT_EQ(r.err.text(), "open " + tmp.file("missing") + ": no such file or directory");
    // A directory can be opened for reading and fails only when read, so the text begins with
    // "read" where the missing file's begins with "open".
    r = readFile(tmp.path());
    EXPECT_TRUE(r.err);
    EXPECT_EQ(r.err.text(), "read " + tmp.path() + ": is a directory");
}

TEST(ReadFile, OnlyRegularFilesAreRead) {
    TempDir tmp;
    ASSERT_EQ(mkfifo(tmp.file("fifo").c_str(), 0644), 0);
    ASSERT_EQ(symlink("/dev/zero", tmp.file("device").c_str()), 0);
    ASSERT_EQ(symlink("fifo", tmp.file("to-fifo").c_str()), 0);
    int sock = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    const std::string sockPath = tmp.file("sock");
    // Strictly less leaves room for the terminating zero, which the zeroed address already holds
    // after the copied bytes.
    ASSERT_LT(sockPath.size(), sizeof addr.sun_path);
    std::memcpy(addr.sun_path, sockPath.c_str(), sockPath.size());
    ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
    ASSERT_EQ(listen(sock, 1), 0);

    struct Case {
        std::string name, kind;
    };
    // A FIFO with no writer would block an ordinary open for ever; the test would hang.
    const Case cases[] = {
        {"fifo", "a FIFO"},
        {"to-fifo", "a FIFO"},
        {"device", "a character device"},
        {"sock", "a socket"},
    };
    for (const Case &c : cases) {
        // With a limit of 100 the error still names the kind of file, not the size: the kind must
        // be settled before any contents count. The device would otherwise deliver bytes without
        // end.
        Result<std::string> r = readFile(tmp.file(c.name), 100);
        EXPECT_EQ(r.err.text(), "read " + tmp.file(c.name) + ": is " + c.kind + ", not a regular file");
        EXPECT_TRUE(r.err.is(kNotRegularFile)) << c.name;
        EXPECT_EQ(r.value, "");
    }
    close(sock);

    // The refusal concerns what a link leads to, not the link: one that ends at a regular file is
    // read as usual.
    putFile(tmp.file("real"), "data");
    ASSERT_EQ(symlink("real", tmp.file("link").c_str()), 0);
    Result<std::string> r = readFile(tmp.file("link"));
    EXPECT_FALSE(r.err) << r.err.text();
    EXPECT_EQ(r.value, "data");
}

TEST(ReadFile, RefusesFilesOverTheLimit) {
    TempDir tmp;
    const std::string path = tmp.file("f");
    struct Case {
        size_t size, limit;
        bool ok;
    };
    // The limit is inclusive: 1024 bytes pass a limit of 1024 and 1025 do not. A limit of 0 means
    // what it says and admits only an empty file; it does not mean unlimited.
    const Case cases[] = {
        {0, 0, true},        {1, 0, false},          {1024, 1024, true},
        {1025, 1024, false}, {200000, 65536, false}, {200000, 200000, true},
    };
    for (const Case &c : cases) {
        putFile(path, std::string(c.size, 'x'));
        Result<std::string> r = readFile(path, c.limit);
        if (c.ok) {
            EXPECT_FALSE(r.err) << c.size << " " << r.err.text();
            EXPECT_EQ(r.value.size(), c.size);
        } else {
            // On refusal the value must be empty, so that a caller can't take a cut-off beginning
            // for the whole file.
            EXPECT_EQ(r.err.text(), "read " + path + ": larger than the limit of " + sizeText(c.limit));
            EXPECT_TRUE(r.err.is(kOverSizeLimit));
            EXPECT_EQ(r.value, "");
        }
    }
    // A larger unit is used only when it divides the size exactly: 1536 would be one and a half
    // KiB, so it stays in bytes.
    const std::pair<size_t, std::string> texts[] = {
        {64u << 20, "64 MiB"}, {16u << 20, "16 MiB"}, {64u << 10, "64 KiB"},
        {1, "1 byte"},         {1000, "1000 bytes"},  {1536, "1536 bytes"},
    };
    for (const auto &[bytes, text] : texts)
        EXPECT_EQ(sizeText(bytes), text);
}

TEST(FileMissing, OnlyWhenNothingIsThere) {
    TempDir tmp;
    putFile(tmp.file("f"), "");
    ASSERT_EQ(symlink("nowhere", tmp.file("dangling").c_str()), 0);
    EXPECT_FALSE(fileMissing(tmp.file("f")));
    EXPECT_FALSE(fileMissing(tmp.path()));
    EXPECT_TRUE(fileMissing(tmp.file("none")));
    // The link's own directory entry exists, but following it finds nothing, and that counts as
    // missing.
    EXPECT_TRUE(fileMissing(tmp.file("dangling")));
    // Here f is a regular file, so the system reports "not a directory" instead of "no such file";
    // nothing can be there, so the answer is the same.
    EXPECT_TRUE(fileMissing(tmp.file("f/below")));
}

using Writer = Error (*)(const std::string &, std::string_view, mode_t);
// Pairs a save function with the name that failure messages print, so that a failing loop tells
// which route broke.
struct NamedWriter {
    const char *name;
    Writer write;
};
// Tests looping over this table hold both routes to one contract. A call through the pointer has
// no default arguments, so the mode is passed there, while direct calls may leave it out.
const NamedWriter kWriters[] = {{"anonymous", writeFileAtomic}, {"named", writeFileViaTemporaryName}};

TEST(WriteFileAtomic, RemovesTheTemporariesOfEarlierSaves) {
    for (const NamedWriter &w : kWriters) {
        TempDir tmp;
        const std::string path = tmp.file("favorites.json");
        // What interrupted saves leave: numbered names of earlier versions and the fixed name.
        for (const char *stale :
             {".favorites.json.tmp", ".favorites.json.tmp123", ".favorites.json.tmp4294967295"})
            putFile(tmp.file(stale), "half");
        // Not ours: left alone.
        for (const char *other : {".favorites.json.tmpx", ".settings.json.tmp1", "favorites.json.tmp1"})
            putFile(tmp.file(other), "other");
        ASSERT_FALSE(w.write(path, "[]", 0644)) << w.name;
        EXPECT_EQ(slurp(path), "[]");
        // The comparison goes by position, so the expected names stand in sorted order. What
        // survives either has a suffix that isn't digits, belongs to another target, or lacks the
        // leading dot.
        EXPECT_EQ(listDir(tmp.path()),
                  (std::vector<std::string>{".favorites.json.tmpx", ".settings.json.tmp1", "favorites.json",
                                            "favorites.json.tmp1"}))
            << w.name;
    }
}

TEST(WriteFileAtomic, KilledSavesLeaveOldOrNewAndTheNextSaveCleansUp) {
    for (const NamedWriter &w : kWriters) {
        TempDir tmp;
        const std::string path = tmp.file("favorites.json");
        // Different letters and lengths make a cut-off or mixed file unequal to both.
        const std::string a(300000, 'a'), b(200000, 'b');
        ASSERT_FALSE(w.write(path, a, 0644));
        // The fixed seed repeats the same delays in each run, though where a kill lands still
        // depends on scheduling.
        std::mt19937 rng(12);
        for (int round = 0; round < 40; ++round) {
            pid_t pid = fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                // The child saves without end, b first and then in turns, and leaves only through
                // the kill. It must not return from here, or it would run the rest of the test as
                // a second process.
                for (int i = 0;; ++i)
                    w.write(path, i % 2 ? a : b, 0644);
            }
            // Waits between 200 and 3199 microseconds, so that the kills fall on different steps
            // of a save.
            usleep(200 + rng() % 3000);
            kill(pid, SIGKILL);
            int status = 0;
            // Waiting until the child is gone ensures that no write is still under way when the
            // file is read.
            waitpid(pid, &status, 0);
            const std::string now = slurp(path);
            ASSERT_TRUE(now == a || now == b)
                << w.name << " round " << round << ": " << now.size() << " bytes";
        }
        // Kills may have left a temporary behind; one completed save must be enough to clear it.
        ASSERT_FALSE(w.write(path, "[]", 0644));
        EXPECT_EQ(listDir(tmp.path()), std::vector<std::string>{"favorites.json"}) << w.name;
    }
}

// A kill between the link and the rename leaves the fixed name with the new list beside the
// old; the start removes it (and never the name of a save under way).
TEST(RemoveStaleTemporaries, RemovesWhatInterruptedSavesLeftUnlessASaveIsUnderWay) {
    TempDir tmp;
    const std::string path = tmp.file("favorites.json");
    putFile(path, "[]");
    const std::vector<std::string> stale = {".favorites.json.tmp", ".favorites.json.tmp123"};
    const std::vector<std::string> others = {".favorites.json.tmpx", ".settings.json.tmp",
                                             "favorites.json.tmp1"};
    auto plant = [&] {
        for (const std::vector<std::string> *names : {&stale, &others})
            for (const std::string &name : *names)
                putFile(tmp.file(name), "[\"half\"]");
    };
    plant();
    {
        // The lock belongs to this opening of the directory, so it also shuts out another opening
        // made by the same process. Leaving the block closes the descriptor and releases the lock,
        // after which the second call may clean up.
        UniqueFd dir(::open(tmp.path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        ASSERT_EQ(::flock(dir.get(), LOCK_EX), 0); // a save under way
        removeStaleTemporaries(path);
        // Nothing may go while the lock is held: two stale names, three others and the target make
        // six.
        EXPECT_EQ(listDir(tmp.path()).size(), 6u);
    }
    removeStaleTemporaries(path);
    std::vector<std::string> want = others;
    want.push_back("favorites.json");
    std::sort(want.begin(), want.end());
    EXPECT_EQ(listDir(tmp.path()), want);
    EXPECT_EQ(slurp(path), "[]");
}

TEST(WriteFileAtomic, RefusesWhatIsNotARegularFileAndLeavesIt) {
    for (const NamedWriter &w : kWriters) {
        TempDir tmp;
        const std::string fifo = tmp.file("fifo.json"), viaLink = tmp.file("link.json"), sock = tmp.file("s");
        ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
        UniqueFd bound(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", sock.c_str());
        ASSERT_EQ(::bind(bound.get(), reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
        // This case reaches the socket through a link; the expected message names the path the
        // caller gave, not the socket behind it.
        ASSERT_EQ(::symlink(sock.c_str(), viaLink.c_str()), 0);
        const std::pair<std::string, std::string> cases[] = {
            {fifo, "write " + fifo + ": is a FIFO, not a regular file; left as it is"},
            {viaLink, "write " + viaLink + ": is a socket, not a regular file; left as it is"},
        };
        for (const auto &[path, want] : cases) {
            Error err = w.write(path, "[]", 0644);
            EXPECT_EQ(err.text(), want) << w.name;
            EXPECT_TRUE(err.is(kNotRegularFile)) << w.name;
        }
        struct stat st {};
        // lstat looks at the entry itself, so a regular file put in the FIFO's place would be
        // noticed.
        ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
        EXPECT_TRUE(S_ISFIFO(st.st_mode)) << w.name;
        ASSERT_EQ(::lstat(sock.c_str(), &st), 0);
        EXPECT_TRUE(S_ISSOCK(st.st_mode)) << w.name;
        EXPECT_EQ(listDir(tmp.path()), (std::vector<std::string>{"fifo.json", "link.json", "s"})) << w.name;
    }
}

TEST(WriteFileAtomic, AFileReplacedKeepsItsMode) {
    for (const NamedWriter &w : kWriters)
        for (mode_t mask : {mode_t{022}, mode_t{077}})
            for (mode_t mode : {mode_t{0600}, mode_t{0640}, mode_t{0604}, mode_t{0664}, mode_t{0755}}) {
                TempDir tmp;
                UmaskGuard guard(mask);
                const std::string path = tmp.file("settings.json");
                putFile(path, "{}");
                // chmod isn't subject to the umask, so the file starts with exactly this mode.
                ASSERT_EQ(::chmod(path.c_str(), mode), 0);
                // A temporary of an earlier save with a wider mode gives it no say either.
                putFile(tmp.file(".settings.json.tmp"), "{");
                ::chmod(tmp.file(".settings.json.tmp").c_str(), 0666);
                ASSERT_FALSE(w.write(path, "{\"accent\":\"#3fa9f5\"}", 0644)) << w.name;
                struct stat st {};
                ASSERT_EQ(::stat(path.c_str(), &st), 0);
                // The old file's mode wins over both the umask and the 0644 passed in. For
                // example, 0664 under mask 077 must stay 0664, where creating a file with that
                // mode would give 0600.
                EXPECT_EQ(st.st_mode & 07777, mode) << w.name << " mask " << mask;
            }
}

TEST(WriteFileAtomic, SimultaneousSavesThroughTheNamedFileNeverMix) {
    TempDir tmp;
    const std::string path = tmp.file("settings.json");
    const std::string a(100000, 'a'), b(150000, 'b');
    ASSERT_FALSE(writeFileViaTemporaryName(path, a));
    pid_t writers[2];
    for (int k = 0; k < 2; ++k) {
        writers[k] = fork();
        ASSERT_GE(writers[k], 0);
        if (writers[k] == 0) {
            // The children leave with _exit, which skips destructors and exit handlers; a normal
            // return would let a child remove the directory the others still use. A failed save
            // becomes status 1 for the parent to see.
            for (int i = 0; i < 150; ++i)
                if (writeFileViaTemporaryName(path, k ? b : a)) _exit(1);
            _exit(0);
        }
    }
    int checked = 0, running = 2;
    // The parent keeps reading while the writers work, since a mixed file might exist only for a
    // moment.
    while (running > 0) {
        const std::string now = slurp(path);
        ASSERT_TRUE(now == a || now == b) << now.size() << " bytes";
        ++checked;
        for (pid_t &pid : writers) {
            int status = 0;
            // WNOHANG keeps this from blocking the reads. A finished writer's entry is set to 0,
            // and the test for a positive pid matters because waitpid with 0 would wait for any
            // child of the process group.
            if (pid > 0 && waitpid(pid, &status, WNOHANG) == pid) {
                EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
                pid = 0;
                --running;
            }
        }
    }
    // A single read would have proved nothing about what is visible during the saves.
    EXPECT_GT(checked, 1);
    EXPECT_EQ(listDir(tmp.path()), std::vector<std::string>{"settings.json"});
}

TEST(KeepAside, MovesTheFileAwayWithoutReplacingAnything) {
    TempDir tmp;
    const std::string path = tmp.file("favorites.json");
    putFile(path, "first");
    Result<std::string> one = keepAside(path, "unreadable");
    ASSERT_FALSE(one.err) << one.err.text();
    putFile(path, "second");
    Result<std::string> two = keepAside(path, "unreadable");
    ASSERT_FALSE(two.err) << two.err.text();
    // Both calls will usually fall within one second, so the time alone can't keep the names
    // apart.
    EXPECT_NE(one.value, two.value);
    EXPECT_EQ(one.value.rfind(path + ".unreadable-", 0), 0u) << one.value;
    // "-YYYYMMDD-HHMMSS" after the tag, and "-2" after that for a second file in one second.
    const std::string stamp = one.value.substr(path.size() + std::string(".unreadable-").size());
    // Eight digits, a dash at index 8 and six digits make 15. Only the first name is measured, as
    // the second may carry the extra number.
    ASSERT_EQ(stamp.size(), 15u) << stamp;
    EXPECT_EQ(stamp[8], '-');
    EXPECT_EQ(slurp(one.value), "first");
    EXPECT_EQ(slurp(two.value), "second");
    EXPECT_TRUE(fileMissing(path));

    // With no file there is nothing to keep, which is no error; the empty name tells the caller
    // that nothing was moved.
    Result<std::string> none = keepAside(path, "unreadable");
    EXPECT_FALSE(none.err);
    EXPECT_EQ(none.value, "");

    // Through a link the file it leads to is kept aside; the link stays for the next save.
    ASSERT_EQ(mkdir(tmp.file("real").c_str(), 0755), 0);
    putFile(tmp.file("real/settings.json"), "linked");
    ASSERT_EQ(symlink("real/settings.json", tmp.file("settings.json").c_str()), 0);
    Result<std::string> linked = keepAside(tmp.file("settings.json"), "unreadable");
    ASSERT_FALSE(linked.err) << linked.err.text();
    EXPECT_EQ(linked.value.rfind(tmp.file("real/settings.json.unreadable-"), 0), 0u) << linked.value;
    EXPECT_EQ(slurp(linked.value), "linked");
    struct stat st {};
    EXPECT_EQ(lstat(tmp.file("settings.json").c_str(), &st), 0);
}

TEST(WriteFileAtomic, ReplacesContentsAndLeavesNoTemporaryFile) {
    TempDir tmp;
    std::string path = tmp.file("settings.json");
    // The first text is the longer one, so overwriting in place without truncating would leave its
    // tail behind the second.
    ASSERT_FALSE(writeFileAtomic(path, "first, and longer than the second"));
    ASSERT_FALSE(writeFileAtomic(path, "second"));
    EXPECT_EQ(slurp(path), "second");
    EXPECT_EQ(listDir(tmp.path()), std::vector<std::string>{"settings.json"});
}

TEST(WriteFileAtomic, NewFilesGetTheModeUnderTheUmask) {
    TempDir tmp;
    UmaskGuard mask(022);
    Error e1 = writeFileAtomic(tmp.file("a"), "x", 0644);
    ::umask(077); // the guard restores the mask the test started with
    // This save must follow the mask in force now: 0644 without the bits of 077 is 0600, whereas
    // 022 took nothing away from 0644.
    Error e2 = writeFileAtomic(tmp.file("b"), "x", 0644);
    ASSERT_FALSE(e1);
    ASSERT_FALSE(e2);
    struct stat st {};
    ASSERT_EQ(stat(tmp.file("a").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    ASSERT_EQ(stat(tmp.file("b").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

TEST(WriteFileAtomic, OldFileSurvivesAFailedWrite) {
    // A file size limit makes the write fail part-way, as a full disk would.
    TempDir tmp;
    std::string path = tmp.file("favorites.json");
    putFile(path, R"(["old"])");
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets the
    // write fail with an error that can be examined.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Only the soft limit is lowered, because an unprivileged process could not raise the hard one
    // again.
    small.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Error e = writeFileAtomic(path, std::string(100, 'n'));
    // Limit and handler are restored before the first assertion after the save: an ASSERT that
    // fails returns at once, and the limit would then cut off later files, including redirected
    // test output.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    ASSERT_TRUE(e);
    EXPECT_EQ(e.text(), "write " + path + ": file too large");
    EXPECT_EQ(slurp(path), R"(["old"])");
    EXPECT_EQ(listDir(tmp.path()), std::vector<std::string>{"favorites.json"});
}

TEST(WriteFileAtomic, FailuresLeaveTheTargetAlone) {
    TempDir tmp;
    ASSERT_EQ(mkdir(tmp.file("dir").c_str(), 0755), 0);
    putFile(tmp.file("dir/inside"), "x");
    // The target is a directory with something in it. Whichever step refuses, its contents must
    // survive and no temporary may remain beside it.
    Error e = writeFileAtomic(tmp.file("dir"), "data");
    EXPECT_TRUE(e);
    EXPECT_EQ(slurp(tmp.file("dir/inside")), "x");
    EXPECT_EQ(listDir(tmp.path()), std::vector<std::string>{"dir"});

    EXPECT_EQ(writeFileAtomic("", "x").text(), "open : no such file or directory");
    e = writeFileAtomic(tmp.file("nodir/f"), "x");
    EXPECT_EQ(e.text(), "open " + tmp.file("nodir/f") + ": no such file or directory");
}

TEST(WriteFileAtomic, WritesThroughSymbolicLinks) {
    TempDir tmp;
    ASSERT_EQ(mkdir(tmp.file("real").c_str(), 0755), 0);
    ASSERT_EQ(mkdir(tmp.file("conf").c_str(), 0755), 0);
    putFile(tmp.file("real/settings.json"), "old");
    // A relative link, and a link to that link.
    ASSERT_EQ(symlink("../real/settings.json", tmp.file("conf/settings.json").c_str()), 0);
    ASSERT_EQ(symlink("conf/settings.json", tmp.file("chain").c_str()), 0);

    ASSERT_FALSE(writeFileAtomic(tmp.file("conf/settings.json"), "new"));
    struct stat st {};
    ASSERT_EQ(lstat(tmp.file("conf/settings.json").c_str(), &st), 0);
    // Renaming onto the link's own name would have replaced the link with a plain file and left
    // the real one old.
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(slurp(tmp.file("real/settings.json")), "new");

    ASSERT_FALSE(writeFileAtomic(tmp.file("chain"), "newer"));
    ASSERT_EQ(lstat(tmp.file("chain").c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(slurp(tmp.file("real/settings.json")), "newer");
    EXPECT_EQ(listDir(tmp.file("real")), std::vector<std::string>{"settings.json"});

    // A dangling link gets its file created.
    ASSERT_EQ(symlink("real/created", tmp.file("dangling").c_str()), 0);
    ASSERT_FALSE(writeFileAtomic(tmp.file("dangling"), "made"));
    EXPECT_EQ(slurp(tmp.file("real/created")), "made");

    // This link leads to itself and so has no file at its end. The save must give up with an error
    // and not follow it for ever.
    ASSERT_EQ(symlink("loop", tmp.file("loop").c_str()), 0);
    EXPECT_TRUE(writeFileAtomic(tmp.file("loop"), "x"));
}

TEST(MakeDirs, CreatesParentsWithTheMode) {
    TempDir tmp;
    UmaskGuard mask(022);
    Error e = makeDirs(tmp.file("a/b/c"), 0700);
    ASSERT_FALSE(e) << e.text();
    struct stat st {};
    // The parents made on the way get the requested mode as well, not just the last directory.
    for (const char *d : {"a", "a/b", "a/b/c"}) {
        ASSERT_EQ(stat(tmp.file(d).c_str(), &st), 0) << d;
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u) << d;
    }
    EXPECT_FALSE(makeDirs(tmp.file("a/b"), 0755)); // existing is fine
    EXPECT_FALSE(makeDirs(".", 0755));
    putFile(tmp.file("file"), "x");
    // An existing path is accepted only when it is a directory; a plain file there is a failure.
    EXPECT_EQ(makeDirs(tmp.file("file"), 0755).text(), "mkdir " + tmp.file("file") + ": not a directory");
    EXPECT_TRUE(makeDirs(tmp.file("file/sub"), 0755));
}

TEST(TempDirs, MadeUnderTmpdirAndRemovedWhole) {
    TempDir outer;
    EnvGuard env("TMPDIR", outer.path());
    Result<std::string> a = makeTempDir("zv-tmp-a");
    Result<std::string> b = makeTempDir("zv-tmp-a");
    ASSERT_FALSE(a.err);
    ASSERT_FALSE(b.err);
    EXPECT_NE(a.value, b.value);
    EXPECT_EQ(a.value.rfind(outer.path() + "/zv-tmp-a", 0), 0u) << a.value;

    ASSERT_FALSE(makeDirs(a.value + "/x/y", 0755));
    putFile(a.value + "/x/y/f", "1");
    putFile(a.value + "/g", "2");
    // The link leads to the directory that holds both a and b, so a removal that followed it would
    // take b along.
    ASSERT_EQ(symlink(outer.path().c_str(), (a.value + "/link").c_str()), 0);
    EXPECT_FALSE(removeAll(a.value));
    // Removing what is already gone counts as success, so a cleanup may run twice.
    EXPECT_FALSE(removeAll(a.value)); // already gone
    struct stat st {};
    EXPECT_NE(stat(a.value.c_str(), &st), 0);
    EXPECT_EQ(stat(b.value.c_str(), &st), 0); // the link was not followed
    EXPECT_FALSE(removeAll(b.value));
}

TEST(TempDirs, FallBackToTmp) {
    EnvGuard env("TMPDIR", std::nullopt);
    Result<std::string> a = makeTempDir("zv-tmp-b");
    ASSERT_FALSE(a.err);
    EXPECT_EQ(a.value.rfind("/tmp/zv-tmp-b", 0), 0u);
    EXPECT_FALSE(removeAll(a.value));

    // A TMPDIR that is set but unusable is an error, with no falling back to /tmp; only an unset
    // one does that. This second guard is destroyed before the first, so the changes are undone in
    // reverse order.
    EnvGuard bad("TMPDIR", "/nonexistent-zv-dir");
    EXPECT_TRUE(makeTempDir("zv-tmp-b").err);
}

} // namespace
