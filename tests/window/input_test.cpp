// Selection movement, loading on demand, scrolling and clicks of the picker view, without a
// display (hit testing: hit_test, the key table: keys_test). The controller behind the
// callbacks is the real one, loaded with a generated catalogue.
#include <cstdlib>
#include <string>
#include <vector>

#include <gdk/gdk.h>
#include <glib/gstdio.h>
#include <gtest/gtest.h>

#include "data/catalogue.h"
#include "support/fixtures.h"
#include "ui/results.h"
#include "ui/state.h"
#include "view_fixture.h"
#include "window/input.h"
#include "window/layout.h"

namespace {

// ---- selection, loading and scrolling against the real controller ------------------------

class ControllerView : public ::testing::Test {
  protected:
    // n faces in the catalogue; the first page (600) is handed over by the first search.
    void load(int n) {
        reset_view();
        Result<IndexPtr> r = loadIndex(catalogue_json(n));
        ASSERT_FALSE(r.err) << r.err.text();
        Settings s;
        s.PasteAfterPick = false;
        installState(r.value, s, {});
        rebuildChips();
        goSearch("");
    }
};

TEST_F(ControllerView, MoveSelection) {
    struct {
        const char *name;
        int catalogue, start, step;
        int want_selected, want_tiles;
    } cases[] = {
        {"right from the last loaded tile loads a page", 1500, 599, 1, 600, 1000},
        {"right at the very end stays put", 600, 599, 1, 599, 600},
        {"far past the end loads every page, stops on the last", 1500, 599, 5000, 1499, 1500},
        {"a page down inside what is loaded", 1500, 10, 35, 45, 600},
        {"left from tile 0 stays on 0", 1500, 0, -1, 0, 600},
        {"page up near the top stops on 0", 1500, 3, -35, 0, 600},
        {"down a row", 1500, 2, 7, 9, 600},
    };
    for (auto &c : cases) {
        load(c.catalogue);
        ASSERT_EQ(tile_count(), 600) << c.name;
        ws.view.selected_tile = c.start;
        move_selection(c.step);
        EXPECT_EQ(ws.view.selected_tile, c.want_selected) << c.name;
        EXPECT_EQ(tile_count(), c.want_tiles) << c.name;
    }
}

// Every face of the catalogue is a cat: "cta" finds none and offers "cat".
TEST_F(ControllerView, EnterOnAnEmptyListTakesTheSuggestion) {
    load(10);
    goSearch("cta");
    ASSERT_EQ(tile_count(), 0);
    ASSERT_TRUE(offer_shown());
    search_activated();
    EXPECT_EQ(ctl.query, "cat");
    EXPECT_EQ(tile_count(), 10);
    EXPECT_FALSE(offer_shown());
    EXPECT_EQ(zv_empty_shown().message, nullptr);
}

TEST_F(ControllerView, EnterWithNothingToOfferChangesNothing) {
    load(10);
    goSearch("zzzzzz");
    ASSERT_NE(zv_empty_shown().message, nullptr);
    EXPECT_FALSE(take_suggestion());
    search_activated();
    EXPECT_EQ(ctl.query, "zzzzzz");
    EXPECT_EQ(tile_count(), 0);
}

TEST_F(ControllerView, APlainClickOnTheOfferTakesIt) {
    load(10);
    goSearch("cta");
    ws.view.offer_rect = {400, 380, 300, 40}; // where painting put it
    pointer_moved(390, 400);
    EXPECT_EQ(ws.view.hover_offer, 0);
    EXPECT_TRUE(pointer_moved(500, 400));
    EXPECT_EQ(ws.view.hover_offer, 1);
    pointer_pressed(3, 500, 400); // the right button is the favourite's
    pointer_pressed(1, 399, 400); // beside it
    EXPECT_EQ(tile_count(), 0);
    pointer_pressed(1, 500, 400);
    EXPECT_EQ(ctl.query, "cat");
    EXPECT_EQ(tile_count(), 10);
    EXPECT_EQ(ws.view.hover_offer, 0);
}

TEST_F(ControllerView, MoveSelectionScrollsTargetRowIntoView) {
    load(1500);
    // Tile 35 is on row 5 (top 535); its bottom 642 lies below the 576-high view.
    move_selection(35);
    EXPECT_EQ(ws.view.selected_tile, 35);
    EXPECT_DOUBLE_EQ(ws.view.scroll_y, 642 - 576);
    // Back to row 0, above the view: the view's top follows it.
    move_selection(-35);
    EXPECT_EQ(ws.view.selected_tile, 0);
    EXPECT_DOUBLE_EQ(ws.view.scroll_y, 0);
    // A row already in view does not scroll.
    move_selection(14);
    EXPECT_DOUBLE_EQ(ws.view.scroll_y, 0);
}

TEST_F(ControllerView, MoveSelectionWithoutTilesDoesNothing) {
    load(10);
    zv_reset_tiles();
    ws.view.selected_tile = 4;
    move_selection(1);
    EXPECT_EQ(ws.view.selected_tile, 4);
    EXPECT_EQ(tile_count(), 0);
}

TEST_F(ControllerView, CheckLoadMoreWithinTwoRowsOfTheEnd) {
    // 600 tiles in 7 columns: 86 rows, 9202 high. More is asked for once
    // scroll_y + 576 >= 9202 - 214, that is from scroll_y 8412 on.
    struct {
        double scroll;
        int want_tiles;
    } cases[] = {{0, 600}, {8411, 600}, {8412, 1000}, {8626, 1000}};
    for (auto &c : cases) {
        load(1500);
        ws.view.scroll_y = c.scroll;
        check_load_more();
        EXPECT_EQ(tile_count(), c.want_tiles) << "scroll " << c.scroll;
    }
}

TEST_F(ControllerView, CheckLoadMoreClampsWithTheNewCount) {
    load(1500);
    ws.view.scroll_y = 1e9;
    check_load_more();
    ASSERT_EQ(tile_count(), 1000);
    // 1000 tiles: 143 rows of 107 = 15301, less the 576-high view.
    EXPECT_DOUBLE_EQ(ws.view.scroll_y, 15301 - 576);
    // Every further event at the end asks again, until the results run out.
    const int want[] = {1400, 1500, 1500};
    for (int n : want) {
        ws.view.scroll_y = 1e9;
        check_load_more();
        EXPECT_EQ(tile_count(), n);
    }
    // 1500 tiles: 215 rows.
    EXPECT_DOUBLE_EQ(ws.view.scroll_y, 215 * 107 - 576);
}

TEST_F(ControllerView, ScrollChipRowAndGrid) {
    struct {
        const char *name;
        double x, y, v, dx;
        double want_scroll_y, want_chip_scroll;
    } cases[] = {
        {"wheel down over the chips", 100, 90, 1, 0, 0, 80},
        {"wheel right over the chips", 100, 90, 0, 1, 0, 80},
        {"wheel up over the chips at 0", 100, 90, -1, 0, 0, 0},
        {"wheel down over the grid", 100, 300, 1, 0, 107, 0},
        {"wheel right over the grid", 100, 300, 0, 1, 0, 0},
        {"smooth half notch over the grid", 100, 300, 0.5, 0.3, 53.5, 0},
        {"smooth over the chips adds both axes", 100, 90, 0.5, 0.25, 0, 60},
        {"wheel down over the header", 100, 20, 1, 0, 107, 0},
    };
    for (auto &c : cases) {
        load(1500);
        measure_chips_to(5000);
        scroll_by(c.x, c.y, c.v, c.dx);
        EXPECT_DOUBLE_EQ(ws.view.scroll_y, c.want_scroll_y) << c.name;
        EXPECT_DOUBLE_EQ(ws.view.chip_scroll, c.want_chip_scroll) << c.name;
    }
}

TEST_F(ControllerView, ChipScrollStopsAtTheRowsEnd) {
    load(1500);
    measure_chips_to(1100); // 24 wider than the 1076 row
    scroll_by(100, 90, 1, 0);
    EXPECT_DOUBLE_EQ(ws.view.chip_scroll, 24);
}

TEST(ScrollSteps, Directions) {
    struct {
        GdkScrollDirection dir;
        double dx_in, dy_in;
        double want_v, want_dx;
    } cases[] = {
        {GDK_SCROLL_UP, 0, 0, -1, 0},
        {GDK_SCROLL_DOWN, 0, 0, 1, 0},
        {GDK_SCROLL_LEFT, 0, 0, 0, -1},
        {GDK_SCROLL_RIGHT, 0, 0, 0, 1},
        {GDK_SCROLL_SMOOTH, 0.25, -1.5, -1.5, 0.25},
    };
    for (auto &c : cases) {
        GdkEventScroll e{};
        e.type = GDK_SCROLL;
        e.direction = c.dir;
        e.delta_x = c.dx_in;
        e.delta_y = c.dy_in;
        double v = 99, dx = 99;
        scroll_steps(&e, &v, &dx);
        EXPECT_DOUBLE_EQ(v, c.want_v) << c.dir;
        EXPECT_DOUBLE_EQ(dx, c.want_dx) << c.dir;
    }
}

TEST_F(ControllerView, HoverSelectsTilesAndRedrawsOnlyOnChange) {
    load(20);
    add_painted_chip("extra", 0, 50); // beside the controller's own, unpainted chips
    int chip = chip_count() - 1;
    EXPECT_TRUE(pointer_moved(12 + 153 + 5, 112 + 107 + 5)); // tile 8
    EXPECT_EQ(ws.view.hover_tile, 8);
    EXPECT_EQ(ws.view.selected_tile, 8);
    EXPECT_FALSE(pointer_moved(12 + 153 + 6, 112 + 107 + 6)); // same tile
    EXPECT_TRUE(pointer_moved(20, 90));                       // the painted chip
    EXPECT_EQ(ws.view.hover_chip, chip);
    EXPECT_EQ(ws.view.hover_tile, -1);
    EXPECT_EQ(ws.view.selected_tile, 8); // leaving the grid keeps the selection
    EXPECT_TRUE(pointer_moved(20, 20));  // the header
    EXPECT_EQ(ws.view.hover_chip, -1);
    EXPECT_EQ(ws.view.hover_tile, -1);
    EXPECT_TRUE(pointer_moved(20, 120)); // tile 0 counts like any other
    EXPECT_EQ(ws.view.hover_tile, 0);
    EXPECT_EQ(ws.view.selected_tile, 0);
}

TEST_F(ControllerView, KeysDriveTheGrid) {
    load(1500);
    auto press = [](unsigned keyval, unsigned state = 0) {
        GdkEventKey e{};
        e.type = GDK_KEY_PRESS;
        e.keyval = keyval;
        e.state = state;
        return on_key_press(nullptr, &e, nullptr);
    };
    EXPECT_TRUE(press(GDK_KEY_Down)); // hands the arrows to the grid, moves nothing
    EXPECT_EQ(ws.view.selected_tile, 0);
    EXPECT_EQ(ws.view.kbd_active, 1);
    EXPECT_TRUE(press(GDK_KEY_Down));
    EXPECT_EQ(ws.view.selected_tile, 7);
    EXPECT_TRUE(press(GDK_KEY_Right));
    EXPECT_EQ(ws.view.selected_tile, 8);
    EXPECT_FALSE(press(GDK_KEY_c, GDK_CONTROL_MASK)); // a shortcut keeps the grid
    EXPECT_EQ(ws.view.kbd_active, 1);
    EXPECT_FALSE(press(GDK_KEY_q)); // typing takes the arrows back
    EXPECT_EQ(ws.view.kbd_active, 0);
    EXPECT_FALSE(press(GDK_KEY_Left));
    EXPECT_EQ(ws.view.selected_tile, 8);
}

// Favourites are written to disk: keep them in a private configuration directory.
class ClickView : public ControllerView {
  protected:
    void SetUp() override {
        ASSERT_FALSE(dir_.path().empty());
        load(20);
        // The controller's chips, as a paint would have measured them: favourites, recent, "cat",
        // at 0, 106 and 172.
        ASSERT_EQ(chip_count(), 3);
        ws.content.chip_widths = {100, 60, 60};
    }
    TempDir dir_;
    EnvGuard config_{"XDG_CONFIG_HOME", dir_.path()};
    EnvGuard state_{"XDG_STATE_HOME", dir_.path()};
};

TEST_F(ClickView, LeftClickOnChipSelectsIt) {
    pointer_pressed(1, 12 + 172 + 5, 90);
    EXPECT_EQ(chip_at(2).on, 1);
    EXPECT_EQ(ctl.activeCat, 0);
    pointer_pressed(1, 12 + 106 + 5, 90);
    EXPECT_EQ(chip_at(1).on, 1);
    EXPECT_TRUE(ctl.recentOnly);
}

TEST_F(ClickView, OtherButtonsOnChipDoNothing) {
    pointer_pressed(3, 12 + 172 + 5, 90);
    pointer_pressed(2, 12 + 172 + 5, 90);
    EXPECT_EQ(chip_at(2).on, 0);
    EXPECT_EQ(ctl.activeCat, -1);
}

TEST_F(ClickView, RightClickOnTileTogglesFavourite) {
    pointer_pressed(3, 12 + 153 * 2 + 5, 120); // tile 2, "f2"
    ASSERT_EQ(ctl.favs.size(), 1u);
    EXPECT_EQ(ctl.favs[0], "f2");
    EXPECT_EQ(tile_at(0).fav, 1); // pinned to the front of the refilled grid
    EXPECT_STREQ(tile_at(0).face, "f2");
}

TEST_F(ClickView, MiddleClickAndEmptySpotsDoNothing) {
    pointer_pressed(2, 12 + 153 * 2 + 5, 120); // middle click on a tile
    pointer_pressed(3, 20, 20);                // right click on the header
    pointer_pressed(1, 1085, 120);             // right strip of the grid
    EXPECT_TRUE(ctl.favs.empty());
    EXPECT_EQ(ctl.activeCat, -1);
    EXPECT_FALSE(ctl.favOnly);
}

} // namespace

