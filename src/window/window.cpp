// Toolkit start, the widget tree, the main loop and the clipboard.
#include "window/window.h"

#include "base/panel_size.h"

#include <clocale>
#include <string>

#include <gdk/gdkwayland.h>
#include <gdk/gdkx.h>
#include <gtk-layer-shell/gtk-layer-shell.h>

#include "window/a11y.h"
#include "window/bridge.h"
#include "window/callbacks.h"
#include "window/desktop_prefs.h"
#include "window/geometry.h"
#include "window/input.h"
#include "window/layout.h"
#include "window/paint.h"
#include "window/settings_pane.h"
#include "window/state.h"

int zv_init(const ZvCallbacks *callbacks) {
    keep_callbacks(callbacks);
    g_set_prgname("zelvorn-picker");
    // Everything here is drawn with cairo. On X11, GDK would otherwise set up OpenGL at start
    // to choose its visuals, loading the GL driver (with a software renderer, all of LLVM:
    // 8 MB of private memory and milliseconds of start) for nothing. A GDK_GL of the user's
    // own is kept; ours is taken back once read, so that nothing this process starts sees it.
    const bool ownGl = !g_getenv("GDK_GL");
    if (ownGl) g_setenv("GDK_GL", "disable", TRUE);
    // The toolkit would set the whole locale from the environment, undoing the messages'
    // locale the language chosen earlier may need (base/i18n): everything else is set here
    // as it would, the messages' kept.
    const std::string messages = setlocale(LC_MESSAGES, nullptr);
    setlocale(LC_ALL, "");
    setlocale(LC_MESSAGES, messages.c_str());
    gtk_disable_setlocale();
    const gboolean ok = gtk_init_check(nullptr, nullptr);
    if (ownGl) g_unsetenv("GDK_GL");
    if (!ok) return 0;
    // Focusing an entry must not select its text: a selection claims the primary selection.
    g_object_set(gtk_settings_get_default(), "gtk-entry-select-on-focus", FALSE, nullptr);
    return 1;
}

// The dark variant of the desktop's theme, for what the toolkit draws itself (the fallback
// tray menu, an entry's context menu). Asking for it reloads the whole theme, a stylesheet
// of thousands of rules: it waits until the picker is on the screen, whose own stylesheet
// covers every part the first frame shows.
static void prefer_dark_theme() {
    static bool asked = false; // every setting of it reloads the theme, even to the same value
    if (asked) return;
    asked = true;
    if (GtkSettings *settings = gtk_settings_get_default())
        g_object_set(settings, "gtk-application-prefer-dark-theme", TRUE, nullptr);
}

void zv_main() {
    gtk_main();
}

void zv_quit() {
    gtk_main_quit();
}

// ---- work that waits for the first frame ------------------------------------------------

namespace {

void (*settled_fn)() = nullptr;
bool settled_waits_for_frame = false;
constexpr guint settled_frame_limit_ms = 1000;

void run_settled_now() {
    void (*fn)() = settled_fn;
    settled_fn = nullptr;
    settled_waits_for_frame = false;
    prefer_dark_theme();
    if (fn) fn();
}

gboolean on_settled_limit(gpointer) {
    run_settled_now(); // a shown picker that never drew must not keep the tray away
    return G_SOURCE_REMOVE;
}

gboolean on_settled_idle(gpointer) {
    if (!settled_fn) return G_SOURCE_REMOVE;
    if (zv_visible() && !ws.presence.frame_drawn) {
        // A picker is on its way to the screen: its first frame comes first.
        if (!settled_waits_for_frame) g_timeout_add(settled_frame_limit_ms, on_settled_limit, nullptr);
        settled_waits_for_frame = true;
        return G_SOURCE_REMOVE;
    }
    run_settled_now();
    return G_SOURCE_REMOVE;
}

} // namespace

