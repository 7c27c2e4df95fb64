/*
 * Pins the window's geometry to exact pixel numbers: the panel inside the window, the rows, chips
 * and tiles of the picker, and the controls of the settings pane with their hit codes. The layout
 * functions get the panel size as arguments and return rectangles, which expect_rect compares
 * field by field. panel_rect and settings_hit also depend on the shared ws, so their tests set its
 * fields before each call and put them back at the end.
 */
#include <vector>

#include <gtest/gtest.h>

#include "window/layout.h"
#include "window/state.h"

namespace {

// The checks do not stop the test, so one wrong rectangle reports all its wrong fields. A failure
// points at a line in here, which is why the loops below add a SCOPED_TRACE naming their case.
void expect_rect(const Rect &r, double x, double y, double w, double h) {
    EXPECT_DOUBLE_EQ(r.x, x);
    EXPECT_DOUBLE_EQ(r.y, y);
    EXPECT_DOUBLE_EQ(r.w, w);
    EXPECT_DOUBLE_EQ(r.h, h);
}

struct PanelCase {
    int layer, width, height;
    double x, y, w, h;
};

// In layer mode the panel is 1100 x 700 at most, leaves 80 free in each direction and is centred
// with whole-number division. For 1920 x 1080: (1920 - 1100) / 2 = 410 and (1080 - 700) / 2 = 190.
// For 1000 x 600 the size shrinks to 920 x 520, at 40, 40.
TEST(PanelRect, FollowsModeAndSize) {
    const PanelCase cases[] = {
        {0, 1100, 700, 0, 0, 1100, 700}, // a normal window is all panel
        {0, 300, 200, 0, 0, 300, 200},   // whatever its size
        {1, 1920, 1080, 410, 190, 1100, 700},
        {1, 1000, 600, 40, 40, 920, 520},
        {1, 1000, 700, 40, 40, 920, 620},
        {1, 1181, 900, 40, 100, 1100, 700}, // odd margin: 81 / 2 truncated
        {1, 80, 80, 39, 39, 1, 1},          // 80 or less: width 1, x = (width - 1) / 2
        {1, 50, 1080, 24, 190, 1, 700},
        {1, 81, 81, 40, 40, 1, 1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "layer " << c.layer << " " << c.width << "x" << c.height);
        ws.presence.layer_mode = c.layer;
        expect_rect(panel_rect(c.width, c.height), c.x, c.y, c.w, c.h);
    }
    // ws outlives the test: a later one in the same process would otherwise start in layer mode.
    ws.presence.layer_mode = 0;
}

struct GridCase {
    int pw, ph;
    int cols, tile_w, tile_h;
    double grid_h;
};

// The content is pw - 24 wide and gets one column per 140 pixels, but no fewer than 3. The tile
// width is the truncated share of a column, the height 0.7 of that width, rounded. For 934: 910 /
// 140 gives 6 columns, 910 / 6 gives 151, and 105.7 becomes 106. The grid takes ph - 124, its top
// at 112 plus 12 below.
TEST(PickerLayout, ColumnsTilesAndGrid) {
    const GridCase cases[] = {
        {1100, 700, 7, 153, 107, 576}, // 107.1 rounds down
        {444, 700, 3, 140, 98, 576},   // cw 420 reaches the threshold
        {443, 700, 3, 139, 97, 576},   // 97.3
        {584, 700, 4, 140, 98, 576},   // a fourth column at 560
        {1004, 700, 7, 140, 98, 576},  // 980 is the first width with 7
        {1003, 700, 6, 163, 114, 576}, // 979 is one short of 7 columns; 114.1
        {26, 700, 3, 1, 1, 576},       // 2 / 3 is 0: raised to 1, and so is the height
        {10, 100, 3, 1, 1, 1},         // negative content width, grid never below 1
        {1100, 124, 7, 153, 107, 1},   // shorter than 125: grid of 1
        {1100, 125, 7, 153, 107, 1},   // 125 - 124
        {1100, 126, 7, 153, 107, 2},   // 126 - 124
        {1047, 700, 7, 146, 102, 576}, // 102.2
        {1033, 700, 7, 144, 101, 576}, // 100.8 rounds up
        {824, 700, 5, 160, 112, 576},  // exactly 112
        {934, 700, 6, 151, 106, 576},  // 105.7 rounds up
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pw << "x" << c.ph);
        PickerLayout l = picker_layout(c.pw, c.ph);
        EXPECT_EQ(l.cols, c.cols);
        EXPECT_EQ(l.tile_w, c.tile_w);
        EXPECT_EQ(l.tile_h, c.tile_h);
        EXPECT_DOUBLE_EQ(l.grid.h, c.grid_h);
    }
}

