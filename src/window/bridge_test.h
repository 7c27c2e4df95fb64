// What the window holds back, for the controller's tests and the window's own: compiled into
// the window library with the rest, declared apart from window/bridge.h so that production
// code cannot come to lean on it (under src/, only window/shown.cpp includes this header).
#pragma once

#include <cstdint>

#include "window/bridge.h"

// Keeps a copy of callbacks as zv_init does, without opening a display: the headless tests
// put the real controller behind the window this way.
void zv_use_callbacks(const ZvCallbacks *callbacks);

// What the window holds of what it was handed, read back in plain values, and two moves that
// set a starting point (zv_select, zv_close_settings): the controller's tests check its
// decisions against the real window through these and reach no further into the window
// layer. Strings are the window's own, valid until the next zv_ call that changes them; an
// index out of range gives an empty tile or chip.
struct ZvTileShown {
    const char *face; // nullptr out of range
    const char *tags;
    int fav;
};
struct ZvChipShown {
    const char *label; // nullptr out of range
    int on;
};
struct ZvEmptyShown {
    const char *message; // nullptr while the window holds no empty state
    const char *offer, *suggestion, *hint;
};
struct ZvSettingsShown {
    int open;
    const char *accent; // as zv_settings handed it over; nullptr before
    int paste, on_top, show_tags, remember_recent;
};
int zv_tile_count();
ZvTileShown zv_tile_shown(int i);
int zv_chip_count();
ZvChipShown zv_chip_shown(int i);
const char *zv_count_shown();  // nullptr before the first zv_set_count
const char *zv_notice_shown(); // nullptr when the footer has no notice
uint32_t zv_accent_shown();    // the accent the window paints with, as 0xRRGGBB
ZvEmptyShown zv_empty_shown();
ZvSettingsShown zv_settings_shown();
int zv_selected();
void zv_select(int i);
void zv_close_settings();