void zv_when_settled(void (*fn)()) {
    settled_fn = fn;
    // Below the commands posted from the socket (a --toggle that started this instance) and
    // below drawing, so that a picker asked for maps and paints first.
    g_idle_add_full(G_PRIORITY_LOW, on_settled_idle, nullptr, nullptr);
}

void frame_drawn() {
    ws.presence.frame_drawn = true;
    if (settled_fn && settled_waits_for_frame)
        g_idle_add_full(G_PRIORITY_LOW, on_settled_idle, nullptr, nullptr);
}

// Runs the command callback on the toolkit thread for a code posted from another thread.
static gboolean on_idle_command(gpointer data) {
    controller.command(GPOINTER_TO_INT(data));
    return G_SOURCE_REMOVE;
}

// runs on any thread: the default main context's idle queue is thread-safe.
void zv_post(int code) {
    g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, on_idle_command, GINT_TO_POINTER(code), nullptr);
}

void zv_copy(const char *text) {
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), text, -1);
}

void zv_copy_primary(const char *text) {
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_PRIMARY), text, -1);
}

// Layer mode: the overlay covers the whole output; clicks beside the panel belong to the
// windows beneath, so only the panel takes input.
static void limit_input_to_panel(GdkWindow *w) {
    if (ws.presence.layer_exclusive) {
        // The keyboard is held while the overlay is up; a click beside the panel must reach it
        // to close it, or the user could not get the keys back with the pointer.
        gdk_window_input_shape_combine_region(w, nullptr, 0, 0);
        return;
    }
    cairo_rectangle_int_t r{int(ws.view.panel_x), int(ws.view.panel_y), ws.view.panel_w, ws.view.panel_h};
    cairo_region_t *region = cairo_region_create_rectangle(&r);
    gdk_window_input_shape_combine_region(w, region, 0, 0);
    cairo_region_destroy(region);
}

gboolean on_map(GtkWidget *, GdkEvent *, gpointer) {
    clear_opaque_region();
    // Hiding destroys the layer surface and the next show makes a new one, which starts taking
    // input everywhere; the canvas keeps its size, so no size-allocate comes to set it again.
    if (ws.presence.layer_mode && ws.widgets.picker_window)
        if (GdkWindow *w = gtk_widget_get_window(ws.widgets.picker_window)) limit_input_to_panel(w);
    return FALSE;
}

void on_canvas_size_allocate(GtkWidget *, GdkRectangle *allocation, gpointer) {
    take_panel_geometry(allocation->width, allocation->height);
    if (GdkWindow *w = ws.widgets.picker_window ? gtk_widget_get_window(ws.widgets.picker_window) : nullptr)
        if (ws.presence.layer_mode) limit_input_to_panel(w);
    clear_opaque_region();
    check_load_more(); // a taller grid may show the end of what is loaded
}

gboolean place_entry(GtkOverlay *overlay, GtkWidget *child, GdkRectangle *allocation, gpointer) {
    Rect panel = panel_rect(gtk_widget_get_allocated_width(GTK_WIDGET(overlay)),
                            gtk_widget_get_allocated_height(GTK_WIDGET(overlay)));
    int pw = int(panel.w), ph = int(panel.h);
    Rect box =
        child == ws.widgets.hex_entry ? settings_layout(pw, ph).hex_box : picker_layout(pw, ph).search_box;
    int natural = 0;
    gtk_widget_get_preferred_height(child, nullptr, &natural);
    allocation->x = int(box.x + panel.x + 8);
    allocation->width = int(box.w - 16);
    allocation->height = natural;
    allocation->y = int((box.h - natural) * 0.5 + box.y + panel.y);
    return TRUE;
}

static GtkWidget *new_entry(const char *name) {
    GtkWidget *e = gtk_entry_new();
    gtk_widget_set_name(e, name);
    gtk_entry_set_has_frame(GTK_ENTRY(e), FALSE);
    return e;
}

