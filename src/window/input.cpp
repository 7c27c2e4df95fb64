#include "window/input.h"

#include "window/bridge.h"
#include "window/callbacks.h"
#include "window/focus.h"
#include "window/hit.h"
#include "window/keys.h"
#include "window/layout.h"
#include "window/settings_pane.h"
#include "window/state.h"

void check_load_more() {
    PickerLayout l = view_layout();
    double content = double(grid_rows(tile_count(), l.cols)) * l.tile_h;
    // Keeps asking while the view stays near the end; the controller adds nothing once all
    // results are shown.
    if (ws.view.scroll_y + l.grid.h >= content - 2.0 * l.tile_h) controller.more();
    clamp_scroll(); // with the count the more callback may just have changed
}

void move_selection(int step) {
    int n = tile_count();
    if (n == 0) return;
    int target = ws.view.selected_tile + step;
    while (target >= n) {
        controller.more(); // appends through zv_add_tile before it returns, or nothing at the end
        int grown = tile_count();
        if (grown <= n) {
            target = n - 1;
            break;
        }
        n = grown;
    }
    if (target < 0) target = 0;
    ws.view.selected_tile = target;

    PickerLayout l = view_layout();
    double top = double(target / l.cols) * l.tile_h;
    if (ws.view.scroll_y > top)
        ws.view.scroll_y = top;
    else if (top + l.tile_h > ws.view.scroll_y + l.grid.h)
        ws.view.scroll_y = top + l.tile_h - l.grid.h;
    check_load_more();
    queue_redraw();
}

void rest_pointer() {
    ws.pointer.resting = 1;
    ws.pointer.rest_known = ws.pointer.known;
    ws.pointer.rest_x = ws.pointer.x;
    ws.pointer.rest_y = ws.pointer.y;
}

bool pointer_seen(double x, double y) {
    ws.pointer.known = 1;
    ws.pointer.x = x;
    ws.pointer.y = y;
    if (!ws.pointer.resting) return false;
    if (!ws.pointer.rest_known) {
        ws.pointer.rest_known = 1;
        ws.pointer.rest_x = x;
        ws.pointer.rest_y = y;
        return true;
    }
    const double dx = x - ws.pointer.rest_x, dy = y - ws.pointer.rest_y;
    if (dx * dx + dy * dy < kDeliberateMove * kDeliberateMove) return true;
    ws.pointer.resting = 0;
    return false;
}

void mark_stale(GtkWidget *entry) {
    ws.view.stale_entry = entry;
    gtk_editable_set_position(GTK_EDITABLE(entry), -1);
    gtk_widget_set_opacity(entry, gtk_entry_get_text_length(GTK_ENTRY(entry)) > 0 ? 0.5 : 1.0);
}

bool stale_key(unsigned keyval, unsigned state) {
    GtkWidget *entry = ws.view.stale_entry;
    if (!entry) return false;
    const bool modifier_key = keyval >= GDK_KEY_Shift_L && keyval <= GDK_KEY_Hyper_R;
    if (modifier_key || keyval == GDK_KEY_ISO_Level3_Shift) return false; // Shift alone decides nothing
    ws.view.stale_entry = nullptr;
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
    if (ws.pane.open) return settings_key_press(event);
    // While an input method composes in the field, every key is its own: Enter commits,
    // Space converts, arrows choose, Escape cancels, none of them picks or hides.
    if (ws.view.preediting && gtk_widget_has_focus(ws.widgets.search_entry)) return FALSE;
    if (settings_shortcut(event->keyval, event->state)) {
        controller.menu(zv_menu_settings);
        return TRUE;
    }
    if (picker_focus_key(event)) return TRUE;
    KeyAction a = picker_key_action(event->keyval, event->state, ws.view.kbd_active, ws.view.selected_tile,
                                    view_layout());
    ws.view.kbd_active = a.kbd_active;
    follow_zone();
    if (a.hide) zv_hide();
    if (a.moves) move_selection(a.step);
    return a.handled;
}

bool pointer_moved(double x, double y) {
    int tile = tile_hit(x, y);
    int chip = chip_hit(x, y);
    int gear = view_layout().gear.contains(x, y) ? 1 : 0;
    int offer = offer_shown() && ws.view.offer_rect.contains(x, y) ? 1 : 0;
    if (tile == ws.view.hover_tile && chip == ws.view.hover_chip && gear == ws.view.hover_gear &&
        offer == ws.view.hover_offer)
        return false;
    ws.view.hover_tile = tile;
    ws.view.hover_chip = chip;
    ws.view.hover_gear = gear;
    ws.view.hover_offer = offer;
    if (tile >= 0) ws.view.selected_tile = tile; // the pointer drives the selection too
    queue_redraw();
    return true;
}

