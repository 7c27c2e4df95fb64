/*
 * Finds a tile by dividing by the cell size and a chip by walking the row's extents, each shifted
 * by its own scroll offset.
 */
#include "window/hit.h"

#include "window/layout.h"
#include "window/state.h"

int tile_hit(double x, double y) {
    PickerLayout l = view_layout();
    if (!l.grid.contains(x, y)) return -1;
    int col = int(x - l.grid.x) / l.tile_w;
    if (col >= l.cols) // the strip right of the last full column
        return -1;
    // With tile_h 50 and scroll_y 120, a point 40 below the grid's top is in row 3.
    int row = int((ws.view.scroll_y + y - l.grid.y) / l.tile_h);
    int index = row * l.cols + col;
    return index < tile_count() ? index : -1;
}

int chip_hit(double x, double y) {
    PickerLayout l = view_layout();
    if (!l.chip_row.contains(x, y)) return -1;
    for (int i = 0; i < int(l.chips.size()); i++) {
        const ChipPlace &c = l.chips[size_t(i)];
        double left = c.x + l.chip_row.x - ws.view.chip_scroll;
        if (left <= x && x < left + c.w) return i;
    }
    return -1;
}
