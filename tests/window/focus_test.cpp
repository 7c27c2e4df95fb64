// The Tab order of the picker view and the settings pane, and the chip row's keys, without a
// display (no widgets: the zones move, the toolkit focus has nothing to follow).
#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include "view_fixture.h"
#include "window/focus.h"
#include "window/layout.h"
#include "window/state.h"

namespace {

TEST(Focus, TabOrderOfThePickerView) {
    struct Case {
        Zone from;
        bool back, chips;
        Zone want;
    };
    const Case cases[] = {
        {Zone::search, false, true, Zone::chips}, {Zone::chips, false, true, Zone::grid},
        {Zone::grid, false, true, Zone::search},  {Zone::search, true, true, Zone::grid},
        {Zone::grid, true, true, Zone::chips},    {Zone::chips, true, true, Zone::search},
        {Zone::search, false, false, Zone::grid}, {Zone::grid, true, false, Zone::search},
    };
    for (const Case &c : cases)
        EXPECT_EQ(next_zone(c.from, c.back, c.chips), c.want)
            << int(c.from) << (c.back ? " back" : "") << (c.chips ? "" : " no chips");
}

TEST(Focus, TabOrderOfTheSettingsPane) {
    struct Case {
        int from;
        bool back;
        int swatch, want;
    };
    const Case cases[] = {
        {hit_none, false, 2, hit_swatch0 + 2},    // into the swatches at the chosen one
        {hit_swatch0 + 4, false, 2, hit_switch0}, // the swatches are one stop
        {hit_switch0, false, 0, hit_switch0 + 1},
        {hit_switch0 + 2, false, 0, hit_switch0 + 3},
        {hit_switch0 + 3, false, 0, hit_switch0 + 4}, // the language's row after the switches
        {hit_switch0 + 4, false, 0, hit_cancel},
        {hit_cancel, false, 0, hit_save},
        {hit_save, false, 0, hit_none},
        {hit_none, true, 0, hit_save},
        {hit_switch0, true, 5, hit_swatch0 + 5},
        {hit_swatch0 + 1, true, 0, hit_none},
        {hit_none, false, -1, hit_swatch0}, // none chosen
    };
    for (const Case &c : cases)
        EXPECT_EQ(next_settings_stop(c.from, c.back, c.swatch), c.want) << c.from << (c.back ? " back" : "");
}

GdkEventKey key(unsigned keyval, unsigned state = 0) {
    GdkEventKey e{};
    e.type = GDK_KEY_PRESS;
    e.keyval = keyval;
    e.state = state;
    return e;
}

TEST(Focus, ChipRowKeys) {
    reset_view();
    double x = 0;
    for (const char *label : {"a 1", "b 2", "c 3"}) {
        add_painted_chip(label, x, 10);
        x += 10 + 6;
    }
    GdkEventKey tab = key(GDK_KEY_Tab);
    EXPECT_TRUE(picker_focus_key(&tab));
    EXPECT_EQ(current_zone(), Zone::chips);
    GdkEventKey right = key(GDK_KEY_Right), left = key(GDK_KEY_Left), end = key(GDK_KEY_End);
    EXPECT_TRUE(picker_focus_key(&right));
    EXPECT_TRUE(picker_focus_key(&right));
    EXPECT_TRUE(picker_focus_key(&right)); // stops at the last chip
    EXPECT_EQ(ws.view.chip_focus, 2);
    EXPECT_TRUE(picker_focus_key(&left));
    EXPECT_EQ(ws.view.chip_focus, 1);
    EXPECT_TRUE(picker_focus_key(&end));
    EXPECT_EQ(ws.view.chip_focus, 2);
    GdkEventKey letter = key(GDK_KEY_x);
    EXPECT_FALSE(picker_focus_key(&letter)); // typing goes on to the search field
    EXPECT_EQ(current_zone(), Zone::search);
    GdkEventKey back = key(GDK_KEY_ISO_Left_Tab, GDK_SHIFT_MASK);
    EXPECT_TRUE(picker_focus_key(&back));
    EXPECT_EQ(current_zone(), Zone::grid);
    EXPECT_EQ(ws.view.kbd_active, 1);
    EXPECT_TRUE(picker_focus_key(&back));
    EXPECT_EQ(current_zone(), Zone::chips);
    EXPECT_EQ(ws.view.kbd_active, 0);
    reset_view();
}

} // namespace
