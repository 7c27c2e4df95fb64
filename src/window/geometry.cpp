#include "window/geometry.h"

#include "window/state.h"

Rect take_panel_geometry(int width, int height) {
    const Rect p = panel_rect(width, height);
    ws.panel_x = p.x;
    ws.panel_y = p.y;
    ws.panel_w = int(p.w);
    ws.panel_h = int(p.h);
    return p;
}

void clear_opaque_region() {
    if (!ws.picker_window) return;
    if (GdkWindow *w = gtk_widget_get_window(ws.picker_window)) gdk_window_set_opaque_region(w, nullptr);
}
