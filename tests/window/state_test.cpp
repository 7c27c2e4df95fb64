/*
 * Fills the picker's content through the zv_ setters and checks what lands in the global ws, then
 * checks how the tile and chip scroll offsets are clamped, all with no window built. Nothing is
 * painted, so chip widths are written in by measure_chips_to. The clamp works from the tile count,
 * the chip widths and the panel size, so these must be in place before an offset is set or
 * clamped. Since ws outlives each test, the tests that touch content or scroll finish with
 * reset_view.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/window_state.h"
#include "view_fixture.h"
#include "window/bridge.h"
#include "window/state.h"

namespace {

// Inside this namespace it hides the fixture's function of the same name. Names start again at f0
// on each call, whatever tiles exist already.
void add_tiles(int n) {
    for (int i = 0; i < n; i++)
        zv_add_tile(("f" + std::to_string(i)).c_str(), "t", 0);
}

TEST(WindowState, SettersBeforeBuildCreateTheArrays) {
    ASSERT_EQ(ws.widgets.canvas, nullptr);
    // Start from no arrays at all, as a fresh process does.
    if (ws.content.tiles) {
        // Both lists are emptied through their own setters first, since g_array_free by itself
        // knows nothing of strings that the elements point to unless a clear function was set.
        zv_reset_tiles();
        zv_clear_chips();
        g_array_free(ws.content.tiles, TRUE);
        g_array_free(ws.content.chips, TRUE);
        // Without the nulls the setters below would find pointers to freed arrays instead of none.
        ws.content.tiles = ws.content.chips = nullptr;
    }
    zv_add_chip("all", 0);
    // Adding a single chip has to create the tile array too, so that tile_count can be read before
    // any tile arrives.
    ASSERT_NE(ws.content.tiles, nullptr);
    ASSERT_NE(ws.content.chips, nullptr);
    EXPECT_EQ(chip_count(), 1);
    EXPECT_EQ(tile_count(), 0);
    zv_add_tile("(^_^)", "happy", 1);
    ASSERT_EQ(tile_count(), 1);
    EXPECT_STREQ(tile_at(0).face, "(^_^)");
    EXPECT_STREQ(tile_at(0).tags, "happy");
    EXPECT_EQ(tile_at(0).fav, 1);
    EXPECT_STREQ(chip_at(0).label, "all");
    EXPECT_EQ(chip_at(0).on, 0);
    // An unpainted chip has no measured width yet, so the layout gives it zero width at the start
    // of the row.
    EXPECT_EQ(view_layout().chips[0].x, 0);
    EXPECT_EQ(view_layout().chips[0].w, 0);
    reset_view();
}

TEST(WindowState, StringsAreOwnCopies) {
    reset_view();
    char face[] = "(o_o)", tags[] = "stare", count[] = "12 faces", label[] = "Happy";
    zv_add_tile(face, tags, 0);
    zv_set_count(count);
    zv_add_chip(label, 3);
    // One character of each source buffer is overwritten. Had a setter kept the caller's pointer,
    // the face would now read "(X_o)" and the count "X2 faces".
    face[1] = tags[0] = count[0] = label[0] = 'X';
    EXPECT_STREQ(tile_at(0).face, "(o_o)");
    EXPECT_STREQ(tile_at(0).tags, "stare");
    EXPECT_STREQ(ws.content.count_text, "12 faces");
    EXPECT_STREQ(chip_at(0).label, "Happy");
    zv_set_count("0 faces");
    EXPECT_STREQ(ws.content.count_text, "0 faces");
    reset_view();
}

TEST(WindowState, EmptyTagsStoredAsEmptyString) {
    reset_view();
    zv_add_tile("(-_-)", "", 0);
    ASSERT_NE(tile_at(0).tags, nullptr);
    EXPECT_STREQ(tile_at(0).tags, "");
    reset_view();
}

// 200 tiles make 29 rows of 107, or 3103, less the 576 high grid: the offset may go up to 2527, so
// 400 is stored unclamped. The selected index outlives the tiles, so for a while it can point past
// the end of the list.
TEST(WindowState, ResetTilesKeepsSelectionAndClearsScrollAndHover) {
    reset_view();
    add_tiles(200);
    ws.view.selected_tile = 57;
    ws.view.hover_tile = 12;
    zv_set_scroll(400);
    ASSERT_EQ(ws.view.scroll_y, 400);
    zv_reset_tiles();
    EXPECT_EQ(tile_count(), 0);
    EXPECT_EQ(ws.view.scroll_y, 0);
    EXPECT_EQ(ws.view.hover_tile, -1);
    EXPECT_EQ(ws.view.selected_tile, 57);
    add_tiles(3);
    EXPECT_EQ(ws.view.selected_tile, 57); // until the controller selects again
    zv_select_first();
    EXPECT_EQ(ws.view.selected_tile, 0);
    reset_view();
}

TEST(WindowState, ChipStateOnlyInRange) {
    reset_view();
    zv_add_chip("All", 0);
    zv_add_chip("Happy", 1);
    // Just below the range, the first index past two chips, and one far beyond: each call must
    // leave both chips as they were.
    for (int index : {-1, 2, 100}) {
        SCOPED_TRACE(index);
        zv_chip_state(index, "Nope", 1);
        EXPECT_EQ(chip_count(), 2);
        EXPECT_STREQ(chip_at(0).label, "All");
        EXPECT_STREQ(chip_at(1).label, "Happy");
        EXPECT_EQ(chip_at(0).on, 0);
        EXPECT_EQ(chip_at(1).on, 0);
    }
    zv_chip_state(1, "Happy 4", 1);
    EXPECT_STREQ(chip_at(1).label, "Happy 4");
    EXPECT_EQ(chip_at(1).on, 1);
    zv_chip_state(1, "Happy", 0);
    EXPECT_EQ(chip_at(1).on, 0);
    reset_view();
}

TEST(WindowState, ClearChipsKeepsChipScrollUntilClamped) {
    reset_view();
    zv_add_chip("All", 0);
    ws.view.hover_chip = 0;
    ws.content.chip_widths[0] = 2000;
    // Within the limit for a 2000 wide row, 2000 - 1076 = 924, so the clamp leaves it alone and
    // any later change comes from the chips.
    ws.view.chip_scroll = 700;
    clamp_scroll();
    EXPECT_EQ(ws.view.chip_scroll, 700);
    zv_clear_chips();
    EXPECT_EQ(chip_count(), 0);
    EXPECT_EQ(ws.view.hover_chip, -1);
    EXPECT_EQ(ws.view.chip_scroll, 700);
    // The new chips are narrower: the next clamp pulls the offset back to their end.
    measure_chips_to(1500);
    clamp_scroll();
    EXPECT_EQ(ws.view.chip_scroll, 1500 - 1076);
    reset_view();
}

TEST(WindowState, ScrollClamping) {
    // 1100 x 700: 7 columns, tiles 107 high, grid 576 high.
    struct {
        int tiles;
        double set, want;
    } cases[] = {
        {100, -5, 0},      {100, -0.5, 0},  {100, 300, 300}, {100, 2000, 1029}, // 15 rows: 1605 - 576
        {100, 1029, 1029}, {98, 2000, 922},                                     // 14 full rows: 1498 - 576
        {99, 2000, 1029}, // one tile more starts a 15th row
        {36, 500, 66},    // 6 rows: 642 - 576
        {35, 500, 0},     // 5 rows, 535 high, fit
        {10, 300, 0},      {0, 50, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.tiles << " tiles, set " << c.set);
        // Without a fresh view the tiles would add up from case to case: the second would run with
        // 200 instead of 100.
        reset_view();
        add_tiles(c.tiles);
        zv_set_scroll(c.set);
        EXPECT_DOUBLE_EQ(ws.view.scroll_y, c.want);
        EXPECT_DOUBLE_EQ(zv_get_scroll(), c.want);
    }
    reset_view();
}

TEST(WindowState, ScrollClampingFollowsPanelSize) {
    reset_view();
    add_tiles(30);
    ws.view.panel_w = 444; // 3 columns of 140 x 98
    ws.view.panel_h = 400; // grid 276
    zv_set_scroll(10000);
    // 30 tiles in 3 columns are 10 rows, 980 high, so the end lies at 704.
    EXPECT_DOUBLE_EQ(ws.view.scroll_y, 10 * 98 - 276);
    ws.view.panel_h = 2000; // now everything fits
    // Writing the panel size does not move the offset; it is corrected when the clamp runs.
    clamp_scroll();
    EXPECT_DOUBLE_EQ(ws.view.scroll_y, 0);
    reset_view();
}

// The row shows 1076 of its extent, so 2000 allows an offset up to 924. At exactly 1076 nothing is
// hidden and even an offset of 1 returns to 0. An extent of 0 adds no chip at all, which covers
// the empty row.
TEST(WindowState, ChipScrollClamping) {
    struct {
        double extent, set, want;
    } cases[] = {
        {2000, 5000, 924}, {2000, 300, 300}, {2000, -20, 0}, {500, 100, 0}, {0, 10, 0}, {1076, 1, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "extent " << c.extent << " set " << c.set);
        reset_view();
        measure_chips_to(c.extent);
        ws.view.chip_scroll = c.set;
        clamp_scroll();
        EXPECT_DOUBLE_EQ(ws.view.chip_scroll, c.want);
    }
    reset_view();
}

// Each colour is packed as 0xRRGGBB, in the order accent, accent_dim, bg, text, secondary.
// Dividing by 255 rather than 256 makes 0xff exactly 1.0.
TEST(WindowState, PaletteComponentsAreBytesOver255) {
    zv_set_palette(0xff6fae, 0x73324e, 0x0d070a, 0xffe9f3, 0x000080);
    const UiPalette &p = ws.look.ui_palette;
    EXPECT_DOUBLE_EQ(p.accent.r, 1.0);
    EXPECT_DOUBLE_EQ(p.accent.g, 0x6f / 255.0);
    EXPECT_DOUBLE_EQ(p.accent.b, 0xae / 255.0);
    EXPECT_DOUBLE_EQ(p.accent_dim.r, 0x73 / 255.0);
    EXPECT_DOUBLE_EQ(p.bg.g, 0x07 / 255.0);
    EXPECT_DOUBLE_EQ(p.text.b, 0xf3 / 255.0);
    EXPECT_DOUBLE_EQ(p.secondary.r, 0.0);
    EXPECT_DOUBLE_EQ(p.secondary.b, 0x80 / 255.0);
}

} // namespace
