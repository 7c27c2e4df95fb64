#include "window/layout.h"

#include "base/panel_size.h"

#include <algorithm>
#include <cmath>

#include "window/state.h"

Rect panel_rect(int width, int height) {
    if (!ws.presence.layer_mode) return {0, 0, double(width), double(height)};
    // A full-screen overlay: keep the margin and never grow beyond the default size; at least
    // one pixel when the margin leaves nothing.
    int pw = std::max(panelSide(width, kPanelWidth), 1);
    int ph = std::max(panelSide(height, kPanelHeight), 1);
    return {double((width - pw) / 2), double((height - ph) / 2), double(pw), double(ph)};
}

// Every chip is placed, visible or not: hit testing and scroll clamping read them all. A chip
// not measured yet takes no room (and cannot be hit).
static void place_chips(PickerLayout &l, std::span<const double> widths) {
    l.chips.reserve(widths.size());
    double offset = 0;
    for (double w : widths) {
        l.chips.push_back({offset, w});
        if (w > 0) offset += w + 6;
    }
    l.chips_extent = offset - 6 > 0 ? offset - 6 : 0;
}

PickerLayout picker_layout(int pw, int ph, const PickerInputs &inputs) {
    PickerLayout l;
    double cw = pw - 24.0;
    int ci = int(cw);
    // Tiles grow with the text: at least 140 pixels wide at the normal size.
    unsigned least = unsigned(std::lround(px(140)));
    l.cols = ci < int(3 * least) ? 3 : int(unsigned(ci) / least);
    l.tile_w = ci / l.cols;
    if (l.tile_w <= 0) l.tile_w = 1;
    l.tile_h = int(std::round(0.7 * l.tile_w));
    if (l.tile_h <= 0) l.tile_h = 1;
    // Rows as tall as their text needs, 8 pixels apart.
    l.header = {12, 12, cw, px(22)};
    l.gear = {12 + cw - px(22), 12, px(22), px(22)};
    l.search_box = {12, l.header.y + l.header.h + 8, cw, px(32)};
    l.chip_row = {12, l.search_box.y + l.search_box.h + 8, cw, px(22)};
    const double grid_y = l.chip_row.y + l.chip_row.h + 8;
    const bool notice = inputs.notice;
    // Two lines: a notice says what failed and what to do; the grid ends 6 pixels above it.
    const double footer_h = px(40);
    l.footer = {12, ph - 10 - footer_h, cw, footer_h};
    l.grid = {12, grid_y, cw, std::max(1.0, ph - grid_y - 12 - (notice ? footer_h + 6 : 0))};
    place_chips(l, inputs.chip_widths);
    return l;
}

SettingsLayout settings_layout(int pw, int ph) {
    SettingsLayout s;
    double cw = pw - 24.0;
    // Every length grows with the text; the margins stay.
    s.title = {12, 12, cw, px(22)};
    s.accent_label = {12, px(50), cw, px(18)};
    s.hex_box = {12, px(74), px(160), px(32)};
    s.message = {12, px(110), cw, px(16)};
    for (int i = 0; i < swatch_count; i++)
        s.swatch[i] = {12.0 + px(52) * i, px(134), px(44), px(22)};
    for (int j = 0; j < switch_count; j++)
        // A choice's row holds its button after the label.
        s.switch_row[j] = {12, px(176) + px(30) * j,
                           px(switchField(j).kind == SettingKind::choice ? 520 : 320), px(24)};
    s.cancel = {pw - 12 - px(188), ph - 12 - px(28), px(90), px(28)};
    s.save = {pw - 12 - px(90), ph - 12 - px(28), px(90), px(28)};
    return s;
}

int settings_hit(double x, double y) {
    SettingsLayout s = settings_layout(ws.view.panel_w, ws.view.panel_h);
    for (int i = 0; i < swatch_count; i++)
        if (s.swatch[i].contains(x, y)) return hit_swatch0 + i;
    for (int j = 0; j < switch_count; j++)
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