// After a show or a key the pointer keeps still until it moves deliberately: a rest or a
// jitter of a pixel or two leaves the selection to the keyboard.
TEST(PointerRest, OnlyADeliberateMoveEndsTheRest) {
    struct Step {
        double x, y;
        bool resting; // what pointer_seen answers
    };
    struct Case {
        const char *name;
        bool known; // the pointer was seen before the rest began, at (100, 100)
        std::vector<Step> steps;
    } cases[] = {
        {"nudge by one", true, {{101, 100, true}, {100, 101, true}, {101, 101, true}}},
        {"jitter inside the radius", true, {{105, 104, true}, {96, 96, true}}},
        {"deliberate move", true, {{140, 100, false}, {141, 100, false}}},
        {"nudges add up to nothing until they leave the radius", true, {{103, 100, true}, {108, 100, false}}},
        {"unseen: the first sighting is the rest",
         false,
         {{300, 300, true}, {301, 300, true}, {340, 300, false}}},
    };
    for (const Case &c : cases) {
        ws.pointer.known = c.known ? 1 : 0;
        ws.pointer.x = ws.pointer.y = 100;
        rest_pointer();
        for (const Step &s : c.steps)
            EXPECT_EQ(pointer_seen(s.x, s.y), s.resting) << c.name << " at " << s.x << "," << s.y;
    }
    ws.pointer.resting = 0;
}
