#include "window/focus.h"

#include <algorithm>

#include "window/bridge.h"
#include "window/callbacks.h"
#include "window/input.h"
#include "window/layout.h"
#include "window/settings_pane.h"
#include "window/state.h"

// The zone the flags name, whatever holds the toolkit focus.
static Zone flagged_zone() {
    if (ws.view.focus_chips) return Zone::chips;
    return ws.view.kbd_active ? Zone::grid : Zone::search;
}

// The chip row has the keys only while the canvas has the focus: it loses them when the
// canvas lost the focus some other way (a click into the field, the settings pane opening
// and closing).
static bool chips_lost_focus() {
    return ws.view.focus_chips && ws.widgets.canvas && !gtk_widget_is_focus(ws.widgets.canvas);
}

Zone current_zone() {
    if (chips_lost_focus()) return ws.view.kbd_active ? Zone::grid : Zone::search;
    return flagged_zone();
}

void settle_zone() {
    if (chips_lost_focus()) ws.view.focus_chips = 0;
}

bool canvas_focused() {
    return ws.widgets.canvas && gtk_widget_has_focus(ws.widgets.canvas);
}

void follow_zone() {
    if (!ws.widgets.canvas || !ws.widgets.search_entry || ws.pane.open) return;
    bool on_canvas = flagged_zone() != Zone::search;
    if (on_canvas && !gtk_widget_has_focus(ws.widgets.canvas))
        gtk_widget_grab_focus(ws.widgets.canvas);
    else if (!on_canvas && !gtk_widget_has_focus(ws.widgets.search_entry))
        // Coming back keeps the text as it was: the next key edits it, not replaces it.
        gtk_entry_grab_focus_without_selecting(GTK_ENTRY(ws.widgets.search_entry));
}

void set_zone(Zone zone) {
    ws.view.focus_chips = zone == Zone::chips ? 1 : 0;
    ws.view.kbd_active = zone == Zone::grid ? 1 : 0;
    if (zone == Zone::chips)
        ws.view.chip_focus = std::clamp(ws.view.chip_focus, 0, std::max(0, chip_count() - 1));
    follow_zone();
    queue_redraw();
}

Zone next_zone(Zone zone, bool back, bool have_chips) {
    switch (zone) {
    case Zone::search:
        return back ? Zone::grid : have_chips ? Zone::chips : Zone::grid;
    case Zone::chips:
        return back ? Zone::search : Zone::grid;
    case Zone::grid:
    default:
        return back ? (have_chips ? Zone::chips : Zone::search) : Zone::search;
    }
}

// The pane's stops in Tab order: the accent field, the swatches as one stop, a stop per
// switch of settings/fields.h, Cancel, Save.
static constexpr int first_switch_stop = 2;
static constexpr int cancel_stop = first_switch_stop + switch_count;
static constexpr int stop_count = cancel_stop + 2;

static int stop_position(int stop) {
    if (stop >= hit_swatch0 && stop < hit_swatch0 + swatch_count) return 1;
    if (stop >= hit_switch0 && stop < hit_switch0 + switch_count)
        return first_switch_stop + stop - hit_switch0;
    if (stop == hit_cancel) return cancel_stop;
    if (stop == hit_save) return cancel_stop + 1;
    return 0;
}

int next_settings_stop(int stop, bool back, int swatch) {
    int pos = (stop_position(stop) + (back ? stop_count - 1 : 1)) % stop_count;
    if (pos == 0) return hit_none;
    if (pos == 1) return hit_swatch0 + std::clamp(swatch, 0, swatch_count - 1);
    if (pos < cancel_stop) return hit_switch0 + pos - first_switch_stop;
    return pos == cancel_stop ? hit_cancel : hit_save;
}

static bool is_tab(const GdkEventKey *e, bool *back) {
    if (e->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) return false;
    *back = e->keyval == GDK_KEY_ISO_Left_Tab || (e->state & GDK_SHIFT_MASK);
    return e->keyval == GDK_KEY_Tab || e->keyval == GDK_KEY_KP_Tab || e->keyval == GDK_KEY_ISO_Left_Tab;
}

static bool is_press(unsigned keyval) {
    return keyval == GDK_KEY_space || keyval == GDK_KEY_KP_Space || keyval == GDK_KEY_Return ||
           keyval == GDK_KEY_KP_Enter || keyval == GDK_KEY_ISO_Enter;
}

// A key that edits the search text: a printable character without a shortcut modifier, or
// one of the deleting keys.
static bool is_typing(const GdkEventKey *e) {
    if (e->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) return false;
    if (e->keyval == GDK_KEY_BackSpace || e->keyval == GDK_KEY_Delete) return true;
    return gdk_keyval_to_unicode(e->keyval) >= 0x20;
}