// Each row starts 8 below the one before: 12 + 22 + 8 = 42, 42 + 32 + 8 = 82, 82 + 22 + 8 = 112.
// The second size shows that only widths and the grid's height depend on the panel.
TEST(PickerLayout, FixedRowsStretchWithWidth) {
    PickerLayout l = picker_layout(1100, 700);
    expect_rect(l.header, 12, 12, 1076, 22);
    expect_rect(l.search_box, 12, 42, 1076, 32);
    expect_rect(l.chip_row, 12, 82, 1076, 22);
    expect_rect(l.grid, 12, 112, 1076, 576);
    PickerLayout small = picker_layout(500, 300);
    expect_rect(small.search_box, 12, 42, 476, 32);
    expect_rect(small.grid, 12, 112, 476, 176);
}

// The grid's bottom edge goes up from 688 to 642, clear of the footer that starts at 650.
TEST(PickerLayout, ANoticeTakesAFooterLineFromTheGrid) {
    PickerLayout without = picker_layout(1100, 700);
    PickerLayout with = picker_layout(1100, 700, {.notice = true, .chip_widths = {}});
    expect_rect(without.grid, 12, 112, 1076, 576);
    expect_rect(with.grid, 12, 112, 1076, 576 - 46); // 40 for the footer, 6 above it
    expect_rect(with.footer, 12, 650, 1076, 40);
    expect_rect(with.chip_row, 12, 82, 1076, 22); // nothing above the grid moves
}

// A measured chip moves the next one on by its width plus a gap of 6; one of width 0 adds neither.
// The extent is the right edge of the last measured chip, without a trailing gap: 132 + 40 = 172.
TEST(PickerLayout, ChipsFollowTheirWidths) {
    struct {
        std::vector<double> widths;
        std::vector<double> x;
        double extent;
    } cases[] = {
        {{}, {}, 0},
        {{50}, {0}, 50},
        {{50, 70, 40}, {0, 56, 132}, 172},
        {{0, 0}, {0, 0}, 0},             // not measured: no room, no extent
        {{50, 0, 70}, {0, 56, 56}, 126}, // an unmeasured chip between two that are
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.widths.size() << " chips, extent " << c.extent);
        PickerLayout l = picker_layout(1100, 700, {.chip_widths = c.widths});
        // Fatal, because the loop below indexes l.chips by the expected count.
        ASSERT_EQ(l.chips.size(), c.x.size());
        for (size_t i = 0; i < c.x.size(); i++) {
            EXPECT_DOUBLE_EQ(l.chips[i].x, c.x[i]) << "chip " << i;
            EXPECT_DOUBLE_EQ(l.chips[i].w, c.widths[i]) << "chip " << i;
        }
        EXPECT_DOUBLE_EQ(l.chips_extent, c.extent);
    }
}

// Row and column are i / 7 and i % 7, and the scroll is taken off y. Tile 43 is in row 6, column
// 1: x = 12 + 153, y = 112 + 6 * 107 - 53.5 = 700.5. That lies below the grid's end at 688: cells
// are computed without clipping.
TEST(PickerLayout, TileCells) {
    PickerLayout l = picker_layout(1100, 700);
    struct {
        int i;
        double scroll;
        double x, y;
    } cases[] = {
        {0, 0, 12, 112},   {6, 0, 930, 112},    {7, 0, 12, 219},  {8, 0, 165, 219},
        {8, 50, 165, 169}, {20, 107, 930, 219}, {42, 0, 12, 754}, {43, 53.5, 165, 700.5},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "tile " << c.i << " scroll " << c.scroll);
        expect_rect(tile_cell(l, c.i, c.scroll), c.x, c.y, 153, 107);
    }
}

