// Puts the window state into a known picker view for input and settings-pane tests.
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "window/bridge.h"
#include "window/state.h"

// A normal-mode panel of pw x ph with no tiles, no chips and every view offset at rest.
// 1100 x 700 gives 7 columns of 153 x 107 and a grid of (12, 112, 1076, 576).
inline void reset_view(int pw = 1100, int ph = 700) {
    zv_reset_tiles();
    zv_clear_chips();
    ws.layer_mode = 0;
    ws.panel_x = ws.panel_y = 0;
    ws.panel_w = pw;
    ws.panel_h = ph;
    ws.scroll_y = 0;
    ws.chip_scroll = 0;
    ws.chips_extent = 0;
    ws.selected_tile = 0;
    ws.kbd_active = 0;
    ws.focus_chips = 0;
    ws.chip_focus = 0;
    ws.hover_tile = -1;
    ws.hover_chip = -1;
    ws.settings_open = 0;
    ws.settings_hover = -1;
    ws.settings_focus = -1;
}

inline void add_tiles(int n) {
    int first = tile_count();
    for (int i = first; i < first + n; i++)
        zv_add_tile(("face" + std::to_string(i)).c_str(), "", 0);
}

// A chip as the painter would have left it.
inline void add_painted_chip(const char *label, double x, double w) {
    zv_add_chip(label, chip_count());
    Chip &c = chip_at(chip_count() - 1);
    c.x = x;
    c.w = w;
}

// A catalogue of n faces "f0".."f<n-1>", every one in category "cat".
inline std::string catalogue_json(int n) {
    std::string json = "[";
    for (int i = 0; i < n; i++) {
        if (i) json += ",";
        json += R"({"t":"f)" + std::to_string(i) + R"(","c":"cat","g":["cat"],"l":["Cat"]})";
    }
    return json + "]";
}
