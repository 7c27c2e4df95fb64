// The window layer's one process-wide state, a record per concern. Everything here lives on the
// toolkit thread.
#pragma once

#include <glib.h>
#include <gtk/gtk.h>

#include <vector>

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
};

struct UiPalette {
    Rgb accent, accent_dim, bg, text, secondary;
};

// The toolkit's objects the window made (zv_build, zv_tray, the stylesheet).
struct Widgets {
    GtkWidget *picker_window = nullptr;
    GtkWidget *canvas = nullptr;
    GtkWidget *search_entry = nullptr;
    GtkWidget *hex_entry = nullptr;
    GdkVisual *rgba_visual = nullptr;
    void *indicator = nullptr; // AppIndicator*, kept opaque so this header needs no indicator headers
    GtkCssProvider *css_provider = nullptr;
};

// The main loop's timeouts the window holds; 0 when none is pending.
struct Timers {
    guint search = 0;
    guint hide = 0;
    guint trim = 0; // hands back what a hiding freed
};

// How and when the panel was shown.
struct Presence {
    int layer_mode = 0;
    // Layer-shell before version 4 has no on-demand keyboard: the overlay takes the keyboard
    // exclusively while it is shown, and a click beside the panel closes it.
    int layer_exclusive = 0;
    char *activation_token = nullptr; // zv_set_activation_token: spent by the next show
    gint64 shown_at = 0;
    int was_focused = 0;
    bool frame_drawn = false;     // the picker has painted at least once
    char *target_class = nullptr; // zv_target_class: the X11 window the panel opened over
};

// What the controller handed over to show (the bridge's setters).
struct Content {
    GArray *tiles = nullptr;       // of Tile
    unsigned tiles_generation = 0; // counts zv_reset_tiles: tile i names another face after one
    GArray *chips = nullptr;       // of Chip
    // Each chip's label measured with its padding, by the paint that last showed the row (text
    // is measured against the target's font options); 0 until then. Where the chips lie is
    // the layout's (view_layout).
    std::vector<double> chip_widths;
    char *count_text = nullptr;
    char *notice = nullptr; // the footer line; nullptr or "" when there is none
    char *render_query = nullptr;

    // What the grid says when it has no tiles (zv_set_empty); all nullptr when it was told nothing.
    char *empty_message = nullptr;
    char *empty_offer = nullptr;      // "" when nothing near finds faces
    char *empty_suggestion = nullptr; // the search text the offer stands for
    char *empty_hint = nullptr;
};

// The picker view: the panel's place and size, selection, keyboard zone, scrolling, hovering.
struct View {
    Rect offer_rect; // where the offer was last painted, in panel coordinates; empty when it was not
    int hover_offer = 0;

    int selected_tile = 0;
    int kbd_active = 0;
    int focus_chips = 0; // the keys go to the chip row (the canvas holds the toolkit focus)
    int chip_focus = 0;  // the chip that Space or Enter toggles
    double scroll_y = 0;
    double chip_scroll = 0;
    double panel_x = 0, panel_y = 0;
    int panel_w = kPanelWidth, panel_h = kPanelHeight;
    int hover_tile = -1;
    int hover_chip = -1;
    int hover_gear = 0;
    GtkWidget *stale_entry = nullptr; // mark_stale's entry until a key decides its text's fate
    int preediting = 0; // an input method is composing in the search field (its text still empty)
};

// Where the pointer was last seen (window coordinates), and whether it is held at rest: after
// a show or a key it must move deliberately away from rest_x/rest_y before it takes the
// selection, so a resting or jittering pointer never changes what Enter picks.
struct Pointer {
    int inside = 0;
    int known = 0;
    double x = 0, y = 0;
    int resting = 0;
    int rest_known = 0;
    double rest_x = 0, rest_y = 0;
};

// Colours, fonts and text size the painter uses.
struct Look {
    UiPalette ui_palette;    // what the painter uses: base_palette, or its high-contrast form
    UiPalette base_palette;  // as the controller set it
    int high_contrast = 0;   // the desktop asks for a high-contrast theme
    double text_scale = 1.0; // the desktop's text size against 96 dpi: painted text and rows grow by it
    PangoFontDescription *ui_font = nullptr;
    PangoFontDescription *face_font = nullptr;
};

// The settings pane and its working copy (zv_settings), handed back on Save.
struct SettingsPane {
    int open = 0;
    int on[switch_count] = {}; // switch j of settings/fields.h
    char *accent = nullptr;
    char *error = nullptr;
    int hover = -1;
    int focus = -1; // the SettingsHit code of the control Space or Enter works
};

// The window layer's one state, a record per concern.
struct WindowState {
    Widgets widgets;
    Timers timers;
    Presence presence;
    Content content;
    View view;
    Pointer pointer;
    Look look;
    SettingsPane pane;
};

extern WindowState ws;

// A length of the painted layout at the desktop's text size.
inline double px(double v) {
    return v * ws.look.text_scale;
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
// What the picker's layout depends on now: the footer's notice and the chips' measured widths.
PickerInputs view_inputs();
// The picker's layout at the panel's present size, from view_inputs.
PickerLayout view_layout();
// Keeps scroll_y and chip_scroll inside their ranges for the current panel size.
void clamp_scroll();
// The empty grid offers a search (zv_set_empty) and shows no tiles.
bool offer_shown();
