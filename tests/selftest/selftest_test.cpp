/*
 * Runs the self-test end to end and checks the one-line JSON report, the error text and the files
 * left on disk. Reports go through expectReport, which matches the whole line against a pattern
 * and then compares its numbers with a catalogue loaded separately. Most surroundings are set
 * through the environment: TMPDIR decides where the scratch files go, so a test can look for
 * leftovers there or make the checks fail by naming a directory that does not exist. The later
 * tests call the favourites and settings checks directly, the former on small catalogues built by
 * fixture.
 */
#include "selftest/selftest.h"

#include "data/catalogue.h"
#include "data/search.h"
#include "support/fixtures.h"
#include "window/bridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include <glib.h>

namespace {

// The text after the last line feed is added even when empty: "a\nb" gives two elements, "a\n"
// gives "a" and "", and an empty text gives one empty element.
std::vector<std::string> lines(const std::string &text) {
    std::vector<std::string> out;
    size_t at = 0;
    for (size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1)
        out.push_back(text.substr(at, nl - at));
    out.push_back(text.substr(at));
    return out;
}

// A load error is recorded but does not stop the test, so the caller has to check the pointer
// before using it.
IndexPtr builtin() {
    Result<IndexPtr> r = builtinIndex();
    EXPECT_FALSE(r.err) << r.err.text();
    return r.value;
}

// The palettes of the two test accents never depend on the catalogue.
const char *const palettesJson =
    R"("palettes":{"#3fa9f5":{"colors":{"accent":"#3fa9f5","accent_dim":"#1c4c6e","bg":"#070b0d","hover":"#11222d",)"
    R"("panel":"#0c1317","secondary":"#80c6f9","selected":"#163143","text":"#e2f2fe"},)"
    R"("contrast":{"accent/panel":7.32,"secondary/panel":10.14,"text/bg":17.28,"text/panel":16.38},)"
    R"("floors":{"accent/panel":4.5,"secondary/panel":4.5,"text/bg":7,"text/panel":7},"ok":true},)"
    R"("#ff6fae":{"colors":{"accent":"#ff6fae","accent_dim":"#73324e","bg":"#0d070a","hover":"#2f1621",)"
    R"("panel":"#180c11","secondary":"#ffa0ca","selected":"#462030","text":"#ffe9f3"},)"
    R"("contrast":{"accent/panel":7.4,"secondary/panel":10.13,"text/bg":17.3,"text/panel":16.55},)"
    R"("floors":{"accent/panel":4.5,"secondary/panel":4.5,"text/bg":7,"text/panel":7},"ok":true}})";

// Checks the whole line against the layout of the report and the catalogue it ran on.
void expectReport(const std::string &report, bool favouritesOk, bool settingsOk) {
    // This must come first, since back() on an empty string is undefined. A failed ASSERT leaves
    // only this function; the calling test goes on.
    ASSERT_FALSE(report.empty());
    EXPECT_EQ(report.back(), '\n');
    EXPECT_EQ(std::count(report.begin(), report.end(), '\n'), 1);
    // With a start position of 0, rfind can match only at the beginning of the report.
    EXPECT_EQ(report.rfind("{\"version\":\"" ZV_VERSION "\",\"total\":", 0), 0u) << report;

    // Each use of this piece adds two capture groups, matches and then shown. The group numbers
    // read below depend on that.
    const std::string q = R"(\{"matches":(\d+),"shown":(\d+)\})";
    const std::string fav = favouritesOk
                                ? R"("favorites":\{"count":2,"pinned_ok":true,"roundtrip_ok":true\})"
                                : R"("favorites":\{"count":0,"pinned_ok":false,"roundtrip_ok":false\})";
    std::string palettes;
    // Puts a backslash before each regex metacharacter so the palettes match literally: 7.32
    // becomes 7\.32, and the braces do not turn into repeat counts.
    for (const char *c = palettesJson; *c; c++) {
        if (std::string("{}[]().*+?^$|\\").find(*c) != std::string::npos) palettes += '\\';
        palettes += *c;
    }
    // The version is spelled out here while the prefix check above takes ZV_VERSION, so a new
    // version has to be entered in this pattern too. Groups 1 and 2 are the total and the
    // categories, 3 to 16 the seven queries, and 17 the compiled flag; a group added before any of
    // these shifts the rest.
    const std::regex layout(R"(\{"version":"1\.0\.1","total":(\d+),"categories":(\d+),"queries":\{)"
                            R"("":)" +
                            q + R"(,"cat":)" + q + R"(,"creepy smile":)" + q + R"(,"e":)" + q + R"(,"gf":)" +
                            q + R"(,"sad":)" + q + R"(,"shrug":)" + q + R"(\},)" + fav + "," + palettes +
                            R"(,"tray_icon_ok":true,"settings_ok":)" + (settingsOk ? "true" : "false") +
                            R"(,"layer_shell":\{"compiled":(true|false),"runtime":null\}\}\n)");
    std::smatch m;
    ASSERT_TRUE(std::regex_match(report, m, layout)) << report;

    IndexPtr idx = builtin();
    ASSERT_TRUE(idx);
    EXPECT_EQ(std::stoul(m[1]), idx->Entries.size());
    EXPECT_EQ(std::stoul(m[2]), idx->Cats.size());
    const char *queries[] = {"", "cat", "creepy smile", "e", "gf", "sad", "shrug"};
    // Query i has its matches in group 3 + 2i and its shown count in the next one: "cat", at i =
    // 1, uses 5 and 6, and "shrug", at i = 6, uses 15 and 16. The list must keep the order of the
    // pattern.
    for (int i = 0; i < 7; i++) {
        size_t matches = std::stoul(m[3 + 2 * i]), shown = std::stoul(m[4 + 2 * i]);
        EXPECT_EQ(matches, Filter(*idx, queries[i], "").size()) << queries[i];
        // At most 600 faces are shown: 1000 matches would give 600, while 40 give 40.
        EXPECT_EQ(shown, std::min<size_t>(matches, 600)) << queries[i];
    }
    EXPECT_EQ(m[17].str(), zv_layer_compiled() ? "true" : "false");
}

// Members are built in order, so the umask is set before the directory is made. The fixed mask
// keeps the file mode checked below from depending on the shell that starts the tests.
class Selftest : public ::testing::Test {
  protected:
    UmaskGuard mask{022};
    TempDir dir;
};

TEST_F(Selftest, BuiltinCatalogueWritesACompleteReport) {
    const std::string scratch = dir.file("tmp"), out = dir.file("report.json");
    ASSERT_EQ(::mkdir(scratch.c_str(), 0700), 0);
    // Points temporary files at an empty directory of the test's own, so anything the checks leave
    // behind shows up in the listing at the end.
    EnvGuard tmp("TMPDIR", scratch);

    Error err = runSelftest(out);
    EXPECT_FALSE(err) << err.text();
    expectReport(slurp(out), true, true);
    struct stat st {};
    ASSERT_EQ(::stat(out.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    // The favourites and settings checks cleaned up after themselves.
    EXPECT_TRUE(listDir(scratch).empty()) << *listDir(scratch).begin();
}

TEST_F(Selftest, EmptyOutPathWritesToStandardOutput) {
    const std::string out = dir.file("report.json");
    // The report in the file is what the printed one is compared with, so two runs must agree byte
    // for byte; a time or a random name in the report would break this.
    ASSERT_FALSE(runSelftest(out));
    ::testing::internal::CaptureStdout();
    Error err = runSelftest("");
    std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(err) << err.text();
    EXPECT_EQ(printed, slurp(out));
}

TEST_F(Selftest, ExistingReportIsReplacedWhole) {
    const std::string out = dir.file("report.json");
    // The old content, 20001 bytes, is much longer than a report. If it were not dropped, its tail
    // would follow the new line and the whole-line match would fail.
    putFile(out, std::string(20000, 'x') + "\n");
    ASSERT_FALSE(runSelftest(out));
    expectReport(slurp(out), true, true);
}

TEST_F(Selftest, LeavesTheUsersFilesAlone) {
    const std::string config = dir.file("config"), home = dir.file("home"), app = config + "/zelvorn-picker";
    ASSERT_FALSE(makeDirs(app, 0755));
    ASSERT_FALSE(makeDirs(home, 0755));
    const std::string favs = "[\"(¬‿¬)\"]", settings = "{\n  \"accent\": \"#000000\"\n}\n";
    // A one-face catalogue of the user's own: the self-test must use the built-in one instead.
    const std::string catalogue = R"([{"t":"only","c":"x","g":["x"],"l":["X"]}])";
    putFile(app + "/favorites.json", favs);
    putFile(app + "/settings.json", settings);
    putFile(app + "/zelvorn.json", catalogue);
    // Both variables lead into the test's directory, so a stray write by way of either one is seen
    // by the checks below.
    EnvGuard xdg("XDG_CONFIG_HOME", config), h("HOME", home);

    const std::string out = dir.file("report.json");
    Error err = runSelftest(out);
    EXPECT_FALSE(err) << err.text();
    // The total is compared with the built-in catalogue, so a run on the user's file, with its
    // single face, would fail here.
    expectReport(slurp(out), true, true);
    EXPECT_EQ(slurp(app + "/favorites.json"), favs);
    EXPECT_EQ(slurp(app + "/settings.json"), settings);
    EXPECT_EQ(slurp(app + "/zelvorn.json"), catalogue);
    // Comparing the full list also catches a new file, such as a temporary one left beside the
    // settings.
    EXPECT_EQ(listDir(app), (std::vector<std::string>{"favorites.json", "settings.json", "zelvorn.json"}));
    EXPECT_TRUE(listDir(home).empty());
}

// The two paths fail at different steps: the first cannot be opened because its directory is
// missing, while /dev/full opens and then refuses the data.
TEST_F(Selftest, UnwritableReportIsTheLastFailure) {
    struct Case {
        std::string out, error;
    } cases[] = {
        {dir.file("missing/report.json"),
         "open " + dir.file("missing/report.json") + ": no such file or directory"},
        {"/dev/full", "write /dev/full: no space left on device"},
    };
    for (const auto &c : cases) {
        Error err = runSelftest(c.out);
        ASSERT_TRUE(err) << c.out;
        // With the built-in catalogue every check passes, so the write error stands alone.
        EXPECT_EQ(err.text(), c.error);
    }
    // Also shows that the missing parent directory was not created on the way.
    EXPECT_TRUE(listDir(dir.path()).empty());
}

TEST_F(Selftest, ClosedStandardOutputIsAFailure) {
    // Output still buffered has to go out before the descriptor is closed, or it would be lost.
    std::fflush(stdout);
    // The copy lets standard output be restored before the assertions, so that a failure message
    // can still be printed.
    int saved = ::dup(STDOUT_FILENO);
    ASSERT_GE(saved, 0);
    ::close(STDOUT_FILENO);
    Error err = runSelftest("");
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    ASSERT_TRUE(err);
    EXPECT_EQ(err.text(), "write /dev/stdout: bad file descriptor");
}

TEST_F(Selftest, FailedChecksAreListedInOrderAndTheReportIsStillWritten) {
    // Without a usable temporary directory the favourites and settings checks fail.
    const std::string gone = dir.file("no-such-dir"), out = dir.file("report.json");
    EnvGuard tmp("TMPDIR", gone);
    Error err = runSelftest(out);
    ASSERT_TRUE(err);
    std::vector<std::string> got = lines(err.text());
    // One line per failed check, with no line feed at the end: that would make lines return a
    // third, empty element.
    ASSERT_EQ(got.size(), 2u) << err.text();
    // The directory name goes on after zel-fav in a way the test cannot predict, so the start and
    // the reason are checked apart.
    EXPECT_EQ(got[0].rfind("mkdirtemp " + gone + "/zel-fav", 0), 0u) << got[0];
    EXPECT_NE(got[0].find(": no such file or directory"), std::string::npos) << got[0];
    EXPECT_EQ(got[1], "settings save/reload mismatch");
    expectReport(slurp(out), false, false);
}

// Builds a catalogue in the order given, repeats included, and loads it through loadIndex.
// Categories alternate by position between cat0 and cat1.
IndexPtr fixture(const std::vector<std::string> &faces) {
    std::string json = "[";
    for (size_t i = 0; i < faces.size(); i++) {
        if (i) json += ',';
        // Escape only what the fixtures use.
        std::string t;
        for (char c : faces[i]) {
            if (c == '"' || c == '\\') t += '\\';
            t += c;
        }
        json += R"({"t":")" + t + R"(","c":"cat)" + std::to_string(i % 2) + R"(","g":["w"],"l":["L"]})";
    }
    json += "]";
    Result<IndexPtr> r = loadIndex(json);
    EXPECT_FALSE(r.err) << r.err.text();
    return r.value;
}

// Unique means occurring exactly once. In "repeats in between" A, B and C all recur, which leaves
// D and E; in "repeated last face" the two are B and C.
TEST(SelftestFavorites, PicksTheLastTwoUniqueFaces) {
    TempDir scratch;
    EnvGuard tmp("TMPDIR", scratch.path());
    struct Case {
        const char *name;
        std::vector<std::string> faces;
    } cases[] = {
        {"all unique", {"A", "B", "C", "D"}},
        // A repeated face must be skipped: taking it would pin three entries, not two.
        {"repeated last face", {"A", "B", "C", "D", "D"}},
        {"repeats in between", {"A", "B", "A", "D", "C", "C", "B", "E", "C"}},
        {"escaped on save", {"x", "<a&b>", "\"q\"\\", "line\u2028sep", "two"}},
        {"exactly two", {"(¬‿¬)", "(◕‿◕)"}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        IndexPtr idx = fixture(c.faces);
        ASSERT_TRUE(idx);
        Result<FavReport> r = selftestFavorites(*idx);
        EXPECT_FALSE(r.err) << r.err.text();
        EXPECT_EQ(r.value.count, 2);
        EXPECT_TRUE(r.value.pinned_ok);
        EXPECT_TRUE(r.value.roundtrip_ok);
        EXPECT_TRUE(listDir(scratch.path()).empty());
    }
}

// Each catalogue has fewer than two faces that occur once: A alone, then only C, then none. The
// error must come with a zeroed report.
TEST(SelftestFavorites, NotEnoughUniqueFaces) {
    TempDir scratch;
    EnvGuard tmp("TMPDIR", scratch.path());
    const std::vector<std::vector<std::string>> catalogues = {
        {"A"},
        {"A", "A", "B", "B", "C"},
        {"A", "B", "A", "B"},
    };
    for (const auto &faces : catalogues) {
        IndexPtr idx = fixture(faces);
        ASSERT_TRUE(idx);
        Result<FavReport> r = selftestFavorites(*idx);
        ASSERT_TRUE(r.err) << faces.size();
        EXPECT_EQ(r.err.text(), "favorites: not enough unique faces");
        EXPECT_EQ(r.value.count, 0);
        EXPECT_FALSE(r.value.pinned_ok);
        EXPECT_FALSE(r.value.roundtrip_ok);
        EXPECT_TRUE(listDir(scratch.path()).empty());
    }
}

TEST(SelftestFavorites, NoTemporaryDirectory) {
    TempDir scratch;
    const std::string gone = scratch.file("gone");
    EnvGuard tmp("TMPDIR", gone);
    // The pointer returned by fixture is a temporary that lasts until the end of this statement,
    // which covers the call.
    Result<FavReport> r = selftestFavorites(*fixture({"A", "B", "C"}));
    ASSERT_TRUE(r.err);
    EXPECT_NE(r.err.text().find(gone + "/zel-fav"), std::string::npos) << r.err.text();
    EXPECT_EQ(r.value.count, 0);
    EXPECT_FALSE(r.value.pinned_ok);
    EXPECT_FALSE(r.value.roundtrip_ok);
}

// The inner block ends the first guard before TMPDIR is set again, so the two settings do not
// overlap. The second run has no directory to work in and must return false.
TEST(SelftestSettings, PassesAndCleansUp) {
    TempDir scratch;
    {
        EnvGuard tmp("TMPDIR", scratch.path());
        EXPECT_TRUE(selftestSettings());
        EXPECT_TRUE(listDir(scratch.path()).empty());
    }
    EnvGuard tmp("TMPDIR", scratch.file("gone"));
    EXPECT_FALSE(selftestSettings());
}

} // namespace
