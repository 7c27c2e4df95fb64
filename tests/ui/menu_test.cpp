// The tray menu's reload and the settings pane's save, driven headless.
#include "controller_fixture.h"

#include "data/recent.h"
#include "settings/settings.h"
#include "theme/palette.h"
#include "ui/app.h"
#include "ui/menu.h"
#include "ui/notice.h"
#include "ui/pick.h"
#include "ui/results.h"
#include "window/bridge_test.h"

#include <cstdlib>
#include <fstream>
#include <memory>

using namespace zvtest;
namespace fs = std::filesystem;

namespace {

// Releases the message text with free rather than delete. unique_ptr skips its deleter when it
// holds null, so a save that returns no message needs no special case.
struct Freed {
    void operator()(char *p) const { std::free(p); }
};
using Message = std::unique_ptr<char, Freed>;

} // namespace

class Menu : public ControllerTest {
  protected:
    // The base set-up goes first because the paths here hang off dir_. Pointing XDG_RUNTIME_DIR at
    // dir_/run keeps the heart icon that a save writes inside the test's own directory, where a
    // test can look for it. The chips and the first page are then built, so each test starts from
    // a filled panel.
    void SetUp() override {
        ControllerTest::SetUp();
        fs::create_directories(dir_ / "run");
        runtime_ = std::make_unique<EnvGuard>("XDG_RUNTIME_DIR", (dir_ / "run").string());
        rebuildChips();
        refilter(kFirstPage, 0);
    }
    // Undoes SetUp in reverse. As a member, the guard would otherwise last until the fixture's
    // destructor, after the base tear-down has run.
    void TearDown() override {
        runtime_.reset();
        ControllerTest::TearDown();
    }
    fs::path configFile(const char *name) const { return dir_ / "zelvorn-picker" / name; }
    void writeCatalogue(const std::string &json) { writeCatalogueFile(dir_.string(), json); }

    // Held by pointer so that it can be made inside SetUp, once dir_ is usable, and ended at a
    // chosen point in TearDown.
    std::unique_ptr<EnvGuard> runtime_;
};

TEST_F(Menu, ReloadAddsTheNewCategoryAndKeepsQueryAndFavouritesChip) {
    goSearch("quokka");
    goChip(4);
    goChip(0);
    // Inserting at position 1 puts the entry just after the opening bracket, and its trailing
    // comma joins it to the rest: 20 + 1 = 21 entries. Its category is new, which makes seven.
    writeCatalogue(catalogueJson(20).insert(1, R"j({"t":"(=^.^=)","c":"zoo","g":["quokka"],"l":[]},)j"));

    testing::internal::CaptureStderr();
    goMenu(zv_menu_reload);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "zelvorn-picker: reloaded 21 zelvorn in 7 categories\n");
    EXPECT_EQ(ctl.idx->Entries.size(), 21u);
    EXPECT_EQ(ctl.activeCat, -1);
    EXPECT_EQ(ctl.query, "quokka");
    EXPECT_TRUE(ctl.favOnly);
    // Two chips come before the categories, so 7 + 2 = 9. The new category is expected last, at
    // index 8, although its entry stands first in the file. The assertion stops the test before a
    // missing chip is read.
    ASSERT_EQ(zv_chip_count(), 9);
    EXPECT_EQ(zv_chip_shown(8).label, std::string("zoo 1"));
    for (int i = 1; i < zv_chip_count(); ++i)
        EXPECT_EQ(zv_chip_shown(i).on, 0) << i;
    EXPECT_EQ(zv_chip_shown(0).on, 1);
    EXPECT_EQ(countText(), "0 matches · showing 0"); // favourites only, and there are none
}

TEST_F(Menu, FailedReloadKeepsEverything) {
    goChip(4);
    const IndexPtr before = ctl.idx;
    // Three ways to fail: valid JSON with no entries, JSON cut off midway, and valid JSON that is
    // not an array.
    for (const char *bad : {"[]", "{\"t\":", "null"}) {
        writeCatalogue(bad);
        testing::internal::CaptureStderr();
        goMenu(zv_menu_reload);
        const std::string err = testing::internal::GetCapturedStderr();
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test; the reason that follows the path is left open.
        EXPECT_EQ(err.rfind("zelvorn-picker: reload failed: " + configFile("zelvorn.json").string(), 0), 0u)
            << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        // The same line waits in the footer for the next time the panel opens.
        ASSERT_NE(zv_notice_shown(), nullptr) << bad;
        // The notice is the stderr line without its program prefix and its newline.
        EXPECT_EQ("zelvorn-picker: " + std::string(zv_notice_shown()) + "\n", err);
        EXPECT_EQ(ctl.idx, before) << bad;
        EXPECT_EQ(ctl.activeCat, 2) << bad;
        EXPECT_EQ(zv_chip_count(), 8) << bad;
        EXPECT_EQ(zv_tile_count(), 206) << bad;
    }
}

