// The window layer's one process-wide state. Everything here lives on the toolkit thread.
#pragma once

#include <glib.h>
#include <gtk/gtk.h>

#include "base/colour.h"
#include "base/panel_size.h"
#include "window/layout.h"

struct Tile {
    char *face; // own copy (g_strdup)
    char *tags; // own copy; "" means no second line
    int fav;
};

struct Chip {
    char *label; // own copy
    int on;
    double x; // left edge within the chip row content, before chip_scroll; written by painting
    double w; // painted width; written by painting
};

struct UiPalette {
    Rgb accent, accent_dim, bg, text, secondary;
};

struct WindowState {
    GtkWidget *picker_window = nullptr;
    GtkWidget *canvas = nullptr;
    GtkWidget *search_entry = nullptr;
    GtkWidget *hex_entry = nullptr;
    GdkVisual *rgba_visual = nullptr;
    void *indicator = nullptr; // AppIndicator*, kept opaque so this header needs no indicator headers
    GtkCssProvider *css_provider = nullptr;

    guint search_timer = 0;
    guint hide_timer = 0;
    guint trim_timer = 0; // hands back what a hiding freed
    int layer_mode = 0;
    // Layer-shell before version 4 has no on-demand keyboard: the overlay takes the keyboard
    // exclusively while it is shown, and a click beside the panel closes it.
    int layer_exclusive = 0;
    char *activation_token = nullptr; // zv_set_activation_token: spent by the next show
    int pointer_inside = 0;
    gint64 shown_at = 0;
    int was_focused = 0;
    bool frame_drawn = false; // the picker has painted at least once

    GArray *tiles = nullptr;       // of Tile
    unsigned tiles_generation = 0; // counts zv_reset_tiles: tile i names another face after one
    GArray *chips = nullptr;       // of Chip
    char *count_text = nullptr;
    char *notice = nullptr;       // the footer line; nullptr or "" when there is none
    char *target_class = nullptr; // zv_target_class: the X11 window the panel opened over
    char *render_query = nullptr;

    // What the grid says when it has no tiles (zv_set_empty); all nullptr when it was told nothing.
    char *empty_message = nullptr;
    char *empty_offer = nullptr;      // "" when nothing near finds faces
    char *empty_suggestion = nullptr; // the search text the offer stands for
    char *empty_hint = nullptr;
    Rect offer_rect; // where the offer was last painted, in panel coordinates; empty when it was not
    int hover_offer = 0;

    int selected_tile = 0;
    int kbd_active = 0;
    int focus_chips = 0; // the keys go to the chip row (the canvas holds the toolkit focus)
    int chip_focus = 0;  // the chip that Space or Enter toggles
    double scroll_y = 0;
    double chip_scroll = 0;
    double chips_extent = 0;
    double panel_x = 0, panel_y = 0;
    int panel_w = kPanelWidth, panel_h = kPanelHeight;
    int hover_tile = -1;
    int hover_chip = -1;
    int hover_gear = 0;

    // Where the pointer was last seen (window coordinates), and whether it is held at rest: after
    // a show or a key it must move deliberately away from rest_x/rest_y before it takes the
    // selection, so a resting or jittering pointer never changes what Enter picks.
    GtkWidget *stale_entry = nullptr; // mark_stale's entry until a key decides its text's fate
    int pointer_known = 0;
    double pointer_x = 0, pointer_y = 0;
    int pointer_resting = 0;
    int rest_known = 0;
    double rest_x = 0, rest_y = 0;

    UiPalette ui_palette;    // what the painter uses: base_palette, or its high-contrast form
    UiPalette base_palette;  // as the controller set it
    int high_contrast = 0;   // the desktop asks for a high-contrast theme
    double text_scale = 1.0; // the desktop's text size against 96 dpi: painted text and rows grow by it
    PangoFontDescription *ui_font = nullptr;
    PangoFontDescription *face_font = nullptr;

    int settings_open = 0;
    int set_paste = 0, set_on_top = 0, set_show_tags = 0, set_remember_recent = 0;
    char *settings_accent = nullptr;
    char *settings_error = nullptr;
    int settings_hover = -1;
    int settings_focus = -1; // the SettingsHit code of the control Space or Enter works
};

extern WindowState ws;

// A length of the painted layout at the desktop's text size.
inline double px(double v) {
    return v * ws.text_scale;
}

// Creates tiles and chips, empty, when they do not exist yet.
void ensure_arrays();
int tile_count();
Tile &tile_at(int i);
int chip_count();
Chip &chip_at(int i);
// ui_palette from base_palette and high_contrast: black under white text, light grey for the
// dim strokes, the accent kept.
void apply_contrast();
// Queues a redraw of the canvas when it exists.
void queue_redraw();
// Queues a redraw of what new results change: the grid, its scroll bar and the header with the
// count. The search box and the chip row keep their pixels.
void queue_results_redraw();
// Keeps scroll_y and chip_scroll inside their ranges for the current panel size.
void clamp_scroll();
// The empty grid offers a search (zv_set_empty) and shows no tiles.
bool offer_shown();
