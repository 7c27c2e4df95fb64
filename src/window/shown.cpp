// The bridge's read-back: the window state in plain values, for the controller's tests.
#include <cmath>

#include "window/bridge.h"
#include "window/settings_pane.h"
#include "window/state.h"

int zv_tile_count() {
    return tile_count();
}

ZvTileShown zv_tile_shown(int i) {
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
    return ws.count_text;
}

const char *zv_notice_shown() {
    return ws.notice;
}

ZvEmptyShown zv_empty_shown() {
    return {ws.empty_message, ws.empty_offer, ws.empty_suggestion, ws.empty_hint};
}

static uint32_t channel(double v) {
    return uint32_t(std::lround(v * 255.0)) & 0xff;
}

uint32_t zv_accent_shown() {
    const Rgb &a = ws.ui_palette.accent;
    return channel(a.r) << 16 | channel(a.g) << 8 | channel(a.b);
}

ZvSettingsShown zv_settings_shown() {
    return {ws.settings_open, ws.settings_accent, ws.set_paste,
            ws.set_on_top,    ws.set_show_tags,   ws.set_remember_recent};
}

int zv_selected() {
    return ws.selected_tile;
}

void zv_select(int i) {
    ws.selected_tile = i;
    queue_redraw();
}

void zv_close_settings() {
    close_settings();
}