// Scrolls the chip row so that the focused chip, as last measured, is in view.
static void reveal_chip(int i) {
    if (i < 0 || i >= chip_count()) return;
    const PickerLayout l = view_layout();
    const ChipPlace &c = l.chips[size_t(i)];
    double row_w = l.chip_row.w;
    if (c.x < ws.view.chip_scroll)
        ws.view.chip_scroll = c.x;
    else if (c.x + c.w > ws.view.chip_scroll + row_w)
        ws.view.chip_scroll = c.x + c.w - row_w;
    clamp_scroll();
}

static bool chip_key(const GdkEventKey *e) {
    int n = chip_count();
    switch (e->keyval) {
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left:
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right:
    case GDK_KEY_Home:
    case GDK_KEY_End: {
        int to = e->keyval == GDK_KEY_Home                                     ? 0
                 : e->keyval == GDK_KEY_End                                    ? n - 1
                 : (e->keyval == GDK_KEY_Left || e->keyval == GDK_KEY_KP_Left) ? ws.view.chip_focus - 1
                                                                               : ws.view.chip_focus + 1;
        ws.view.chip_focus = std::clamp(to, 0, std::max(0, n - 1));
        reveal_chip(ws.view.chip_focus);
        queue_redraw();
        return true;
    }
    case GDK_KEY_Up:
        set_zone(Zone::search);
        return true;
    case GDK_KEY_Down:
        set_zone(Zone::grid);
        return true;
    default:
        break;
    }
    if (is_press(e->keyval)) {
        if (ws.view.chip_focus < n) controller.chip(ws.view.chip_focus);
        return true;
    }
    if (is_typing(e)) {
        set_zone(Zone::search); // and the toolkit hands the key to the field
        return false;
    }
    // Escape still closes and shortcuts still work; the grid's keys stay with the grid.
    return e->keyval != GDK_KEY_Escape && !(e->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK));
}

bool picker_focus_key(const GdkEventKey *e) {
    settle_zone();
    bool back = false;
    if (is_tab(e, &back)) {
        set_zone(next_zone(current_zone(), back, chip_count() > 0));
        return true;
    }
    Zone zone = current_zone();
    bool ctrl = (e->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) == GDK_CONTROL_MASK;
    // Pins or unpins the selected face, as the right click does; the menu key too where it
    // has no menu of its own to open.
    if ((ctrl && (e->keyval == GDK_KEY_d || e->keyval == GDK_KEY_D)) ||
        (zone == Zone::grid && e->keyval == GDK_KEY_Menu)) {
        if (ws.view.selected_tile >= 0 && ws.view.selected_tile < tile_count())
            controller.fav(ws.view.selected_tile);
        return true;
    }
    if (zone == Zone::chips) return chip_key(e);
    if (zone == Zone::grid) {
        if (is_press(e->keyval)) {
            search_activated();
            return true;
        }
        if (is_typing(e)) set_zone(Zone::search);
    }
    return false;
}

// ---- the settings pane ---------------------------------------------------------------------

static int focused_swatch() {
    int s = selected_swatch(settings_accent_text());
    return s >= 0 ? s : 0;
}

static void settings_focus_to(int stop) {
    ws.pane.focus = stop;
    if (!ws.widgets.canvas || !ws.widgets.hex_entry) {
        queue_redraw();
        return;
    }
    if (stop == hit_none)
        gtk_entry_grab_focus_without_selecting(GTK_ENTRY(ws.widgets.hex_entry));
    else if (!gtk_widget_has_focus(ws.widgets.canvas))
        gtk_widget_grab_focus(ws.widgets.canvas);
    queue_redraw();
}

bool settings_focus_key(const GdkEventKey *e) {
    bool back = false;
    // The accent field holds the focus whenever the canvas does not.
    int stop = ws.widgets.canvas && !gtk_widget_has_focus(ws.widgets.canvas) ? hit_none : ws.pane.focus;
    if (is_tab(e, &back)) {
        settings_focus_to(next_settings_stop(stop, back, focused_swatch()));
        return true;
    }
    if (stop == hit_none) return false;
    bool swatch = stop >= hit_swatch0 && stop < hit_swatch0 + swatch_count;
    bool toggle = stop >= hit_switch0 && stop < hit_switch0 + switch_count;
    bool button = stop == hit_cancel || stop == hit_save;
    int step = 0;
    switch (e->keyval) {
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left:
        step = -1;
        break;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right:
        step = 1;
        break;
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up:
        step = toggle ? -1 : 0;
        break;
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down:
        step = toggle ? 1 : 0;
        break;
    default:
        break;
    }
    if (step != 0) {
        if (swatch)
            settings_focus_to(hit_swatch0 + std::clamp(stop - hit_swatch0 + step, 0, swatch_count - 1));
        else if (toggle)
            settings_focus_to(hit_switch0 + std::clamp(stop - hit_switch0 + step, 0, switch_count - 1));
        else if (button)
            settings_focus_to(step < 0 ? hit_cancel : hit_save);
        return true;
    }
    if (is_press(e->keyval)) {
        settings_activate(stop);
        return true;
    }
    return false;
}