// The buttons hang on the bottom right corner, 12 from both edges and 8 apart: save is at 1100 -
// 12 - 90 = 998, cancel at 998 - 8 - 90 = 900, both at 700 - 12 - 28 = 660. The other controls
// keep their place at any size, so the smaller panel moves only the buttons and narrows the
// message.
TEST(SettingsLayout, FixedControlsAndCornerButtons) {
    SettingsLayout s = settings_layout(1100, 700);
    expect_rect(s.title, 12, 12, 1076, 22);
    expect_rect(s.accent_label, 12, 50, 1076, 18);
    expect_rect(s.hex_box, 12, 74, 160, 32);
    expect_rect(s.message, 12, 110, 1076, 16);
    const double swatch_x[6] = {12, 64, 116, 168, 220, 272};
    for (int i = 0; i < 6; i++)
        expect_rect(s.swatch[i], swatch_x[i], 134, 44, 22);
    const double row_y[3] = {176, 206, 236};
    for (int j = 0; j < 3; j++)
        expect_rect(s.switch_row[j], 12, row_y[j], 320, 24);
    expect_rect(s.cancel, 900, 660, 90, 28);
    expect_rect(s.save, 998, 660, 90, 28);

    SettingsLayout n = settings_layout(600, 400);
    expect_rect(n.hex_box, 12, 74, 160, 32);
    expect_rect(n.message, 12, 110, 576, 16);
    expect_rect(n.cancel, 400, 360, 90, 28);
    expect_rect(n.save, 498, 360, 90, 28);
}

// Swatches answer 0 to 5, switch rows count from 10, cancel is 20, save 21 and everything else -1.
// Left and top edges belong to a control, right and bottom edges do not: the first swatch ends at
// 12 + 44 = 56, so 55.9 hits and 56 misses.
TEST(SettingsHit, CodesOnThePanel) {
    struct {
        int pw, ph;
        double x, y;
        int code;
    } cases[] = {
        {1100, 700, 12, 134, 0},        {1100, 700, 55.9, 150, 0},    {1100, 700, 56, 150, -1},
        {1100, 700, 64, 134, 1},        {1100, 700, 315.9, 155.9, 5}, {1100, 700, 316, 150, -1},
        {1100, 700, 12, 156, -1},       {1100, 700, 11.9, 140, -1},   {1100, 700, 12, 176, 10},
        {1100, 700, 12, 199, 10},       {1100, 700, 12, 200, -1},     {1100, 700, 12, 206, 11},
        {1100, 700, 331.9, 259.9, 12},  {1100, 700, 332, 240, -1},    {1100, 700, 900, 660, 20},
        {1100, 700, 989.9, 687.9, 20},  {1100, 700, 990, 670, -1},    {1100, 700, 998, 660, 21},
        {1100, 700, 1087.9, 687.9, 21}, {1100, 700, 1088, 670, -1},   {1100, 700, 998, 688, -1},
        {1100, 700, 0, 0, -1},          {1100, 700, 50, 90, -1}, // the hex box is not a control
        {600, 400, 498, 360, 21},       {600, 400, 400, 370, 20},     {600, 400, 998, 660, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.pw << "x" << c.ph << " at " << c.x << "," << c.y);
        // settings_hit takes no size, it finds the corner buttons from these fields: the point
        // 998, 660 is save at 1100 x 700 and nothing at 600 x 400.
        ws.view.panel_w = c.pw;
        ws.view.panel_h = c.ph;
        EXPECT_EQ(settings_hit(c.x, c.y), c.code);
    }
    ws.view.panel_w = 1100;
    ws.view.panel_h = 700;
}

} // namespace
