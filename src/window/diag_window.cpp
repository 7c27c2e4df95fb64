// The report of what the built window got. Kept apart from zv_render so that headless
// painting links without the window construction.
#include "window/bridge.h"
#include "window/state.h"

const char *zv_diag_window() {
    static char buf[1600];
    if (!ws.picker_window) zv_build();
    int widget_depth = -1, surface_depth = -1;
    if (ws.picker_window) {
        gtk_widget_realize(ws.picker_window);
        if (GdkVisual *v = gtk_widget_get_visual(ws.picker_window)) widget_depth = gdk_visual_get_depth(v);
        if (GdkWindow *win = gtk_widget_get_window(ws.picker_window))
            if (GdkVisual *v = gdk_window_get_visual(win)) surface_depth = gdk_visual_get_depth(v);
    }
    g_snprintf(buf, sizeof buf,
               "window_visual_depth=%d gdkwindow_visual_depth=%d\n"
               "gdkwindow_rgba=%d\n"
               "layer_mode=%d panel=%dx%d+%d+%d\n",
               widget_depth, surface_depth, surface_depth == 32 ? 1 : 0, ws.layer_mode, ws.panel_w,
               ws.panel_h, int(ws.panel_x), int(ws.panel_y));
    return buf;
}
