// The settings pane's working copy and its pointer and key input, without a display (no
// entries exist, as in the offscreen render). Save goes to the real controller.
#include <string>

#include <gdk/gdk.h>
#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include "support/fixtures.h"
#include "view_fixture.h"
#include "window/layout.h"
#include "window/settings_pane.h"

namespace {

class Pane : public ::testing::Test {
  protected:
    void SetUp() override {
        reset_view();
        zv_settings({"#3fa9f5", 1, 0, 1, 1});
    }
    void TearDown() override { close_settings(); }
};

TEST_F(Pane, OpeningTakesTheValuesAndDropsAnOldMessage) {
    ws.pane.error = g_strdup("old message");
    ws.pane.hover = 12;
    zv_settings({"#7bd88f", 0, 1, 0, 1});
    EXPECT_EQ(ws.pane.open, 1);
    EXPECT_STREQ(ws.pane.accent, "#7bd88f");
    EXPECT_STREQ(settings_accent_text(), "#7bd88f");
    EXPECT_EQ(pane_switch(setting_paste_after_pick), 0);
    EXPECT_EQ(pane_switch(setting_always_on_top), 1);
    EXPECT_EQ(pane_switch(setting_show_tags), 0);
    EXPECT_EQ(ws.pane.error, nullptr);
    EXPECT_EQ(ws.pane.hover, -1);
}

TEST_F(Pane, SwitchRowsFlipAnywhereInTheRow) {
    // Rows at y 176, 206, 236, 320 x 24 from x 12.
    struct {
        double x, y;
        int paste, on_top, show_tags;
    } cases[] = {
        {12, 176, 0, 0, 1},      // on the box of row 0
        {331.9, 199.9, 0, 0, 1}, // far corner of row 0
        {200, 210, 1, 1, 1},     // middle of row 1's label
        {20, 240, 1, 0, 0},      // row 2
        {20, 201, 1, 0, 1},      // the gap between rows 0 and 1: nothing
        {332, 180, 1, 0, 1},     // right of the row: nothing
    };
    for (auto &c : cases) {
        zv_settings({"#3fa9f5", 1, 0, 1, 1});
        settings_press(1, c.x, c.y);
        EXPECT_EQ(pane_switch(setting_paste_after_pick), c.paste) << c.x << "," << c.y;
        EXPECT_EQ(pane_switch(setting_always_on_top), c.on_top) << c.x << "," << c.y;
        EXPECT_EQ(pane_switch(setting_show_tags), c.show_tags) << c.x << "," << c.y;
        EXPECT_EQ(ws.pane.open, 1);
    }
}

TEST_F(Pane, OnlyThePrimaryButtonActs) {
    settings_press(3, 20, 180);
    settings_press(2, 20, 180);
    EXPECT_EQ(pane_switch(setting_paste_after_pick), 1);
    settings_press(3, 1100 - 200 + 5, 700 - 40 + 5); // Cancel with the right button
    EXPECT_EQ(ws.pane.open, 1);
}

TEST_F(Pane, CancelCloses) {
    ws.pane.error = g_strdup("message");
    settings_press(1, 1100 - 200 + 5, 700 - 40 + 5);
    EXPECT_EQ(ws.pane.open, 0);
    EXPECT_EQ(ws.pane.error, nullptr);
    EXPECT_EQ(ws.pane.hover, -1);
    // The working copy stays for the painter until the next opening overwrites it.
    EXPECT_EQ(pane_switch(setting_paste_after_pick), 1);
}

TEST_F(Pane, SwatchWithoutAnEntryChangesNothing) {
    settings_press(1, 12 + 52 * 2 + 1, 140);
    EXPECT_STREQ(settings_accent_text(), "#3fa9f5");
    EXPECT_EQ(ws.pane.open, 1);
}

TEST_F(Pane, MotionTracksTheControlUnderThePointer) {
    struct {
        double x, y;
        int want;
    } cases[] = {
        {12, 134, 0},
        {55.9, 150, 0},
        {56, 150, -1},
        {64, 140, 1},
        {12, 199, 10},
        {12, 206, 11},
        {1100 - 200, 700 - 40, 20},
        {1100 - 102, 700 - 40, 21},
        {500, 20, -1},
    };
    for (auto &c : cases) {
        settings_motion(c.x, c.y);
        EXPECT_EQ(ws.pane.hover, c.want) << c.x << "," << c.y;
    }
}

TEST_F(Pane, EscapeClosesAndOtherKeysPassWithoutAnEntry) {
    GdkEventKey e{};
    e.type = GDK_KEY_PRESS;
    e.keyval = GDK_KEY_a;
    EXPECT_FALSE(settings_key_press(&e));
    EXPECT_EQ(ws.pane.open, 1);
    e.keyval = GDK_KEY_Escape;
    EXPECT_TRUE(settings_key_press(&e));
    EXPECT_EQ(ws.pane.open, 0);
}

TEST_F(Pane, EditingDropsTheMessage) {
    ws.pane.error = g_strdup("accent \"x\" is not #rrggbb");
    on_hex_changed(nullptr, nullptr);
    EXPECT_EQ(ws.pane.error, nullptr);
    on_hex_changed(nullptr, nullptr); // also fine without a message
    EXPECT_EQ(ws.pane.error, nullptr);
}

TEST_F(Pane, RejectedAccentKeepsThePaneOpenWithTheControllersMessage) {
    struct {
        const char *accent;
    } cases[] = {{"#ff6fa"}, {"pink"}, {""}};
    for (auto &c : cases) {
        zv_settings({c.accent, 0, 1, 0, 1});
        pane_switch(setting_paste_after_pick) = 1;       // an edited switch survives the failed save
        settings_press(1, 1100 - 102 + 5, 700 - 40 + 5); // Save
        EXPECT_EQ(ws.pane.open, 1) << c.accent;
        ASSERT_NE(ws.pane.error, nullptr) << c.accent;
        EXPECT_NE(std::string(ws.pane.error).find("is not #rrggbb"), std::string::npos) << ws.pane.error;
        EXPECT_EQ(pane_switch(setting_paste_after_pick), 1);
    }
}

TEST_F(Pane, FailedWriteShowsCouldNotSave) {
    // A configuration "directory" that is a plain file: the settings cannot be written.
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    ASSERT_NO_FATAL_FAILURE(putFile(dir.file("blocker"), ""));
    {
        EnvGuard config("XDG_CONFIG_HOME", dir.file("blocker"));
        on_hex_activate(nullptr, nullptr); // Enter in the accent field saves
    }
    EXPECT_EQ(ws.pane.open, 1);
    ASSERT_NE(ws.pane.error, nullptr);
    EXPECT_TRUE(g_str_has_prefix(ws.pane.error, "could not save: ")) << ws.pane.error;
}

} // namespace
