// Showing, hiding, and hiding again by itself once the user has moved on.
#include <malloc.h>

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <gdk/gdkwayland.h>
#include <gdk/gdkx.h>
#include <gtk-layer-shell/gtk-layer-shell.h>

#include "window/bridge.h"
#include "window/input.h"
#include "window/paint.h"
#include "window/placement.h"
#include "window/settings_pane.h"
#include "window/state.h"
#include "window/window.h"

static void cancel_hide_timer() {
    if (ws.timers.hide) {
        g_source_remove(ws.timers.hide);
        ws.timers.hide = 0;
    }
}

// WM_CLASS of the window the window manager calls active, as "instance class".
static char *active_window_class(GdkDisplay *display) {
    if (!GDK_IS_X11_DISPLAY(display)) return nullptr;
    Display *x = GDK_DISPLAY_XDISPLAY(display);
    Atom active = XInternAtom(x, "_NET_ACTIVE_WINDOW", True);
    if (active == None) return nullptr;
    char *names = nullptr;
    gdk_x11_display_error_trap_push(display); // the window may be gone by now
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(x, DefaultRootWindow(x), active, 0, 1, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) == Success &&
        data && count == 1 && format == 32) {
        Window w = *reinterpret_cast<Window *>(data);
        XClassHint hint{};
        if (w != None && XGetClassHint(x, w, &hint)) {
            names = g_strdup_printf("%s %s", hint.res_name ? hint.res_name : "",
                                    hint.res_class ? hint.res_class : "");
            if (hint.res_name) XFree(hint.res_name);
            if (hint.res_class) XFree(hint.res_class);
        }
    }
    if (data) XFree(data);
    gdk_x11_display_error_trap_pop_ignored(display);
    return names;
}

const char *zv_target_class() {
    return ws.presence.target_class ? ws.presence.target_class : "";
}

void zv_set_activation_token(const char *token) {
    g_free(ws.presence.activation_token);
    ws.presence.activation_token = token && *token ? g_strdup(token) : nullptr;
}

// Brings the window up with the token of the --toggle that asked, where there is one: a
// compositor that honours tokens then gives it the focus it would refuse a request of the
// program's own (KWin logs "Cannot grant a token" for those).
static void present_with_token(GtkWindow *win, GdkDisplay *display) {
    char *token = ws.presence.activation_token;
    ws.presence.activation_token = nullptr;
    if (token && GDK_IS_WAYLAND_DISPLAY(display))
        gdk_wayland_display_set_startup_notification_id(display, token);
    else if (token)
        gtk_window_set_startup_id(win, token);
    // An overlay that holds the keyboard has it as it maps; asking to be activated without a
    // token only makes KWin log "Cannot grant a token".
    if (token || !ws.presence.layer_exclusive) gtk_window_present(win);
    g_free(token);
}