gboolean on_motion(GtkWidget *, GdkEventMotion *event, gpointer) {
    double x = event->x - ws.view.panel_x, y = event->y - ws.view.panel_y;
    if (ws.presence.layer_exclusive && (x < 0 || y < 0 || x >= ws.view.panel_w || y >= ws.view.panel_h)) {
        zv_hide(); // beside an overlay that holds the keyboard: the user has moved on
        return TRUE;
    }
    if (ws.pane.open)
        settings_motion(x, y);
    else if (!pointer_seen(event->x, event->y))
        pointer_moved(x, y);
    return TRUE;
}

void pointer_pressed(unsigned button, double x, double y) {
    int chip = chip_hit(x, y);
    int tile = tile_hit(x, y);
    if (button == 1 && view_layout().gear.contains(x, y))
        controller.menu(zv_menu_settings); // the settings, as the tray menu opens them
    else if (button == 1 && offer_shown() && ws.view.offer_rect.contains(x, y))
        take_suggestion();
    else if (chip >= 0 && button == 1)
        controller.chip(chip);
    else if (tile >= 0 && button == 1)
        controller.pick(tile);
    else if (tile >= 0 && button == 3)
        controller.fav(tile);
}

gboolean on_button_press(GtkWidget *, GdkEventButton *event, gpointer) {
    // The extra double- and triple-press events are not clicks of their own: the single
    // press before them already acted.
    if (event->type != GDK_BUTTON_PRESS) return FALSE;
    double x = event->x - ws.view.panel_x, y = event->y - ws.view.panel_y;
    if (ws.presence.layer_exclusive && (x < 0 || y < 0 || x >= ws.view.panel_w || y >= ws.view.panel_h)) {
        zv_hide(); // beside an overlay that holds the keyboard: the user has moved on
        return TRUE;
    }
    if (ws.pane.open)
        settings_press(event->button, x, y);
    else
        pointer_pressed(event->button, x, y);
    return TRUE;
}

gboolean on_canvas_leave(GtkWidget *, GdkEventCrossing *, gpointer) {
    ws.pane.hover = -1;
    ws.view.hover_gear = 0;
    ws.view.hover_chip = -1;
    ws.view.hover_tile = -1;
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
    PickerLayout l = view_layout();
    if (l.chip_row.contains(x, y))
        ws.view.chip_scroll += (v + dx) * 80; // either wheel pans the chip row
    else
        ws.view.scroll_y += l.tile_h * v; // one row per notch; the grid never pans sideways
    check_load_more();
    queue_redraw();
}

gboolean on_scroll(GtkWidget *, GdkEventScroll *event, gpointer) {
    if (ws.pane.open) return TRUE;
    double v, dx;
    scroll_steps(event, &v, &dx);
    scroll_by(event->x - ws.view.panel_x, event->y - ws.view.panel_y, v, dx);
    return TRUE;
}

static gboolean on_search_timer(gpointer) {
    ws.timers.search = 0;
    controller.search(gtk_entry_get_text(GTK_ENTRY(ws.widgets.search_entry)));
    return G_SOURCE_REMOVE;
}

void on_search_preedit(GtkEntry *, const char *preedit, gpointer) {
    const int now = preedit && *preedit ? 1 : 0;
    if (now == ws.view.preediting) return;
    ws.view.preediting = now;
    queue_redraw(); // the placeholder goes or comes back
}

void on_search_changed(GtkEditable *, gpointer) {
    if (ws.timers.search) g_source_remove(ws.timers.search);
    ws.timers.search = g_timeout_add(search_pause_ms, on_search_timer, nullptr);
    queue_redraw(); // the canvas paints the placeholder of an empty field
}

void search_activated() {
    if (ws.timers.search) {
        // Pick from the results of what was typed, not of the last finished search.
        g_source_remove(ws.timers.search);
        ws.timers.search = 0;
        controller.search(ws.widgets.search_entry ? gtk_entry_get_text(GTK_ENTRY(ws.widgets.search_entry))
                                                  : "");
    }
    // Nothing to pick: Enter takes what the empty list offers instead. It only searches, so an
    // Enter meant for a face never copies one the user has not seen.
    if (take_suggestion()) return;
    if (ws.view.selected_tile >= 0 && ws.view.selected_tile < tile_count())
        controller.pick(ws.view.selected_tile);
}

bool take_suggestion() {
    if (!offer_shown()) return false;
    // zv_reset_tiles frees the suggestion during the search it starts.
    char *text = g_strdup(ws.content.empty_suggestion);
    if (ws.widgets.search_entry) {
        if (ws.view.stale_entry == ws.widgets.search_entry) {
            ws.view.stale_entry = nullptr; // the suggestion is a new text, not the last one
            gtk_widget_set_opacity(ws.widgets.search_entry, 1.0);
        }
        gtk_entry_set_text(GTK_ENTRY(ws.widgets.search_entry), text);
        gtk_editable_set_position(GTK_EDITABLE(ws.widgets.search_entry), -1);
    }
    // The field's change queued a search of the same text: run it now instead.
    if (ws.timers.search) g_source_remove(ws.timers.search);
    ws.timers.search = 0;
    controller.search(text);
    g_free(text);
    return true;
}

void on_search_activate(GtkEntry *, gpointer) {
    search_activated();
}
