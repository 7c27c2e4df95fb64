// The window layer's one state record and the bridge setters that fill it. Setters work
// before zv_build: they store and only skip the redraw, which is how the offscreen render
// and the headless commands use them.
#include "window/state.h"

#include <algorithm>
#include <cmath>

#include "window/a11y.h"
#include "window/bridge.h"
#include "window/layout.h"

// Keeps the window's state and turns the controller's calls into changes of it. A setter typically
// frees the old text, stores its own copy and queues a redraw; nothing is painted here. Results
// arrive as zv_reset_tiles followed by zv_add_tile per tile, or zv_set_empty when there are none.
// The layout is not stored but worked out by view_layout from the panel's size, the notice and the
// chip widths, so scrolling is clamped against present values.
WindowState ws;

void ensure_arrays() {
    // Both arrays are made together, so tiles alone tells whether they exist.
    if (ws.content.tiles) return;
    ws.content.tiles = g_array_new(FALSE, TRUE, sizeof(Tile));
    ws.content.chips = g_array_new(FALSE, TRUE, sizeof(Chip));
}

int tile_count() {
    return ws.content.tiles ? int(ws.content.tiles->len) : 0;
}
// The reference points into the array's own storage: appending a tile may move it, so don't hold
// one across zv_add_tile. The index must be in range and the array must exist.
Tile &tile_at(int i) {
    return g_array_index(ws.content.tiles, Tile, i);
}
int chip_count() {
    return ws.content.chips ? int(ws.content.chips->len) : 0;
}
Chip &chip_at(int i) {
    return g_array_index(ws.content.chips, Chip, i);
}

void queue_redraw() {
    if (ws.widgets.canvas) gtk_widget_queue_draw(ws.widgets.canvas);
    a11y_changed();
}

// r in panel coordinates, grown to whole pixels.
static void queue_panel_area(const Rect &r) {
    // Edges are rounded outward so that partly covered pixels are repainted: with the panel at 0,
    // x 10.4 and width 5.2 become 10 to 16, 6 pixels wide.
    const int x0 = int(std::floor(ws.view.panel_x + r.x)), y0 = int(std::floor(ws.view.panel_y + r.y));
    const int x1 = int(std::ceil(ws.view.panel_x + r.x + r.w)),
              y1 = int(std::ceil(ws.view.panel_y + r.y + r.h));
    gtk_widget_queue_draw_area(ws.widgets.canvas, x0, y0, x1 - x0, y1 - y0);
}

void queue_results_redraw() {
    // Comes before the early returns, so accessibility hears of new results even with no canvas or
    // with the pane open.
    a11y_changed();
    if (!ws.widgets.canvas) return;
    if (ws.pane.open) return; // the pane covers the picker; closing it paints everything
    const PickerLayout l = view_layout();
    queue_panel_area(l.header);
    // The grid with the scroll bar beside it (4 pixels off, 3 wide).
    queue_panel_area({l.grid.x, l.grid.y, l.grid.w + 7, l.grid.h});
}

PickerInputs view_inputs() {
    return {ws.content.notice && *ws.content.notice, ws.content.chip_widths};
}

PickerLayout view_layout() {
    return picker_layout(ws.view.panel_w, ws.view.panel_h, view_inputs());
}

void clamp_scroll() {
    PickerLayout l = view_layout();
    unsigned rows = grid_rows(tile_count(), l.cols);
    // Negative when the rows don't fill the grid: 2 rows of 50 in a height of 300 give -200. The
    // minimum then yields -200 and the next check lifts it to 0, so the upper bound must be
    // applied first.
    double max_y = double(rows) * l.tile_h - l.grid.h;
    ws.view.scroll_y = std::min(ws.view.scroll_y, max_y);
    if (ws.view.scroll_y < 0) ws.view.scroll_y = 0;
    double max_x = l.chips_extent - l.chip_row.w;
    ws.view.chip_scroll = std::min(ws.view.chip_scroll, max_x);
    if (ws.view.chip_scroll < 0) ws.view.chip_scroll = 0;
}

void zv_set_palette(uint32_t accent, uint32_t accent_dim, uint32_t bg, uint32_t text, uint32_t secondary) {
    ws.look.base_palette = {rgbOf(accent), rgbOf(accent_dim), rgbOf(bg), rgbOf(text), rgbOf(secondary)};
    apply_contrast();
    queue_redraw();
}

