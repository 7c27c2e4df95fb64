#include "window/input.h"

#include "window/bridge.h"
#include "window/focus.h"
#include "window/hit.h"
#include "window/keys.h"
#include "window/layout.h"
#include "window/settings_pane.h"
#include "window/state.h"

static PickerLayout current_layout() {
    return picker_layout(ws.panel_w, ws.panel_h);
}

void check_load_more() {
    PickerLayout l = current_layout();
    double content = double(grid_rows(tile_count(), l.cols)) * l.tile_h;
    // Keeps asking while the view stays near the end; the controller adds nothing once all
    // results are shown.
    if (ws.scroll_y + l.grid.h >= content - 2.0 * l.tile_h) goMore();
    clamp_scroll(); // with the count goMore may just have changed
}

void move_selection(int step) {
    int n = tile_count();
    if (n == 0) return;
    int target = ws.selected_tile + step;
    while (target >= n) {
        goMore(); // appends through zv_add_tile before it returns, or nothing at the end
        int grown = tile_count();
        if (grown <= n) {
            target = n - 1;
            break;
        }
        n = grown;
    }
    if (target < 0) target = 0;
    ws.selected_tile = target;

    PickerLayout l = current_layout();
    double top = double(target / l.cols) * l.tile_h;
    if (ws.scroll_y > top)
        ws.scroll_y = top;
    else if (top + l.tile_h > ws.scroll_y + l.grid.h)
        ws.scroll_y = top + l.tile_h - l.grid.h;
    check_load_more();
    queue_redraw();
}

void rest_pointer() {
    ws.pointer_resting = 1;
    ws.rest_known = ws.pointer_known;
    ws.rest_x = ws.pointer_x;
    ws.rest_y = ws.pointer_y;
}

bool pointer_seen(double x, double y) {
    ws.pointer_known = 1;
    ws.pointer_x = x;
    ws.pointer_y = y;
    if (!ws.pointer_resting) return false;
    if (!ws.rest_known) {
        ws.rest_known = 1;
        ws.rest_x = x;
        ws.rest_y = y;
        return true;
    }
    const double dx = x - ws.rest_x, dy = y - ws.rest_y;
    if (dx * dx + dy * dy < kDeliberateMove * kDeliberateMove) return true;
    ws.pointer_resting = 0;
    return false;
}

void mark_stale(GtkWidget *entry) {
    ws.stale_entry = entry;
    gtk_editable_set_position(GTK_EDITABLE(entry), -1);
    gtk_widget_set_opacity(entry, gtk_entry_get_text_length(GTK_ENTRY(entry)) > 0 ? 0.5 : 1.0);
}

bool stale_key(unsigned keyval, unsigned state) {
    GtkWidget *entry = ws.stale_entry;
    if (!entry) return false;
    const bool modifier_key = keyval >= GDK_KEY_Shift_L && keyval <= GDK_KEY_Hyper_R;
    if (modifier_key || keyval == GDK_KEY_ISO_Level3_Shift) return false; // Shift alone decides nothing
    ws.stale_entry = nullptr;
    gtk_widget_set_opacity(entry, 1.0);
    const bool shortcut = state & (GDK_CONTROL_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK);
    if (shortcut) return false;
    if (keyval == GDK_KEY_BackSpace || keyval == GDK_KEY_Delete || keyval == GDK_KEY_KP_Delete) {
        gtk_entry_set_text(GTK_ENTRY(entry), "");
        return true;
    }
    if (gdk_keyval_to_unicode(keyval) >= 0x20) gtk_entry_set_text(GTK_ENTRY(entry), ""); // then typed in
    return false;
}

gboolean on_key_press(GtkWidget *, GdkEventKey *event, gpointer) {
    rest_pointer(); // the hand is on the keyboard: the pointer keeps still until moved on purpose
    if (stale_key(event->keyval, event->state)) return TRUE;
    if (ws.settings_open) return settings_key_press(event);
    if (settings_shortcut(event->keyval, event->state)) {
        goMenu(zv_menu_settings);
        return TRUE;
    }
    if (picker_focus_key(event)) return TRUE;
    KeyAction a =
        picker_key_action(event->keyval, event->state, ws.kbd_active, ws.selected_tile, current_layout());
    ws.kbd_active = a.kbd_active;
    follow_zone();
    if (a.hide) zv_hide();
    if (a.moves) move_selection(a.step);
    return a.handled;
}

bool pointer_moved(double x, double y) {
    int tile = tile_hit(x, y);
    int chip = chip_hit(x, y);
    int gear = current_layout().gear.contains(x, y) ? 1 : 0;
    int offer = offer_shown() && ws.offer_rect.contains(x, y) ? 1 : 0;
    if (tile == ws.hover_tile && chip == ws.hover_chip && gear == ws.hover_gear && offer == ws.hover_offer)
        return false;
    ws.hover_tile = tile;
    ws.hover_chip = chip;
    ws.hover_gear = gear;
    ws.hover_offer = offer;
    if (tile >= 0) ws.selected_tile = tile; // the pointer drives the selection too
    queue_redraw();
    return true;
}