TEST_F(Menu, ReloadOfAMendedFileClearsTheCatalogueNoticeOnly) {
    // The first round leaves the catalogue's own notice standing, and the good reload must clear
    // it. In the second round a paste notice has taken its place, and the same reload must leave
    // that alone.
    for (const char *other : {"", "could not paste: xdotool is missing"}) {
        writeCatalogue("[{\"t\": 5}]");
        testing::internal::CaptureStderr();
        goMenu(zv_menu_reload);
        if (*other) showNotice(other);
        writeCatalogue(catalogueJson(20));
        goMenu(zv_menu_reload);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(ctl.idx->Entries.size(), 20u);
        EXPECT_EQ(currentNotice(), other);
        // With no notice the bridge may give null, which is mapped to an empty string because
        // building a std::string from null is undefined.
        EXPECT_EQ(std::string(zv_notice_shown() ? zv_notice_shown() : ""), other);
        // The notice outlives a round of the loop, so it is cleared before the next one or the
        // test's end.
        clearNotice();
    }
}

TEST_F(Menu, UnknownCodesDoNothing) {
    for (int code : {0, 5, -1, 99})
        goMenu(code);
    EXPECT_EQ(zv_tile_count(), 600);
    EXPECT_EQ(zv_settings_shown().open, 0);
}

TEST_F(Menu, SettingsOpenWithTheGivenAccentAndTheSavedSwitches) {
    ctl.settings.PasteAfterPick = false;
    ctl.settings.ShowTags = true;
    ctl.settings.AlwaysOnTop = false;
    openSettings("#12ab34");
    EXPECT_EQ(zv_settings_shown().open, 1);
    EXPECT_STREQ(zv_settings_shown().accent, "#12ab34");
    EXPECT_EQ(zv_settings_shown().paste, 0);
    EXPECT_EQ(zv_settings_shown().on_top, 0);
    EXPECT_EQ(zv_settings_shown().show_tags, 1);
}

TEST_F(Menu, SaveNormalisesTheAccentWritesThenApplies) {
    struct Case {
        const char *typed, *stored;
    } cases[] = {{"  #FF6FAE ", "#ff6fae"}, {"ff6fae", "#ff6fae"}, {"#7Bd88F", "#7bd88f"}};
    for (const Case &c : cases) {
        // The first number is paste-after-pick and the last is remembering recent picks. Null
        // means the save went through; otherwise the text returned is owned here. In the first
        // case the spaces go and the letters are lowered; in the second the missing # is added.
        Message msg(goSaveSettings({c.typed, 1, 0, 0, 1}));
        ASSERT_EQ(msg, nullptr) << msg.get();
        EXPECT_EQ(ctl.settings.Accent, c.stored);
        // Reading the file back checks what reached the disk, apart from the settings held in
        // memory.
        Settings saved = loadSettings(settingsPath());
        EXPECT_EQ(saved.Accent, c.stored);
        EXPECT_TRUE(saved.PasteAfterPick);
        EXPECT_FALSE(saved.AlwaysOnTop);
        EXPECT_FALSE(saved.ShowTags);
        // The window paints with the new accent.
        const Colour accent = parseHex(c.stored).value;
        // The two outer colour bytes are compared one by one, so swapping red and blue would show;
        // the masks drop any bits above them.
        EXPECT_EQ((zv_accent_shown() >> 16) & 0xff, (accent >> 16) & 0xff) << c.typed;
        EXPECT_EQ(zv_accent_shown() & 0xff, accent & 0xff) << c.typed;
    }
    // Show-tags off empties every second line at once, with the first page handed over afresh.
    EXPECT_EQ(zv_tile_count(), 600);
    for (int i = 0; i < zv_tile_count(); ++i)
        ASSERT_STREQ(zv_tile_shown(i).tags, "") << i;
    // The icon's name carries the accent without its #, here that of the last case saved.
    EXPECT_TRUE(fs::exists(dir_ / "run" / "zelvorn-picker" / "heart-7bd88f.png"));
}

TEST_F(Menu, InvalidAccentIsReturnedAndNothingIsSaved) {
    const Settings before = ctl.settings;
    // Too few digits, a letter outside hex, nothing at all, and one digit too many.
    for (const char *typed : {"fff", "#12345g", "", "#1234567"}) {
        Message msg(goSaveSettings({typed, 0, 0, 0, 1}));
        ASSERT_NE(msg, nullptr) << typed;
        EXPECT_EQ(std::string(msg.get()), parseHex(typed).err.text()) << typed;
        EXPECT_EQ(ctl.settings.Accent, before.Accent);
        EXPECT_EQ(ctl.settings.ShowTags, before.ShowTags);
    }
    EXPECT_FALSE(fs::exists(configFile("settings.json")));
    // The refused request had show-tags off, so tags still on the first tile show that the switch
    // was not applied.
    EXPECT_STRNE(zv_tile_shown(0).tags, "");
}