void apply_contrast() {
    // Starting afresh from base_palette lets the normal colours return once high contrast is off.
    ws.look.ui_palette = ws.look.base_palette;
    if (!ws.look.high_contrast) return;
    ws.look.ui_palette.bg = {0, 0, 0};
    ws.look.ui_palette.text = {1, 1, 1};
    ws.look.ui_palette.secondary = {1, 1, 1};
    ws.look.ui_palette.accent_dim = {0.75, 0.75, 0.75};
}

// Forgets what the empty grid said: new tiles are coming, or a new empty state.
static void clear_empty() {
    for (char **text : {&ws.content.empty_message, &ws.content.empty_offer, &ws.content.empty_suggestion,
                        &ws.content.empty_hint}) {
        g_free(*text);
        *text = nullptr;
    }
    ws.view.offer_rect = {};
    ws.view.hover_offer = 0;
}

bool offer_shown() {
    // zv_add_tile leaves the empty state's texts in place, so the tile count has to be checked
    // too.
    return tile_count() == 0 && ws.content.empty_suggestion && *ws.content.empty_suggestion;
}

void zv_set_empty(const char *message, const char *offer, const char *suggestion, const char *hint) {
    // Frees the stored texts before the new ones are copied, so the arguments must not point at
    // them.
    clear_empty();
    ws.content.empty_message = g_strdup(message ? message : "");
    ws.content.empty_offer = g_strdup(offer ? offer : "");
    ws.content.empty_suggestion = g_strdup(suggestion ? suggestion : "");
    ws.content.empty_hint = g_strdup(hint ? hint : "");
    queue_results_redraw();
}

void zv_reset_tiles() {
    ensure_arrays();
    clear_empty();
    // The array holds bare pointers and frees no strings itself, so they must go before the size
    // drops to 0.
    for (int i = 0; i < tile_count(); i++) {
        g_free(tile_at(i).face);
        g_free(tile_at(i).tags);
    }
    g_array_set_size(ws.content.tiles, 0);
    ws.content.tiles_generation++;
    ws.view.scroll_y = 0;
    ws.view.hover_tile = -1;
    queue_results_redraw();
}

void zv_add_tile(const char *face, const char *tags, int fav) {
    ensure_arrays();
    // The copies pass to the array with the record; zv_reset_tiles frees them.
    Tile t{g_strdup(face), g_strdup(tags), fav};
    g_array_append_val(ws.content.tiles, t);
    queue_results_redraw();
}

void zv_select_first() {
    ws.view.selected_tile = 0;
    queue_results_redraw();
}

void zv_set_count(const char *text) {
    g_free(ws.content.count_text);
    ws.content.count_text = g_strdup(text);
    queue_results_redraw();
}

void zv_set_notice(const char *text) {
    g_free(ws.content.notice);
    ws.content.notice = text && *text ? g_strdup(text) : nullptr;
    clamp_scroll(); // the grid's height changes with the footer
    // The footer lies outside the area queue_results_redraw covers, so the whole canvas is
    // redrawn.
    queue_redraw();
}

int zv_grid_cols() {
    return view_layout().cols;
}

void zv_clear_chips() {
    ensure_arrays();
    for (int i = 0; i < chip_count(); i++)
        g_free(chip_at(i).label);
    g_array_set_size(ws.content.chips, 0);
    // Emptied with the chips, since chip_widths is matched to them by index.
    ws.content.chip_widths.clear();
    ws.view.hover_chip = -1;
    queue_redraw();
}

void zv_add_chip(const char *label, int /*index: chips stand in call order*/) {
    ensure_arrays();
    Chip c{g_strdup(label), 0};
    g_array_append_val(ws.content.chips, c);
    // Holds the new chip's place in chip_widths until a paint measures its label.
    ws.content.chip_widths.push_back(0);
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
    return ws.view.scroll_y;
}

void zv_set_scroll(double y) {
    ws.view.scroll_y = y;
    // Any value may be passed: a negative one ends at 0, one past the end at the last full view.
    clamp_scroll();
    queue_results_redraw();
}