void zv_show(int keep_above) {
    GtkWindow *win = GTK_WINDOW(ws.widgets.picker_window);
    GdkDisplay *display = gtk_widget_get_display(ws.widgets.picker_window);
    int px = 0, py = 0;
    GdkMonitor *monitor = nullptr;
    if (GdkSeat *seat = gdk_display_get_default_seat(display)) {
        if (GdkDevice *pointer = gdk_seat_get_pointer(seat)) {
            gdk_device_get_position(pointer, nullptr, &px, &py);
            monitor = gdk_display_get_monitor_at_point(display, px, py);
        }
    }

    // Asked before the panel takes the focus: the window a paste will go back to.
    const bool was_visible = gtk_widget_get_visible(ws.widgets.picker_window);
    if (!was_visible) {
        g_free(ws.presence.target_class);
        ws.presence.target_class = active_window_class(display);
    }

    cancel_hide_timer();
    ws.presence.shown_at = g_get_monotonic_time();
    ws.presence.was_focused = 0;

    if (ws.presence.layer_mode) {
        gtk_layer_set_monitor(win, nullptr); // the compositor picks the output
    } else if (!was_visible) {
        // An open panel stays where it is: the gear or Ctrl+comma must not make it jump to the
        // pointer.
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

    ws.view.kbd_active = 0;
    ws.view.focus_chips = 0;
    // Where the pointer was before the panel opened says nothing of where it is now.
    if (!was_visible) ws.pointer.known = 0;
    rest_pointer();
    gtk_widget_show(ws.widgets.picker_window);
    present_with_token(win, display);

    // Typing replaces the last query (or accent) instead of appending to it. Selecting the text
    // would say so too, but a selection in an entry is offered as the primary selection, and a
    // middle-click elsewhere would then paste the query: the text is dimmed instead.
    GtkWidget *entry = ws.pane.open ? ws.widgets.hex_entry : ws.widgets.search_entry;
    gtk_widget_grab_focus(entry);
    mark_stale(entry);
}

// What a shown picker built and dropped on hiding (its kept layouts, the frames' scratch,
// the toolkit's passing work) is free but stays the process's until glibc hands it back, and
// a hidden picker may idle for hours. A moment after the hiding, when the unmapping is over.
constexpr guint hidden_trim_delay_ms = 200;

static gboolean on_hidden_trim(gpointer) {
    ws.timers.trim = 0;
    if (!zv_visible()) malloc_trim(0);
    return G_SOURCE_REMOVE;
}

void zv_hide() {
    cancel_hide_timer();
    if (ws.pane.open) close_settings();
    if (ws.widgets.picker_window) gtk_widget_hide(ws.widgets.picker_window);
    drop_kept_texts();
    if (!ws.timers.trim)
        ws.timers.trim =
            g_timeout_add_full(G_PRIORITY_LOW, hidden_trim_delay_ms, on_hidden_trim, nullptr, nullptr);
}

int zv_visible() {
    return ws.widgets.picker_window && gtk_widget_get_visible(ws.widgets.picker_window) ? 1 : 0;
}

void zv_set_keep_above(int on) {
    if (ws.presence.layer_mode || !ws.widgets.picker_window) return;
    gtk_window_set_keep_above(GTK_WINDOW(ws.widgets.picker_window), on);
}

static gboolean on_hide_timer(gpointer) {
    ws.timers.hide = 0;
    if (hide_timer_hides(ws.presence.was_focused, ws.pane.open, ws.pointer.inside,
                         gtk_window_is_active(GTK_WINDOW(ws.widgets.picker_window))))
        zv_hide();
    return G_SOURCE_REMOVE;
}

gboolean on_focus_in(GtkWidget *, GdkEventFocus *, gpointer) {
    ws.presence.was_focused = 1;
    cancel_hide_timer();
    return FALSE;
}

gboolean on_focus_out(GtkWidget *, GdkEventFocus *, gpointer) {
    if (focus_out_arms_hide(ws.presence.was_focused, ws.pane.open, ws.pointer.inside, ws.timers.hide != 0,
                            g_get_monotonic_time(), ws.presence.shown_at))
        ws.timers.hide = g_timeout_add(auto_hide_delay_ms, on_hide_timer, nullptr);
    return FALSE;
}

gboolean on_crossing(GtkWidget *, GdkEventCrossing *event, gpointer) {
    // Crossings into and out of the window's own child surfaces are not the pointer leaving.
    if (event->detail != GDK_NOTIFY_INFERIOR) ws.pointer.inside = event->type == GDK_ENTER_NOTIFY ? 1 : 0;
    // A panel that opens under the pointer learns here where the pointer rests.
    if (event->type == GDK_ENTER_NOTIFY) pointer_seen(event->x, event->y);
    return FALSE;
}

gboolean on_delete(GtkWidget *, GdkEvent *, gpointer) {
    zv_hide(); // the close button hides; the window lives as long as the process
    return TRUE;
}