gboolean on_motion(GtkWidget *, GdkEventMotion *event, gpointer) {
    double x = event->x - ws.panel_x, y = event->y - ws.panel_y;
    if (ws.layer_exclusive && (x < 0 || y < 0 || x >= ws.panel_w || y >= ws.panel_h)) {
        zv_hide(); // beside an overlay that holds the keyboard: the user has moved on
        return TRUE;
    }
    if (ws.settings_open)
        settings_motion(x, y);
    else if (!pointer_seen(event->x, event->y))
        pointer_moved(x, y);
    return TRUE;
}

void pointer_pressed(unsigned button, double x, double y) {
    int chip = chip_hit(x, y);
    int tile = tile_hit(x, y);
    if (button == 1 && current_layout().gear.contains(x, y))
        goMenu(zv_menu_settings); // the settings, as the tray menu opens them
    else if (button == 1 && offer_shown() && ws.offer_rect.contains(x, y))
        take_suggestion();
    else if (chip >= 0 && button == 1)
        goChip(chip);
    else if (tile >= 0 && button == 1)
        goPick(tile);
    else if (tile >= 0 && button == 3)
        goFav(tile);
}

gboolean on_button_press(GtkWidget *, GdkEventButton *event, gpointer) {
    // The extra double- and triple-press events are not clicks of their own: the single
    // press before them already acted.
    if (event->type != GDK_BUTTON_PRESS) return FALSE;
    double x = event->x - ws.panel_x, y = event->y - ws.panel_y;
    if (ws.layer_exclusive && (x < 0 || y < 0 || x >= ws.panel_w || y >= ws.panel_h)) {
        zv_hide(); // beside an overlay that holds the keyboard: the user has moved on
        return TRUE;
    }
    if (ws.settings_open)
        settings_press(event->button, x, y);
    else
        pointer_pressed(event->button, x, y);
    return TRUE;
}

gboolean on_canvas_leave(GtkWidget *, GdkEventCrossing *, gpointer) {
    ws.settings_hover = -1;
    ws.hover_gear = 0;
    ws.hover_chip = -1;
    ws.hover_tile = -1;
    queue_redraw();
    return FALSE;
}

void scroll_steps(const GdkEventScroll *event, double *v, double *dx) {
    *v = 0;
    *dx = 0;
    switch (event->direction) {
    case GDK_SCROLL_UP:
        *v = -1;
        break;
    case GDK_SCROLL_DOWN:
        *v = 1;
        break;
    case GDK_SCROLL_LEFT:
        *dx = -1;
        break;
    case GDK_SCROLL_RIGHT:
        *dx = 1;
        break;
    case GDK_SCROLL_SMOOTH:
        *dx = event->delta_x;
        *v = event->delta_y;
        break;
    default:
        break;
    }
}

void scroll_by(double x, double y, double v, double dx) {
    PickerLayout l = current_layout();
    if (l.chip_row.contains(x, y))
        ws.chip_scroll += (v + dx) * 80; // either wheel pans the chip row
    else
        ws.scroll_y += l.tile_h * v; // one row per notch; the grid never pans sideways
    check_load_more();
    queue_redraw();
}

gboolean on_scroll(GtkWidget *, GdkEventScroll *event, gpointer) {
    if (ws.settings_open) return TRUE;
    double v, dx;
    scroll_steps(event, &v, &dx);
    scroll_by(event->x - ws.panel_x, event->y - ws.panel_y, v, dx);
    return TRUE;
}

static gboolean on_search_timer(gpointer) {
    ws.search_timer = 0;
    goSearch(gtk_entry_get_text(GTK_ENTRY(ws.search_entry)));
    return G_SOURCE_REMOVE;
}

void on_search_changed(GtkEditable *, gpointer) {
    if (ws.search_timer) g_source_remove(ws.search_timer);
    ws.search_timer = g_timeout_add(search_pause_ms, on_search_timer, nullptr);
    queue_redraw(); // the canvas paints the placeholder of an empty field
}

void search_activated() {
    if (ws.search_timer) {
        // Pick from the results of what was typed, not of the last finished search.
        g_source_remove(ws.search_timer);
        ws.search_timer = 0;
        goSearch(ws.search_entry ? gtk_entry_get_text(GTK_ENTRY(ws.search_entry)) : "");
    }
    // Nothing to pick: Enter takes what the empty list offers instead. It only searches, so an
    // Enter meant for a face never copies one the user has not seen.
    if (take_suggestion()) return;
    if (ws.selected_tile >= 0 && ws.selected_tile < tile_count()) goPick(ws.selected_tile);
}

bool take_suggestion() {
    if (!offer_shown()) return false;
    // zv_reset_tiles frees the suggestion during the search it starts.
    char *text = g_strdup(ws.empty_suggestion);
    if (ws.search_entry) {
        if (ws.stale_entry == ws.search_entry) {
            ws.stale_entry = nullptr; // the suggestion is a new text, not the last one
            gtk_widget_set_opacity(ws.search_entry, 1.0);
        }
        gtk_entry_set_text(GTK_ENTRY(ws.search_entry), text);
        gtk_editable_set_position(GTK_EDITABLE(ws.search_entry), -1);
    }
    // The field's change queued a search of the same text: run it now instead.
    if (ws.search_timer) g_source_remove(ws.search_timer);
    ws.search_timer = 0;
    goSearch(text);
    g_free(text);
    return true;
}

void on_search_activate(GtkEntry *, gpointer) {
    search_activated();
}
