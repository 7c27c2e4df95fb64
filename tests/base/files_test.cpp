#include "base/files.h"
#include "base/test_env.h"

#include <gtest/gtest.h>

#include <csignal>
#include <dirent.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::vector<std::string> listDir(const std::string &dir) {
    std::vector<std::string> names;
    DIR *d = opendir(dir.c_str());
    if (!d) return names;
    while (dirent *e = readdir(d))
        if (std::string(e->d_name) != "." && std::string(e->d_name) != "..") names.push_back(e->d_name);
    closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

TEST(Paths, CleanJoinAndDir) {
    struct Case {
        std::string in, want;
    };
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
    big[123456] = '\0';
    putFile(tmp.file("big"), big);
    Result<std::string> r = readFile(tmp.file("big"));
    EXPECT_FALSE(r.err);
    EXPECT_EQ(r.value, big);

    r = readFile(tmp.file("missing"));
    EXPECT_EQ(r.err.text(), "open " + tmp.file("missing") + ": no such file or directory");
    r = readFile(tmp.path());
    EXPECT_TRUE(r.err);
    EXPECT_EQ(r.err.text(), "read " + tmp.path() + ": is a directory");
}

TEST(WriteFileAtomic, ReplacesContentsAndLeavesNoTemporaryFile) {
    TempDir tmp;
    std::string path = tmp.file("settings.json");
    ASSERT_FALSE(writeFileAtomic(path, "first, and longer than the second"));
    ASSERT_FALSE(writeFileAtomic(path, "second"));
    EXPECT_EQ(slurp(path), "second");
    EXPECT_EQ(listDir(tmp.path()), std::vector<std::string>{"settings.json"});
}

TEST(WriteFileAtomic, NewFilesGetTheModeUnderTheUmask) {
    TempDir tmp;
    mode_t old = umask(022);
    Error e1 = writeFileAtomic(tmp.file("a"), "x", 0644);
    umask(077);
    Error e2 = writeFileAtomic(tmp.file("b"), "x", 0644);
    umask(old);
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
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    small.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Error e = writeFileAtomic(path, std::string(100, 'n'));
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

    ASSERT_EQ(symlink("loop", tmp.file("loop").c_str()), 0);
    EXPECT_TRUE(writeFileAtomic(tmp.file("loop"), "x"));
}

TEST(MakeDirs, CreatesParentsWithTheMode) {
    TempDir tmp;
    mode_t old = umask(022);
    Error e = makeDirs(tmp.file("a/b/c"), 0700);
    umask(old);
    ASSERT_FALSE(e) << e.text();
    struct stat st {};
    for (const char *d : {"a", "a/b", "a/b/c"}) {
        ASSERT_EQ(stat(tmp.file(d).c_str(), &st), 0) << d;
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        EXPECT_EQ(st.st_mode & 0777, 0700u) << d;
    }
    EXPECT_FALSE(makeDirs(tmp.file("a/b"), 0755)); // existing is fine
    EXPECT_FALSE(makeDirs(".", 0755));
    putFile(tmp.file("file"), "x");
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
    ASSERT_EQ(symlink(outer.path().c_str(), (a.value + "/link").c_str()), 0);
    EXPECT_FALSE(removeAll(a.value));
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

    EnvGuard bad("TMPDIR", "/nonexistent-zv-dir");
    EXPECT_TRUE(makeTempDir("zv-tmp-b").err);
}

} // namespace
