// The window layer's process-wide state put back to a known picker view, for tests of the
// window layer (and of the controller that drives it).
#pragma once

#include "window/bridge.h"
#include "window/state.h"

// A normal-mode panel of pw x ph with no tiles, no chips and every view offset at rest.
// 1100 x 700 gives 7 columns of 153 x 107 and a grid of (12, 112, 1076, 576).
inline void reset_view(int pw = 1100, int ph = 700) {
    zv_reset_tiles();
    zv_clear_chips();
    ws.presence.layer_mode = 0;
    ws.view.panel_x = ws.view.panel_y = 0;
    ws.view.panel_w = pw;
    ws.view.panel_h = ph;
    ws.view.scroll_y = 0;
    ws.view.chip_scroll = 0;
    ws.view.selected_tile = 0;
    ws.view.kbd_active = 0;
    ws.view.focus_chips = 0;
    ws.view.chip_focus = 0;
    ws.view.hover_tile = -1;
    ws.view.hover_chip = -1;
    ws.pane.open = 0;
    ws.pane.hover = -1;
    ws.pane.focus = -1;
}
