// The tray indicator and its menu.
#include <gdk/gdkx.h>
#include <libayatana-appindicator/app-indicator.h>

#include "base/i18n.h"
#include "window/a11y.h"
#include "window/bridge.h"
#include "window/callbacks.h"
#include "window/state.h"

struct MenuRow {
    const char *label; // nullptr: a separator
    int code;
};

static const MenuRow menu_rows[] = {
    {N_("Open picker"), zv_menu_open},   {N_("Settings\u2026"), zv_menu_settings},
    {N_("Reload data"), zv_menu_reload}, {nullptr, 0},
    {N_("Exit"), zv_menu_exit},
};
constexpr size_t kMenuRows = sizeof menu_rows / sizeof menu_rows[0];

// The items, so that a change of language can name them again.
static GtkWidget *menu_items[kMenuRows];

static void on_menu_item(GtkMenuItem *, gpointer data) {
    controller.menu(GPOINTER_TO_INT(data));
}

void zv_tray(const char *icon) {
    GtkWidget *menu = gtk_menu_new();
    GtkWidget *open_item = nullptr;
    for (size_t i = 0; i < kMenuRows; i++) {
        const MenuRow &row = menu_rows[i];
        GtkWidget *item;
        if (row.label) {
            item = menu_items[i] = gtk_menu_item_new_with_label(tr(row.label));
            g_signal_connect(item, "activate", G_CALLBACK(on_menu_item), GINT_TO_POINTER(row.code));
            if (row.code == zv_menu_open) open_item = item;
        } else {
            item = gtk_separator_menu_item_new();
        }
        gtk_menu_shell_append(GTK_MENU_SHELL(menu), item);
    }
    gtk_widget_show_all(menu);

    // The indicator asks for the session bus and for the tray watcher at once; when the watcher's
    // answer comes first it builds its proxy on a connection it does not have yet and never
    // registers. With the connection already open its own request is answered first. Kept for
    // the life of the process; without a bus this is NULL and the indicator falls back itself.
    static GDBusConnection *session_bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    (void)session_bus;
    // With no tray watcher the indicator falls back to an XEmbed status icon, which only an X11
    // desktop can show; elsewhere that icon asks the toolkit for a tray widget that does not
    // exist (a GTK critical at every start) and shows nothing. There the picker waits for a
    // watcher to appear instead, and the gear and Ctrl+, stand in for the menu meanwhile.
    GdkDisplay *display = gdk_display_get_default();
    if (!display || !GDK_IS_X11_DISPLAY(display)) {
        auto *klass = static_cast<AppIndicatorClass *>(g_type_class_ref(APP_INDICATOR_TYPE));
        klass->fallback = nullptr;
    }
    AppIndicator *ind = app_indicator_new("zelvorn-picker", icon, APP_INDICATOR_CATEGORY_APPLICATION_STATUS);
    ws.widgets.indicator = ind;
    app_indicator_set_title(ind, "Zelvorn Picker");
    app_indicator_set_menu(ind, GTK_MENU(menu));
    // A middle click on the icon opens the picker.
    app_indicator_set_secondary_activate_target(ind, open_item);
    app_indicator_set_status(ind, APP_INDICATOR_STATUS_ACTIVE);
}

void zv_retranslate() {
    if (ws.widgets.search_entry && ws.widgets.hex_entry)
        a11y_name_entries(ws.widgets.search_entry, ws.widgets.hex_entry);
    for (size_t i = 0; i < kMenuRows; i++)
        if (menu_items[i]) gtk_menu_item_set_label(GTK_MENU_ITEM(menu_items[i]), tr(menu_rows[i].label));
}

void zv_set_icon(const char *icon) {
    if (!ws.widgets.indicator) return;
    app_indicator_set_icon_full(static_cast<AppIndicator *>(ws.widgets.indicator), icon, "Zelvorn Picker");
}
