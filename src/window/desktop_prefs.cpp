#include "window/desktop_prefs.h"

#include <cstring>

#include <gtk/gtk.h>

#include "window/state.h"

bool is_high_contrast_theme(const char *name) {
    if (!name) return false;
    g_autofree char *folded = g_ascii_strdown(name, -1);
    return strstr(folded, "highcontrast") != nullptr;
}

static void read_prefs(GtkSettings *settings) {
    g_autofree char *theme = nullptr;
    if (settings) g_object_get(settings, "gtk-theme-name", &theme, nullptr);
    // GTK_THEME replaces the desktop's theme without changing the setting.
    const char *forced = g_getenv("GTK_THEME");
    int high = is_high_contrast_theme(forced && *forced ? forced : theme) ? 1 : 0;
    if (high == ws.high_contrast) return;
    ws.high_contrast = high;
    apply_contrast();
    queue_redraw();
}

void watch_desktop_prefs() {
    GtkSettings *settings = gtk_settings_get_default();
    read_prefs(settings);
    if (settings)
        g_signal_connect(settings, "notify::gtk-theme-name",
                         G_CALLBACK(+[](GtkSettings *s, GParamSpec *, gpointer) { read_prefs(s); }), nullptr);
}
