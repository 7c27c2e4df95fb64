// The report of what the built window got. Kept apart from zv_render so that headless
// painting links without the window construction.
#include "window/bridge.h"
#include "window/state.h"

const char *zv_diag_window() {
    static char buf[1600];
    if (!ws.widgets.picker_window) zv_build();
    int widget_depth = -1, surface_depth = -1;
    if (ws.widgets.picker_window) {
        // A layer surface covers its whole output, but nothing maps it here, so it would be laid
        // out at the normal window's default size; give it the output's size so the panel
        // reported is the one the user would see.
        if (ws.presence.layer_mode && !gtk_widget_get_realized(ws.widgets.picker_window)) {
            GdkDisplay *display = gdk_display_get_default();
            GdkMonitor *monitor = display ? gdk_display_get_primary_monitor(display) : nullptr;
            if (!monitor && display && gdk_display_get_n_monitors(display) > 0)
                monitor = gdk_display_get_monitor(display, 0);
            if (monitor) {
                GdkRectangle geometry;
                gdk_monitor_get_geometry(monitor, &geometry);
                if (geometry.width > 0 && geometry.height > 0)
                    gtk_window_set_default_size(GTK_WINDOW(ws.widgets.picker_window), geometry.width,
                                                geometry.height);
            }
        }
        gtk_widget_realize(ws.widgets.picker_window);
        if (GdkVisual *v = gtk_widget_get_visual(ws.widgets.picker_window))
            widget_depth = gdk_visual_get_depth(v);
        if (GdkWindow *win = gtk_widget_get_window(ws.widgets.picker_window))
            if (GdkVisual *v = gdk_window_get_visual(win)) surface_depth = gdk_visual_get_depth(v);
    }
    g_snprintf(buf, sizeof buf,
               "window_visual_depth=%d gdkwindow_visual_depth=%d\n"
               "gdkwindow_rgba=%d\n"
               "layer_mode=%d panel=%dx%d+%d+%d\n",
               widget_depth, surface_depth, surface_depth == 32 ? 1 : 0, ws.presence.layer_mode,
               ws.view.panel_w, ws.view.panel_h, int(ws.view.panel_x), int(ws.view.panel_y));
    return buf;
}
