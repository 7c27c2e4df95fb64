// Hit testing of the picker view: which tile or chip lies under a point, without a display.
#include <gtest/gtest.h>

#include "view_fixture.h"
#include "window/hit.h"

namespace {

// ---- tile_hit ----------------------------------------------------------------------------

struct TileHitCase {
    double x, y, scroll;
    int want;
};

TEST(TileHit, CellsStripAndEdges) {
    // 1100 x 700: grid (12, 112, 1076, 576), 7 columns of 153, rows of 107; 20 tiles.
    const TileHitCase cases[] = {
        {12, 112, 0, 0},                              // top left corner of the grid
        {11.9, 150, 0, -1},                           // left of the grid
        {12 + 153, 112, 0, 1},                        // first pixel of the second column
        {12 + 152.9, 112, 0, 0},                      // last pixel of the first column
        {12 + 153 * 6 + 152, 120, 0, 6},              // last column
        {12 + 153 * 7, 120, 0, -1},                   // right strip beyond the last full column (1083..1087)
        {1087.9, 120, 0, -1},                         // still the strip, still inside the grid
        {20, 112 + 107, 0, 7},                        // second row
        {20, 111.9, 0, -1},                           // above the grid (the chip row's side)
        {20, 688, 0, -1},                             // grid bottom edge is exclusive
        {12 + 153 * 5 + 1, 112 + 2 * 107 + 5, 0, 19}, // last tile
        {12 + 153 * 6 + 1, 112 + 2 * 107 + 5, 0, -1}, // cell after the last tile
        {20, 112, 50, 0},                             // scrolled half a row: still row 0
        {20, 112 + 60, 50, 7},                        // 50 + 60 = 110 reaches row 1
        {20, 112 + 56, 50, 0},                        // 106: still row 0
    };
    for (const TileHitCase &c : cases) {
        reset_view();
        add_tiles(20);
        ws.view.scroll_y = c.scroll;
        EXPECT_EQ(tile_hit(c.x, c.y), c.want) << "at (" << c.x << ", " << c.y << ") scroll " << c.scroll;
    }
}

TEST(TileHit, NoTilesHitsNothing) {
    reset_view();
    EXPECT_EQ(tile_hit(20, 120), -1);
}

// ---- chip_hit ----------------------------------------------------------------------------

struct ChipHitCase {
    double x, y, chip_scroll;
    int want;
};

TEST(ChipHit, StoredGeometryAndScroll) {
    // chip_row is (12, 82, 1076, 22); chips at content x 0 (w 50), 56 (w 70), 132 (w 40).
    const ChipHitCase cases[] = {
        {12, 82, 0, 0},    // left edge of the first chip
        {61.9, 90, 0, 0},  // its last pixel
        {62, 90, 0, -1},   // the gap between chips
        {68, 90, 0, 1},    // second chip
        {144, 90, 0, 2},   // third chip starts at 12 + 132
        {184, 90, 0, -1},  // right of the last chip
        {20, 81.9, 0, -1}, // above the row
        {20, 104, 0, -1},  // row bottom is exclusive
        {12, 90, 56, 1},   // scrolled: the second chip now starts at the row's left edge
        {11, 90, 56, -1},  // left of the row, where the first chip now lies
        {81.9, 90, 56, 1}, // the second chip spans 12..82
        {85, 90, 56, -1},  // gap before the third chip, now at 88
        {88, 90, 56, 2},
    };
    for (const ChipHitCase &c : cases) {
        reset_view();
        add_painted_chip("a", 0, 50);
        add_painted_chip("b", 56, 70);
        add_painted_chip("c", 132, 40);
        ws.view.chip_scroll = c.chip_scroll;
        EXPECT_EQ(chip_hit(c.x, c.y), c.want) << "at (" << c.x << ", " << c.y << ") scroll " << c.chip_scroll;
    }
}

TEST(ChipHit, UnpaintedChipCannotBeHit) {
    reset_view();
    zv_add_chip("never painted", 0);
    EXPECT_EQ(chip_hit(12, 90), -1);
}

} // namespace
