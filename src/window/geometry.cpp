/*
 * Copies panel_rect's result into ws.view with the size cut to whole pixels, while the returned
 * Rect keeps any fraction.
 */
#include "window/geometry.h"

#include "window/state.h"

Rect take_panel_geometry(int width, int height) {
    const Rect p = panel_rect(width, height);
    ws.view.panel_x = p.x;
    ws.view.panel_y = p.y;
    ws.view.panel_w = int(p.w);
    ws.view.panel_h = int(p.h);
    return p;
}

void clear_opaque_region() {
    if (!ws.widgets.picker_window) return;
    if (GdkWindow *w = gtk_widget_get_window(ws.widgets.picker_window))
        gdk_window_set_opaque_region(w, nullptr);
}
