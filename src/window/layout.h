// Pure geometry: every position in the window follows from the drawing area's size.
// Nothing here is cached; painting, hit testing and entry placement call these again
// with the current sizes.
#pragma once

// The settings pane's accent swatches and on/off switches.
inline constexpr int swatch_count = 6;
inline constexpr int switch_count = 4;

struct Rect {
    double x = 0, y = 0, w = 0, h = 0;

    // Half-open on both axes: x <= px < x + w, y <= py < y + h.
    bool contains(double px, double py) const { return px >= x && px < x + w && py >= y && py < y + h; }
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

// The panel inside a drawing area of width x height, in window coordinates; reads ws.layer_mode.
Rect panel_rect(int width, int height);
// Reads ws.notice: a notice takes a footer line from the bottom of the grid.
PickerLayout picker_layout(int pw, int ph);
SettingsLayout settings_layout(int pw, int ph);
// The control under a point in panel coordinates, on settings_layout(ws.panel_w, ws.panel_h).
int settings_hit(double x, double y);
// Tile i's whole cell in panel coordinates for a grid scrolled by scroll_y (hit testing uses it
// whole; painting insets it by 2).
Rect tile_cell(const PickerLayout &l, int i, double scroll_y);
// Rows the grid needs for count tiles, in unsigned division as the scroll clamping counts them.
unsigned grid_rows(int count, int cols);
