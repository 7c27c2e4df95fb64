// The bridge's read-back: the window state in plain values, for the controller's tests.
#include <cmath>

#include "window/bridge_test.h"
#include "window/callbacks.h"
#include "window/settings_pane.h"
#include "window/state.h"

// Reads plain values back out of ws, so what the setters stored can be compared with what was
// sent. The texts handed out are the stored pointers, not copies: they last only until a later
// setter or reset frees them. A few calls act instead, passing on callbacks, moving the selection
// or closing the pane.
void zv_use_callbacks(const ZvCallbacks *callbacks) {
    keep_callbacks(callbacks);
}

int zv_tile_count() {
    return tile_count();
}

ZvTileShown zv_tile_shown(int i) {
    // tile_at checks no bounds, so an index outside the list is answered here with an empty
    // record.
    if (i < 0 || i >= tile_count()) return {nullptr, nullptr, 0};
    const Tile &t = tile_at(i);
    return {t.face, t.tags, t.fav};
}

int zv_chip_count() {
    return chip_count();
}

ZvChipShown zv_chip_shown(int i) {
    if (i < 0 || i >= chip_count()) return {nullptr, 0};
    const Chip &c = chip_at(i);
    return {c.label, c.on};
}

const char *zv_count_shown() {
    return ws.content.count_text;
}

const char *zv_notice_shown() {
    return ws.content.notice;
}

ZvEmptyShown zv_empty_shown() {
    return {ws.content.empty_message, ws.content.empty_offer, ws.content.empty_suggestion,
            ws.content.empty_hint};
}

// Rounds to the nearest step: 0.5 gives 127.5, hence 128 (0x80), and 1.0 gives 255.
static uint32_t channel(double v) {
    return uint32_t(std::lround(v * 255.0)) & 0xff;
}

uint32_t zv_accent_shown() {
    const Rgb &a = ws.look.ui_palette.accent;
    return channel(a.r) << 16 | channel(a.g) << 8 | channel(a.b);
}

ZvSettingsShown zv_settings_shown() {
    return {ws.pane.open,
            ws.pane.accent,
            pane_switch(setting_paste_after_pick),
            pane_switch(setting_always_on_top),
            pane_switch(setting_show_tags),
            pane_switch(setting_remember_recent)};
}

int zv_selected() {
    return ws.view.selected_tile;
}

void zv_select(int i) {
    ws.view.selected_tile = i;
    queue_redraw();
}

void zv_close_settings() {
    close_settings();
}
