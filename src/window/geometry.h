// The panel's place in the window as the rest of the window layer reads it, and the opaque
// region the window never declares.
#pragma once

#include "window/layout.h"

// The panel in a drawing area of width x height (panel_rect), kept in ws.view.panel_x/y/w/h for
// hit testing, input and accessibility; returns it too.
Rect take_panel_geometry(int width, int height);

// Clears the opaque region of the toplevel's surface, when it has one: the panel has rounded
// corners and a translucent fill, and the overlay's margin shows what is beneath.
void clear_opaque_region();
