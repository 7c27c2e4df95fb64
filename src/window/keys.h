// The picker view's key table as a pure decision, so that it is checked without a display.
// The handler in input.cpp carries the decision out.
#pragma once

#include "window/layout.h"

struct KeyAction {
    bool handled = false; // false: the toolkit delivers the key on, normally to the search entry
    bool hide = false;    // Escape
    bool moves = false;   // move_selection(step)
    int step = 0;
    int kbd_active = 0; // kbd_active after the key
};

// Page Up and Page Down move by the whole rows that fit in the grid, counted in tiles.
int page_tiles(const PickerLayout &l);

// Ctrl+comma, the settings shortcut of many desktop programs: the panel's own way to the
// settings where no tray shows the menu.
bool settings_shortcut(unsigned keyval, unsigned state);

// keyval and modifier state as the key event carries them (GDK values).
KeyAction picker_key_action(unsigned keyval, unsigned state, int kbd_active, int selected_tile,
                            const PickerLayout &l);