static void make_layer_surface(GtkWindow *win) {
    gtk_layer_init_for_window(win);
    gtk_layer_set_layer(win, GTK_LAYER_SHELL_LAYER_OVERLAY);
    gtk_layer_set_anchor(win, GTK_LAYER_SHELL_EDGE_LEFT, TRUE);
    gtk_layer_set_anchor(win, GTK_LAYER_SHELL_EDGE_RIGHT, TRUE);
    gtk_layer_set_anchor(win, GTK_LAYER_SHELL_EDGE_TOP, TRUE);
    gtk_layer_set_anchor(win, GTK_LAYER_SHELL_EDGE_BOTTOM, TRUE);
    // Neither reserve space nor be pushed aside by panels that do.
    gtk_layer_set_exclusive_zone(win, -1);
    // Asked, not tried: the library only logs a warning when on-demand is missing.
    ws.presence.layer_exclusive = gtk_layer_get_protocol_version() < 4 ? 1 : 0;
    gtk_layer_set_keyboard_mode(win, ws.presence.layer_exclusive ? GTK_LAYER_SHELL_KEYBOARD_MODE_EXCLUSIVE
                                                                 : GTK_LAYER_SHELL_KEYBOARD_MODE_ON_DEMAND);
    gtk_layer_set_namespace(win, "zelvorn-picker");
}

// The window, the overlay and the canvas all paint themselves, translucent where the screen
// offers an RGBA visual.
static void paint_own_background(GtkWidget *widget) {
    gtk_widget_set_app_paintable(widget, TRUE);
    if (ws.widgets.rgba_visual) gtk_widget_set_visual(widget, ws.widgets.rgba_visual);
}

// The top-level window: undecorated, off the task bar and pager, a layer surface where the
// compositor offers one.
static GtkWidget *new_picker_window() {
    GtkWidget *window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    ws.widgets.picker_window = window;
    GtkWindow *win = GTK_WINDOW(window);
    gtk_widget_set_name(window, "zv-root");
    gtk_window_set_title(win, "Zelvorn Picker");
    gtk_window_set_decorated(win, FALSE);
    gtk_window_set_skip_taskbar_hint(win, TRUE);
    gtk_window_set_skip_pager_hint(win, TRUE);
    GdkDisplay *display = gdk_display_get_default();
    // Only X11 lets a client place its window at the pointer; a Wayland compositor places the
    // window itself, and asking there reads a seat a headless compositor may not have.
    if (display && GDK_IS_X11_DISPLAY(display)) {
        gtk_window_set_type_hint(win, GDK_WINDOW_TYPE_HINT_UTILITY);
        gtk_window_set_position(win, GTK_WIN_POS_MOUSE);
    }
    gtk_window_set_default_size(win, kPanelWidth, kPanelHeight);

    if (zv_layer_offered()) {
        ws.presence.layer_mode = 1;
        make_layer_surface(win);
    } else if (display && GDK_IS_WAYLAND_DISPLAY(display)) {
        // Without layer-shell the compositor places the window. mutter puts an ordinary window
        // in the top-left corner of the work area (0,32 under GNOME's top bar) but centres a
        // modal one that has no parent on the monitor in use; the panel has no other window
        // to block, so being modal costs nothing else.
        gtk_window_set_modal(win, TRUE);
    }

    ws.widgets.rgba_visual = gdk_screen_get_rgba_visual(gtk_widget_get_screen(window));
    paint_own_background(window);
    gtk_widget_add_events(window, GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK);

    g_signal_connect(window, "key-press-event", G_CALLBACK(on_key_press), nullptr);
    g_signal_connect(window, "focus-in-event", G_CALLBACK(on_focus_in), nullptr);
    g_signal_connect(window, "focus-out-event", G_CALLBACK(on_focus_out), nullptr);
    g_signal_connect(window, "enter-notify-event", G_CALLBACK(on_crossing), nullptr);
    g_signal_connect(window, "leave-notify-event", G_CALLBACK(on_crossing), nullptr);
    g_signal_connect(window, "delete-event", G_CALLBACK(on_delete), nullptr);
    g_signal_connect(window, "map-event", G_CALLBACK(on_map), nullptr);
    return window;
}

