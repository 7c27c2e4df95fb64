// The directories the environment names: a relative one is ignored, and said so.
#include "base/runtime_dir.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

namespace {

// The wanted messages are compared in order, config, state, runtime, then tmpdir, whatever mix of
// them is relative. An unset variable and an empty one are both passed over silently.
TEST(IgnoredEnvironment, NamesEachRelativeDirectoryVariable) {
    struct Case {
        std::optional<std::string> config, state, runtime, tmpdir;
        std::vector<std::string> want;
    } cases[] = {
        {"/home/u/.config", "/home/u/.local/state", "/run/user/1000", "/tmp", {}},
        {std::nullopt, "", std::nullopt, std::nullopt, {}},
        {"cfg",
         std::nullopt,
         std::nullopt,
         "tmp",
         {R"($XDG_CONFIG_HOME is not an absolute path ("cfg"); ignored)",
          R"($TMPDIR is not an absolute path ("tmp"); ignored)"}},
        {std::nullopt,
         "./state",
         "run/user",
         std::nullopt,
         {R"($XDG_STATE_HOME is not an absolute path ("./state"); ignored)",
          R"($XDG_RUNTIME_DIR is not an absolute path ("run/user"); ignored)"}},
    };
    for (const Case &c : cases) {
        // The guards need names: an unnamed one would be destroyed at once, before the checks
        // below.
        EnvGuard a("XDG_CONFIG_HOME", c.config), b("XDG_STATE_HOME", c.state),
            r("XDG_RUNTIME_DIR", c.runtime), t("TMPDIR", c.tmpdir);
        EXPECT_EQ(ignoredEnvironment(), c.want) << c.config.value_or("(unset)");
        // Testing c.config first keeps the unset case from dereferencing an empty optional. For
        // "cfg" the lookup gives null, as if the variable were not there.
        EXPECT_EQ(absoluteEnv("XDG_CONFIG_HOME") != nullptr, c.config && c.config->starts_with("/"));
    }
}

// Every candidate taken by someone else: an error that names the first, never a directory
// another user controls.
TEST(FindRuntimeDir, WhenEveryNameIsTakenSaysWhy) {
    TempDir tmp;
    // With the other variables given no value, TMPDIR steers the search into the test's own
    // directory.
    EnvGuard x("XDG_RUNTIME_DIR", nullptr), s("XDG_STATE_HOME", nullptr), h("HOME", nullptr),
        t("TMPDIR", tmp.path());
    const std::string first = tmp.file("zelvorn-picker-" + std::to_string(::getuid()));
    // Plain files occupy the names where a directory is needed: the bare name and the suffixes -2
    // to -9, nine in all, which is the number of skipped entries expected below.
    putFile(first, "");
    for (int n = 2; n <= 9; ++n)
        putFile(first + "-" + std::to_string(n), "");
    RuntimeDir found = findRuntimeDir();
    EXPECT_EQ(found.path, "");
    EXPECT_EQ(found.skipped.size(), 9u);
    // Nine candidates fail, but the error speaks of the first one, without a suffix, and the path
    // stays empty.
    EXPECT_EQ(found.err.text(), first + ": is not a directory");
    EXPECT_TRUE(found.err.is(ErrorKind::unusableSocketDir));
}

} // namespace
