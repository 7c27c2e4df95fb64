// Pure geometry: every position in the window follows from the drawing area's size, the
// desktop's text size (px) and, for the picker, what PickerInputs names. Nothing here is
// cached; painting, hit testing and entry placement call these again with the current sizes.
#pragma once

#include <span>
#include <vector>

#include "settings/fields.h"

// The settings pane's accent swatches and on/off switches (one row per switch of
// settings/fields.h).
inline constexpr int swatch_count = 6;
inline constexpr int switch_count = kSwitchCount;

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;

    // Half-open on both axes: x <= px < x + w, y <= py < y + h.
    bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// A chip's extent along the chip row: x from the row's left edge, before chip_scroll.
struct ChipPlace {
    double x = 0, w = 0;
};

// What the picker's geometry depends on beyond the panel's size.
struct PickerInputs {
    bool notice = false; // the footer shows a notice: it takes its line from the bottom of the grid
    // Each chip's measured width, label and padding, in chip order (0: not measured yet, and
    // then it takes no room).
    std::span<const double> chip_widths;
};

struct PickerLayout {
    Rect header;
    Rect gear;   // the settings button at the header's right end
    Rect footer; // the notice line; the grid ends above it only while a notice shows
    Rect search_box;
    Rect chip_row;
    Rect grid;
    int cols = 3;
    int tile_w = 1;
    int tile_h = 1;
    std::vector<ChipPlace> chips; // one per chip width, 6 pixels apart
    double chips_extent = 0;      // from the first chip's left edge to the last one's right
};

struct SettingsLayout {
    Rect title;
    Rect accent_label;
    Rect hex_box;
    Rect message;
    Rect swatch[swatch_count];
    Rect switch_row[switch_count];
    Rect cancel;
    Rect save;
};

// Codes of the settings-pane controls, as settings_hit returns them and settings_hover holds them.
enum SettingsHit {
    hit_none = -1,
    hit_swatch0 = 0,  // .. swatch_count - 1
    hit_switch0 = 10, // .. hit_switch0 + switch_count - 1
    hit_cancel = 20,
    hit_save = 21,
};
static_assert(hit_swatch0 + swatch_count <= hit_switch0 && hit_switch0 + switch_count <= hit_cancel,
              "every control has a code of its own");

// The panel inside a drawing area of width x height, in window coordinates; reads ws.presence.layer_mode.
Rect panel_rect(int width, int height);
PickerLayout picker_layout(int pw, int ph, const PickerInputs &inputs = {});
SettingsLayout settings_layout(int pw, int ph);
// The control under a point in panel coordinates, on settings_layout(ws.view.panel_w, ws.view.panel_h).
int settings_hit(double x, double y);
// Tile i's whole cell in panel coordinates for a grid scrolled by scroll_y (hit testing uses it
// whole; painting insets it by 2).
Rect tile_cell(const PickerLayout &l, int i, double scroll_y);
// Rows the grid needs for count tiles, in unsigned division as the scroll clamping counts them.
unsigned grid_rows(int count, int cols);
