#include "window/layout.h"

#include <algorithm>
#include <cmath>

#include "window/state.h"

Rect panel_rect(int width, int height) {
    if (!ws.layer_mode) return {0, 0, double(width), double(height)};
    // A full-screen overlay: keep 40 pixels of margin and never grow beyond 1100 x 700.
    int pw = width > 80 ? std::min(width, 1180) - 80 : 1;
    int ph = height > 80 ? std::min(height, 780) - 80 : 1;
    return {double((width - pw) / 2), double((height - ph) / 2), double(pw), double(ph)};
}

PickerLayout picker_layout(int pw, int ph) {
    PickerLayout l;
    double cw = pw - 24.0;
    int ci = int(cw);
    l.cols = ci < 420 ? 3 : int(unsigned(ci) / 140u);
    l.tile_w = ci / l.cols;
    if (l.tile_w <= 0) l.tile_w = 1;
    l.tile_h = int(std::round(0.7 * l.tile_w));
    if (l.tile_h <= 0) l.tile_h = 1;
    l.header = {12, 12, cw, 22};
    l.gear = {12 + cw - 22, 12, 22, 22};
    l.search_box = {12, 42, cw, 32};
    l.chip_row = {12, 82, cw, 22};
    const bool notice = ws.notice && *ws.notice;
    l.grid = {12, 112, cw, std::max(1.0, ph - 124.0 - (notice ? 46 : 0))};
    l.footer = {12, ph - 50.0, cw, 40}; // two lines: a notice says what failed and what to do
    return l;
}

SettingsLayout settings_layout(int pw, int ph) {
    SettingsLayout s;
    double cw = pw - 24.0;
    s.title = {12, 12, cw, 22};
    s.accent_label = {12, 50, cw, 18};
    s.hex_box = {12, 74, 160, 32};
    s.message = {12, 110, cw, 16};
    for (int i = 0; i < 6; i++)
        s.swatch[i] = {12.0 + 52 * i, 134, 44, 22};
    for (int j = 0; j < 3; j++)
        s.switch_row[j] = {12, 176.0 + 30 * j, 320, 24};
    s.cancel = {pw - 200.0, ph - 40.0, 90, 28};
    s.save = {pw - 102.0, ph - 40.0, 90, 28};
    return s;
}

int settings_hit(double x, double y) {
    SettingsLayout s = settings_layout(ws.panel_w, ws.panel_h);
    for (int i = 0; i < 6; i++)
        if (s.swatch[i].contains(x, y)) return hit_swatch0 + i;
    for (int j = 0; j < 3; j++)
        if (s.switch_row[j].contains(x, y)) return hit_switch0 + j;
    if (s.cancel.contains(x, y)) return hit_cancel;
    if (s.save.contains(x, y)) return hit_save;
    return hit_none;
}

Rect tile_cell(const PickerLayout &l, int i, double scroll_y) {
    int col = i % l.cols, row = i / l.cols;
    return {l.grid.x + double(col) * l.tile_w, l.grid.y + double(row) * l.tile_h - scroll_y, double(l.tile_w),
            double(l.tile_h)};
}

unsigned grid_rows(int count, int cols) {
    return (unsigned(count) + unsigned(cols) - 1u) / unsigned(cols);
}
