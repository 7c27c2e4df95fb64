// Puts the window state into a known picker view for input and settings-pane tests (the
// reset itself is support/window_state.h).
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "support/catalogue.h"
#include "support/window_state.h"
#include "window/bridge.h"
#include "window/state.h"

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
    return catalogueJson(numberedEntries(n, "f", "cat", "Cat"));
}
