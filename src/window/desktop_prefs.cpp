/*
 * Turns the theme name and the screen's resolution into the contrast flag and text scale in
 * ws.look, then refreshes what depends on them. One handler serves both the first read and the
 * later signals, and it runs both readers each time. Each reader returns early when its value is
 * unchanged, so an unrelated signal costs no style reload or redraw.
 */
#include "window/desktop_prefs.h"

#include <algorithm>
#include <cstring>

#include <gtk/gtk.h>

#include "window/paint.h"
#include "window/state.h"
#include "window/style.h"

bool is_high_contrast_theme(const char *name) {
    if (!name) return false;
    g_autofree char *folded = g_ascii_strdown(name, -1);
    return strstr(folded, "highcontrast") != nullptr;
}

double text_scale_for(double resolution, const char *dpi_scale) {
    double dpi = resolution;
    // Negated so that NaN takes the fallback too, along with zero and the -1 of an unknown
    // resolution.
    if (!(dpi > 0)) {
        double scale = dpi_scale ? g_ascii_strtod(dpi_scale, nullptr) : 0;
        // A GDK_DPI_SCALE of 1.5 gives 144 dpi and so a scale of 1.5; unset, zero or unreadable
        // text counts as 1.
        dpi = 96.0 * (scale > 0 ? scale : 1.0);
    }
    return std::clamp(dpi / 96.0, 0.5, 3.0);
}

static void read_contrast() {
    g_autofree char *theme = nullptr;
    if (GtkSettings *settings = gtk_settings_get_default())
        g_object_get(settings, "gtk-theme-name", &theme, nullptr);
    // GTK_THEME replaces the desktop's theme without changing the setting.
    const char *forced = g_getenv("GTK_THEME");
    // An empty GTK_THEME counts as unset, and a null theme name as normal contrast.
    int high = is_high_contrast_theme(forced && *forced ? forced : theme) ? 1 : 0;
    if (high == ws.look.high_contrast) return;
    ws.look.high_contrast = high;
    apply_contrast();
    queue_redraw();
}

static void read_text_scale() {
    GdkScreen *screen = gdk_screen_get_default();
    double scale = text_scale_for(screen ? gdk_screen_get_resolution(screen) : -1, g_getenv("GDK_DPI_SCALE"));
    if (scale == ws.look.text_scale) return;
    ws.look.text_scale = scale;
    drop_measure_cache(); // widths were taken at the old size
    reload_css();
    clamp_scroll();
    // The entries sit over boxes whose height changed.
    if (ws.widgets.canvas)
        if (GtkWidget *overlay = gtk_widget_get_parent(ws.widgets.canvas)) gtk_widget_queue_resize(overlay);
    queue_redraw();
}

static void on_change(GObject *, GParamSpec *, gpointer) {
    read_contrast();
    read_text_scale();
}

void watch_desktop_prefs() {
    on_change(nullptr, nullptr, nullptr);
    if (GtkSettings *settings = gtk_settings_get_default()) {
        g_signal_connect(settings, "notify::gtk-theme-name", G_CALLBACK(on_change), nullptr);
        g_signal_connect(settings, "notify::gtk-xft-dpi", G_CALLBACK(on_change), nullptr);
    }
    if (GdkScreen *screen = gdk_screen_get_default())
        g_signal_connect(screen, "notify::resolution", G_CALLBACK(on_change), nullptr);
}
