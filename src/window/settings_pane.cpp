#include "window/settings_pane.h"

#include <cstdlib>
#include <cstring>

#include "base/i18n.h"
#include "window/bridge.h"
#include "window/callbacks.h"
#include "window/focus.h"
#include "window/layout.h"
#include "window/paint.h"
#include "window/state.h"

int selected_swatch(const char *accent) {
    const char *p = accent;
    while (g_ascii_isspace(*p))
        p++;
    if (*p == '#') p++;
    size_t n = strlen(p);
    while (n > 0 && g_ascii_isspace(p[n - 1]))
        n--;
    if (n != 6) return -1;
    for (int i = 0; i < swatch_count; i++)
        if (g_ascii_strncasecmp(p, swatch_colors[i] + 1, 6) == 0) return i;
    return -1;
}

const char *settings_message() {
    if (ws.pane.error) return ws.pane.error;
    return accent_text_valid(settings_accent_text()) ? nullptr : tr("accent must be #rrggbb");
}

const char *settings_accent_text() {
    if (ws.widgets.hex_entry) return gtk_entry_get_text(GTK_ENTRY(ws.widgets.hex_entry));
    return ws.pane.accent ? ws.pane.accent : "";
}

static void clear_error() {
    g_free(ws.pane.error);
    ws.pane.error = nullptr;
}

void zv_settings(ZvSettings settings) {
    g_free(ws.pane.accent);
    ws.pane.accent = g_strdup(settings.accent);
    for (int j = 0; j < switch_count; j++)
        ws.pane.on[j] = settings.on[j];
    clear_error();
    ws.pane.open = 1;
    ws.pane.hover = -1;
    ws.pane.focus = hit_none;
    if (ws.widgets.hex_entry) {
        gtk_entry_set_text(GTK_ENTRY(ws.widgets.hex_entry), settings.accent);
        // The hidden search entry must not keep or take the focus from the pane.
        gtk_widget_hide(ws.widgets.search_entry);
        gtk_widget_set_can_focus(ws.widgets.search_entry, FALSE);
        gtk_widget_show(ws.widgets.hex_entry);
        gtk_widget_grab_focus(ws.widgets.hex_entry);
        gtk_editable_select_region(GTK_EDITABLE(ws.widgets.hex_entry), 0, -1);
    }
    queue_redraw();
}

void close_settings() {
    ws.pane.open = 0;
    ws.pane.hover = -1;
    clear_error();
    if (ws.widgets.hex_entry) {
        gtk_widget_hide(ws.widgets.hex_entry);
        gtk_widget_set_can_focus(ws.widgets.search_entry, TRUE);
        gtk_widget_show(ws.widgets.search_entry);
        gtk_widget_grab_focus(ws.widgets.search_entry);
    }
    queue_redraw();
}

void submit_settings() {
    // The controller judges the text itself; the pane's red box is only a hint. The copy keeps
    // the text valid whatever the controller does to the widgets while it decides.
    g_autofree char *accent = g_strdup(settings_accent_text());
    ZvSettings chosen{accent, {}};
    for (int j = 0; j < switch_count; j++)
        chosen.on[j] = ws.pane.on[j];
    char *message = controller.save_settings(chosen);
    if (!message) {
        close_settings();
        return;
    }
    g_free(ws.pane.error);
    ws.pane.error = g_strdup(message);
    free(message); // allocated by the controller with malloc
    queue_redraw();
}

void on_hex_changed(GtkEditable *, gpointer) {
    // An edit retires the controller's last message; the live check takes over.
    clear_error();
    queue_redraw();
}

void on_hex_activate(GtkEntry *, gpointer) {
    submit_settings();
}

gboolean settings_key_press(GdkEventKey *event) {
    if (event->keyval == GDK_KEY_Escape) {
        close_settings();
        return TRUE;
    }
    if (settings_focus_key(event)) return TRUE;
    if (ws.widgets.hex_entry && !gtk_widget_has_focus(ws.widgets.hex_entry)) {
        // Typing belongs to the accent field wherever the focus wandered. Focusing without
        // selecting keeps the key from replacing the whole text.
        gtk_entry_grab_focus_without_selecting(GTK_ENTRY(ws.widgets.hex_entry));
        gtk_widget_event(ws.widgets.hex_entry, reinterpret_cast<GdkEvent *>(event));
        return TRUE;
    }
    return FALSE;
}

void settings_motion(double x, double y) {
    int code = settings_hit(x, y);
    if (code == ws.pane.hover) return;
    ws.pane.hover = code;
    queue_redraw();
}

const char *choice_name(int row) {
    const int v = ws.pane.on[row];
    return tr(kLanguageNames[v >= 0 && v < kLanguageChoices ? v : 0]);
}

std::string switch_spoken(int row) {
    if (switchField(row).kind != SettingKind::choice) return tr(switchField(row).label);
    return printed(tr("%s: %s"), tr(switchField(row).label), choice_name(row));
}

int *switch_flag(int row) {
    return &ws.pane.on[row];
}

int &pane_switch(int setting) {
    return ws.pane.on[setting - kFirstSwitch];
}

void settings_press(unsigned button, double x, double y) {
    if (button != 1) return;
    settings_activate(settings_hit(x, y));
}

void settings_activate(int code) {
    if (code >= hit_swatch0 && code < hit_swatch0 + swatch_count) {
        if (ws.widgets.hex_entry) // runs on_hex_changed
            gtk_entry_set_text(GTK_ENTRY(ws.widgets.hex_entry), swatch_colors[code - hit_swatch0]);
    } else if (code >= hit_switch0 && code < hit_switch0 + switch_count) {
        // A switch turns over; a choice steps to the next of its values, round to the first.
        int *flag = switch_flag(code - hit_switch0);
        *flag = (*flag + 1) % switchValues(code - hit_switch0);
    } else if (code == hit_cancel) {
        close_settings();
    } else if (code == hit_save) {
        submit_settings();
    }
    queue_redraw();
}