// A near-black accent paints the selected face in near-black on a near-black tile: refused with
// the failing pairs named, and the saved file left as it was.
TEST_F(Menu, AccentThatFailsTheContrastFloorsIsRefused) {
    // A good save first, so that there is a file whose time and contents the refusals can be
    // checked against.
    ASSERT_FALSE(goSaveSettings({"#ff6fae", 1, 1, 1, 1}));
    const auto stamp = fs::last_write_time(configFile("settings.json"));
    struct Case {
        const char *typed, *want;
    } cases[] = {
        {"#000000",
         "#000000 is too dark to read: accent/panel contrast 1.12, needs 4.5; secondary/panel contrast "
         "2.59, needs 4.5"},
        {"#404040", "#404040 is too dark to read: accent/panel contrast 1.81, needs 4.5"},
        {"5A3A8A", "#5a3a8a is too dark to read: accent/panel contrast 2.18, needs 4.5"},
    };
    // Each message starts with the normalised accent, so 5A3A8A comes back as #5a3a8a. Pairs that
    // pass are left out: #404040 lists just accent/panel, 1.81 against 4.5, while #000000 lists
    // two.
    for (const Case &c : cases) {
        Message msg(goSaveSettings({c.typed, 0, 0, 0, 1}));
        ASSERT_NE(msg, nullptr) << c.typed;
        EXPECT_EQ(std::string(msg.get()), c.want);
        EXPECT_EQ(ctl.settings.Accent, "#ff6fae");
        EXPECT_TRUE(ctl.settings.PasteAfterPick);
    }
    // An unchanged write time also rules out a rewrite with the same contents.
    EXPECT_EQ(fs::last_write_time(configFile("settings.json")), stamp);
    EXPECT_EQ(loadSettings(settingsPath()).Accent, "#ff6fae");
    for (const char *fine : {"#ff6fae", "#3fa9f5", "#7bd88f", "#ffb454", "#b48ead", "#ff5555"})
        EXPECT_EQ(unreadableAccent(parseHex(fine).value), "") << fine;
}

TEST_F(Menu, UnwritableSettingsFileAppliesNothing) {
    fs::create_directories(configFile("settings.json")); // a directory where the file should be
    const Settings before = ctl.settings;
    // The accent is a readable one, so the save gets past the colour checks and fails at the
    // write. Memory must then still match the old settings, which is why writing comes before
    // applying.
    Message msg(goSaveSettings({"#3fa9f5", 0, 0, 0, 1}));
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(std::string(msg.get()).rfind("could not save: ", 0), 0u) << msg.get();
    EXPECT_EQ(ctl.settings.Accent, before.Accent);
    EXPECT_EQ(ctl.settings.ShowTags, before.ShowTags);
    EXPECT_STRNE(zv_tile_shown(0).tags, "");
}

TEST_F(Menu, TrayIconFailureFallsBackToTheStandardIcon) {
    // A file where the runtime directory should be: the heart cannot be written.
    std::ofstream(dir_ / "notadir") << "x";
    // This guard overrides the fixture's own and ends with the test body, before TearDown drops
    // the outer one, so the two unwind in order.
    EnvGuard notADir("XDG_RUNTIME_DIR", (dir_ / "notadir").string());
    ctl.settings.Accent = "#336699";
    testing::internal::CaptureStderr();
    const std::string icon = applyTheme();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(icon, "face-smile");
    EXPECT_EQ(err.rfind("zelvorn-picker: tray icon: ", 0), 0u) << err;
    // The theme itself stays applied.
    EXPECT_EQ((zv_accent_shown() >> 8) & 0xff, 0x66u);
}

TEST_F(Menu, SwitchingRememberingOffForgetsTheRowAndTheFile) {
    // A remembered pick moves to the front, so face-5 takes the first tile from face-0.
    rememberPick("face-5");
    ASSERT_TRUE(fs::exists(recentPath()));
    ASSERT_EQ(zv_tile_shown(0).face, std::string("face-5"));

    // Only the last number differs from the save further down: 0 turns remembering off, which must
    // empty the list, delete its file and redraw the tiles and the chip's count.
    ASSERT_EQ(goSaveSettings({"#ff6fae", 1, 1, 1, 0}), nullptr);
    EXPECT_FALSE(fs::exists(recentPath()));
    EXPECT_TRUE(ctl.recent.empty());
    EXPECT_EQ(zv_tile_shown(0).face, std::string("face-0"));
    EXPECT_EQ(zv_chip_shown(kRecentChip).label, std::string("recent  0"));
    EXPECT_FALSE(loadSettings(settingsPath()).RememberRecent);

    rememberPick("face-7"); // off: nothing remembered
    EXPECT_TRUE(ctl.recent.empty());
    EXPECT_FALSE(fs::exists(recentPath()));

    // Turning it on again starts from an empty list, so the next pick leads and the file is
    // created anew.
    ASSERT_EQ(goSaveSettings({"#ff6fae", 1, 1, 1, 1}), nullptr);
    rememberPick("face-7");
    EXPECT_EQ(zv_tile_shown(0).face, std::string("face-7"));
    EXPECT_TRUE(fs::exists(recentPath()));
}