// The drawing area that paints the whole panel and takes its pointer and, through the chip
// row, the grid and the pane's controls, its keys.
static GtkWidget *new_canvas() {
    GtkWidget *canvas = a11y_canvas_new();
    ws.widgets.canvas = canvas;
    paint_own_background(canvas);
    gtk_widget_add_events(canvas, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK | GDK_LEAVE_NOTIFY_MASK |
                                      GDK_SCROLL_MASK | GDK_SMOOTH_SCROLL_MASK);
    g_signal_connect(canvas, "draw", G_CALLBACK(on_draw), nullptr);
    g_signal_connect(canvas, "size-allocate", G_CALLBACK(on_canvas_size_allocate), nullptr);
    g_signal_connect(canvas, "button-press-event", G_CALLBACK(on_button_press), nullptr);
    g_signal_connect(canvas, "motion-notify-event", G_CALLBACK(on_motion), nullptr);
    g_signal_connect(canvas, "leave-notify-event", G_CALLBACK(on_canvas_leave), nullptr);
    g_signal_connect(canvas, "scroll-event", G_CALLBACK(on_scroll), nullptr);
    gtk_widget_set_can_focus(canvas, TRUE);
    g_signal_connect_swapped(canvas, "notify::has-focus", G_CALLBACK(gtk_widget_queue_draw), canvas);
    return canvas;
}

// The two text fields laid over the canvas, which paints their boxes and their focus: the
// search field and the settings pane's hex field. place_entry positions them.
static void add_entries(GtkWidget *overlay, GtkWidget *canvas) {
    ws.widgets.search_entry = new_entry("zv-search");
    g_signal_connect(ws.widgets.search_entry, "changed", G_CALLBACK(on_search_changed), nullptr);
    g_signal_connect(ws.widgets.search_entry, "activate", G_CALLBACK(on_search_activate), nullptr);
    g_signal_connect(ws.widgets.search_entry, "preedit-changed", G_CALLBACK(on_search_preedit), nullptr);
    g_signal_connect_swapped(ws.widgets.search_entry, "notify::has-focus", G_CALLBACK(gtk_widget_queue_draw),
                             canvas);
    gtk_overlay_add_overlay(GTK_OVERLAY(overlay), ws.widgets.search_entry);

    ws.widgets.hex_entry = new_entry("zv-hex");
    gtk_entry_set_max_length(GTK_ENTRY(ws.widgets.hex_entry), 16);
    g_signal_connect(ws.widgets.hex_entry, "changed", G_CALLBACK(on_hex_changed), nullptr);
    g_signal_connect(ws.widgets.hex_entry, "activate", G_CALLBACK(on_hex_activate), nullptr);
    g_signal_connect_swapped(ws.widgets.hex_entry, "notify::has-focus", G_CALLBACK(gtk_widget_queue_draw),
                             canvas);
    gtk_overlay_add_overlay(GTK_OVERLAY(overlay), ws.widgets.hex_entry);

    g_signal_connect(overlay, "get-child-position", G_CALLBACK(place_entry), nullptr);
}

void zv_build() {
    ensure_arrays();
    GtkWidget *window = new_picker_window();

    GtkWidget *overlay = gtk_overlay_new();
    paint_own_background(overlay);
    gtk_container_add(GTK_CONTAINER(window), overlay);
    GtkWidget *canvas = new_canvas();
    gtk_container_add(GTK_CONTAINER(overlay), canvas);
    add_entries(overlay, canvas);

    gtk_widget_show_all(overlay);
    gtk_widget_hide(ws.widgets.hex_entry);
    a11y_name_entries(ws.widgets.search_entry, ws.widgets.hex_entry);
    watch_desktop_prefs();
}
