#include "window/keys.h"

#include <algorithm>

#include <gdk/gdk.h>

int page_tiles(const PickerLayout &l) {
    return std::max(1, int(l.grid.h) / l.tile_h) * l.cols;
}

bool settings_shortcut(unsigned keyval, unsigned state) {
    const unsigned mods = state & (GDK_CONTROL_MASK | GDK_SHIFT_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK);
    return keyval == GDK_KEY_comma && mods == GDK_CONTROL_MASK;
}

KeyAction picker_key_action(unsigned keyval, unsigned state, int kbd_active, int selected_tile,
                            const PickerLayout &l) {
    KeyAction a;
    a.kbd_active = kbd_active;
    auto move = [&](int step) {
        a.handled = true;
        a.moves = true;
        a.step = step;
    };
    switch (keyval) {
    case GDK_KEY_Escape:
        a.handled = true;
        a.hide = true;
        return a;
    case GDK_KEY_Down:
    case GDK_KEY_Page_Down:
        a.handled = true;
        if (!kbd_active) {
            // The first press only hands the arrows to the grid.
            a.kbd_active = 1;
            return a;
        }
        move(keyval == GDK_KEY_Down ? l.cols : page_tiles(l));
        return a;
    case GDK_KEY_Left:
    case GDK_KEY_Right:
    case GDK_KEY_Up:
    case GDK_KEY_Page_Up:
        if (!kbd_active) return a; // the search field's own cursor keys
        if (keyval == GDK_KEY_Left)
            move(-1);
        else if (keyval == GDK_KEY_Right)
            move(+1);
        else if (keyval == GDK_KEY_Page_Up)
            move(-page_tiles(l));
        else if (selected_tile < l.cols) {
            // Up from the top row gives the arrows back to the search field.
            a.handled = true;
            a.kbd_active = 0;
        } else
            move(-l.cols);
        return a;
    default:
        break;
    }
    // Typing goes to the search field and takes the arrows back with it; shortcuts do not.
    if (gdk_keyval_to_unicode(keyval) > 0x20 && !(state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)))
        a.kbd_active = 0;
    return a;
}
