// Showing, hiding, and hiding again by itself once the user has moved on.
#include <gtk-layer-shell/gtk-layer-shell.h>

#include "window/bridge.h"
#include "window/placement.h"
#include "window/settings_pane.h"
#include "window/state.h"
#include "window/window.h"

static void cancel_hide_timer() {
    if (ws.hide_timer) {
        g_source_remove(ws.hide_timer);
        ws.hide_timer = 0;
    }
}

void zv_show(int keep_above) {
    GtkWindow *win = GTK_WINDOW(ws.picker_window);
    GdkDisplay *display = gtk_widget_get_display(ws.picker_window);
    int px = 0, py = 0;
    GdkMonitor *monitor = nullptr;
    if (GdkSeat *seat = gdk_display_get_default_seat(display)) {
        if (GdkDevice *pointer = gdk_seat_get_pointer(seat)) {
            gdk_device_get_position(pointer, nullptr, &px, &py);
            monitor = gdk_display_get_monitor_at_point(display, px, py);
        }
    }

    cancel_hide_timer();
    ws.shown_at = g_get_monotonic_time();
    ws.was_focused = 0;

    if (ws.layer_mode) {
        gtk_layer_set_monitor(win, nullptr); // the compositor picks the output
    } else {
        std::optional<WorkArea> area;
        if (monitor) {
            GdkRectangle r;
            gdk_monitor_get_workarea(monitor, &r);
            area = WorkArea{r.x, r.y, r.width, r.height};
        }
        Placement p = place_window(px, py, area);
        gtk_window_resize(win, p.w, p.h);
        gtk_window_set_keep_above(win, keep_above);
        gtk_window_move(win, p.x, p.y);
    }

    ws.kbd_active = 0;
    ws.focus_chips = 0;
    gtk_widget_show(ws.picker_window);
    gtk_window_present(win);

    // Typing replaces the last query (or accent) instead of appending to it.
    GtkWidget *entry = ws.settings_open ? ws.hex_entry : ws.search_entry;
    gtk_widget_grab_focus(entry);
    gtk_editable_select_region(GTK_EDITABLE(entry), 0, -1);
}

void zv_hide() {
    cancel_hide_timer();
    if (ws.settings_open) close_settings();
    if (ws.picker_window) gtk_widget_hide(ws.picker_window);
}

int zv_visible() {
    return ws.picker_window && gtk_widget_get_visible(ws.picker_window) ? 1 : 0;
}

void zv_set_keep_above(int on) {
    if (ws.layer_mode || !ws.picker_window) return;
    gtk_window_set_keep_above(GTK_WINDOW(ws.picker_window), on);
}

static gboolean on_hide_timer(gpointer) {
    ws.hide_timer = 0;
    if (hide_timer_hides(ws.was_focused, ws.settings_open, ws.pointer_inside,
                         gtk_window_is_active(GTK_WINDOW(ws.picker_window))))
        zv_hide();
    return G_SOURCE_REMOVE;
}

gboolean on_focus_in(GtkWidget *, GdkEventFocus *, gpointer) {
    ws.was_focused = 1;
    cancel_hide_timer();
    return FALSE;
}

gboolean on_focus_out(GtkWidget *, GdkEventFocus *, gpointer) {
    if (focus_out_arms_hide(ws.was_focused, ws.settings_open, ws.pointer_inside, ws.hide_timer != 0,
                            g_get_monotonic_time(), ws.shown_at))
        ws.hide_timer = g_timeout_add(200, on_hide_timer, nullptr);
    return FALSE;
}

gboolean on_crossing(GtkWidget *, GdkEventCrossing *event, gpointer) {
    // Crossings into and out of the window's own child surfaces are not the pointer leaving.
    if (event->detail != GDK_NOTIFY_INFERIOR) ws.pointer_inside = event->type == GDK_ENTER_NOTIFY ? 1 : 0;
    return FALSE;
}

gboolean on_delete(GtkWidget *, GdkEvent *, gpointer) {
    zv_hide(); // the close button hides; the window lives as long as the process
    return TRUE;
}
