// The window layer's one state record and the bridge setters that fill it. Setters work
// before zv_build: they store and only skip the redraw, which is how the offscreen render
// and the headless commands use them.
#include "window/state.h"

#include <algorithm>
#include <cmath>

#include "window/a11y.h"
#include "window/bridge.h"
#include "window/layout.h"

WindowState ws;

void ensure_arrays() {
    if (ws.tiles) return;
    ws.tiles = g_array_new(FALSE, TRUE, sizeof(Tile));
    ws.chips = g_array_new(FALSE, TRUE, sizeof(Chip));
}

int tile_count() {
    return ws.tiles ? int(ws.tiles->len) : 0;
}
Tile &tile_at(int i) {
    return g_array_index(ws.tiles, Tile, i);
}
int chip_count() {
    return ws.chips ? int(ws.chips->len) : 0;
}
Chip &chip_at(int i) {
    return g_array_index(ws.chips, Chip, i);
}

void queue_redraw() {
    if (ws.canvas) gtk_widget_queue_draw(ws.canvas);
    a11y_changed();
}

// r in panel coordinates, grown to whole pixels.
static void queue_panel_area(const Rect &r) {
    const int x0 = int(std::floor(ws.panel_x + r.x)), y0 = int(std::floor(ws.panel_y + r.y));
    const int x1 = int(std::ceil(ws.panel_x + r.x + r.w)), y1 = int(std::ceil(ws.panel_y + r.y + r.h));
    gtk_widget_queue_draw_area(ws.canvas, x0, y0, x1 - x0, y1 - y0);
}

void queue_results_redraw() {
    a11y_changed();
    if (!ws.canvas) return;
    if (ws.settings_open) return; // the pane covers the picker; closing it paints everything
    const PickerLayout l = picker_layout(ws.panel_w, ws.panel_h);
    queue_panel_area(l.header);
    // The grid with the scroll bar beside it (4 pixels off, 3 wide).
    queue_panel_area({l.grid.x, l.grid.y, l.grid.w + 7, l.grid.h});
}

void clamp_scroll() {
    PickerLayout l = picker_layout(ws.panel_w, ws.panel_h);
    unsigned rows = grid_rows(tile_count(), l.cols);
    double max_y = double(rows) * l.tile_h - l.grid.h;
    ws.scroll_y = std::min(ws.scroll_y, max_y);
    if (ws.scroll_y < 0) ws.scroll_y = 0;
    double max_x = ws.chips_extent - l.chip_row.w;
    ws.chip_scroll = std::min(ws.chip_scroll, max_x);
    if (ws.chip_scroll < 0) ws.chip_scroll = 0;
}

void zv_set_palette(uint32_t accent, uint32_t accent_dim, uint32_t bg, uint32_t text, uint32_t secondary) {
    ws.base_palette = {rgbOf(accent), rgbOf(accent_dim), rgbOf(bg), rgbOf(text), rgbOf(secondary)};
    apply_contrast();
    queue_redraw();
}

void apply_contrast() {
    ws.ui_palette = ws.base_palette;
    if (!ws.high_contrast) return;
    ws.ui_palette.bg = {0, 0, 0};
    ws.ui_palette.text = {1, 1, 1};
    ws.ui_palette.secondary = {1, 1, 1};
    ws.ui_palette.accent_dim = {0.75, 0.75, 0.75};
}

// Forgets what the empty grid said: new tiles are coming, or a new empty state.
static void clear_empty() {
    for (char **text : {&ws.empty_message, &ws.empty_offer, &ws.empty_suggestion, &ws.empty_hint}) {
        g_free(*text);
        *text = nullptr;
    }
    ws.offer_rect = {};
    ws.hover_offer = 0;
}

bool offer_shown() {
    return tile_count() == 0 && ws.empty_suggestion && *ws.empty_suggestion;
}

void zv_set_empty(const char *message, const char *offer, const char *suggestion, const char *hint) {
    clear_empty();
    ws.empty_message = g_strdup(message ? message : "");
    ws.empty_offer = g_strdup(offer ? offer : "");
    ws.empty_suggestion = g_strdup(suggestion ? suggestion : "");
    ws.empty_hint = g_strdup(hint ? hint : "");
    queue_results_redraw();
}

void zv_reset_tiles() {
    ensure_arrays();
    clear_empty();
    for (int i = 0; i < tile_count(); i++) {
        g_free(tile_at(i).face);
        g_free(tile_at(i).tags);
    }
    g_array_set_size(ws.tiles, 0);
    ws.tiles_generation++;
    ws.scroll_y = 0;
    ws.hover_tile = -1;
    queue_results_redraw();
}

void zv_add_tile(const char *face, const char *tags, int fav) {
    ensure_arrays();
    Tile t{g_strdup(face), g_strdup(tags), fav};
    g_array_append_val(ws.tiles, t);
    queue_results_redraw();
}

void zv_select_first() {
    ws.selected_tile = 0;
    queue_results_redraw();
}

void zv_set_count(const char *text) {
    g_free(ws.count_text);
    ws.count_text = g_strdup(text);
    queue_results_redraw();
}

void zv_set_notice(const char *text) {
    g_free(ws.notice);
    ws.notice = text && *text ? g_strdup(text) : nullptr;
    clamp_scroll(); // the grid's height changes with the footer
    queue_redraw();
}

int zv_grid_cols() {
    return picker_layout(ws.panel_w, ws.panel_h).cols;
}

void zv_clear_chips() {
    ensure_arrays();
    for (int i = 0; i < chip_count(); i++)
        g_free(chip_at(i).label);
    g_array_set_size(ws.chips, 0);
    ws.hover_chip = -1;
    queue_redraw();
}

void zv_add_chip(const char *label, int /*index: chips stand in call order*/) {
    ensure_arrays();
    Chip c{g_strdup(label), 0, 0, 0};
    g_array_append_val(ws.chips, c);
    queue_redraw();
}

void zv_chip_state(int index, const char *label, int on) {
    if (index < 0 || index >= chip_count()) return;
    Chip &c = chip_at(index);
    g_free(c.label);
    c.label = g_strdup(label);
    c.on = on;
    queue_redraw();
}

double zv_get_scroll() {
    return ws.scroll_y;
}

void zv_set_scroll(double y) {
    ws.scroll_y = y;
    clamp_scroll();
    queue_results_redraw();
}
