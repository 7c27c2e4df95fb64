// Puts the window state into a known picker view for input and settings-pane tests (the
// reset itself is support/window_state.h).
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "support/catalogue.h"
#include "support/window_state.h"
#include "window/bridge_test.h"
#include "window/state.h"

inline void add_tiles(int n) {
    int first = tile_count();
    for (int i = first; i < first + n; i++)
        zv_add_tile(("face" + std::to_string(i)).c_str(), "", 0);
}

// A chip as the painter would have measured it: w wide, which the layout places at x.
inline void add_painted_chip(const char *label, double x, double w) {
    zv_add_chip(label, chip_count());
    ws.content.chip_widths.back() = w;
    ASSERT_DOUBLE_EQ(view_layout().chips.back().x, x) << label;
}

// The chips measured so that the row is extent wide: the first chip takes it all, the others
// are not measured (a chip is added when there is none).
inline void measure_chips_to(double extent) {
    if (extent <= 0) return;
    if (chip_count() == 0) zv_add_chip("wide", 0);
    for (double &w : ws.content.chip_widths)
        w = 0;
    ws.content.chip_widths[0] = extent;
}

// A catalogue of n faces "f0".."f<n-1>", every one in category "cat".
inline std::string catalogue_json(int n) {
    return catalogueJson(numberedEntries(n, "f", "cat", "Cat"));
}
