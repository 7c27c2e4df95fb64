// Headless painting into a PNG, and the report of what the display offers.
#include <gtk-layer-shell.h>

#include "window/bridge.h"
#include "window/geometry.h"
#include "window/layout.h"
#include "window/paint.h"
#include "window/state.h"

// Returns a cairo status as an int, 0 on success, which zv_render_failure turns into text. The
// state set here stays in ws after the call.
int zv_render(const char *path, const char *query, int settings, int layer, int width, int height) {
    ws.pane.open = settings;
    // ws owns its copy of the query, so the previous one is freed first; a null query stays null.
    g_free(ws.content.render_query);
    ws.content.render_query = g_strdup(query);
    // Set before painting because panel_rect reads it: nonzero centres the panel inside a margin,
    // 0 lets it fill the image.
    ws.presence.layer_mode = layer;
    take_panel_geometry(width, height);
    ensure_arrays();
    clamp_scroll();

    // A size cairo cannot make gives an error surface whose status the PNG write reports.
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
        cairo_t *cr = cairo_create(surface);
        paint_panel(cr, width, height);
        cairo_destroy(cr);
    }
    int status = cairo_surface_write_to_png(surface, path);
    cairo_surface_destroy(surface);
    return status;
}

const char *zv_render_failure(int status) {
    return cairo_status_to_string(static_cast<cairo_status_t>(status));
}

// The text lives in a static buffer: callers must not free it, and the next call overwrites it.
const char *zv_diag() {
    static char buf[1024];
    GdkDisplay *display = gdk_display_get_default();
    const char *name = display ? gdk_display_get_name(display) : "(none)";
    const char *type = display ? G_OBJECT_TYPE_NAME(display) : "(none)";

    GdkScreen *screen = display ? gdk_screen_get_default() : nullptr;
    GdkVisual *rgba = screen ? gdk_screen_get_rgba_visual(screen) : nullptr;
    // Both stay -1 without an RGBA visual, so alpha_capable=0 means one exists but is not 32-bit
    // true or direct colour.
    int depth = -1, alpha_capable = -1;
    if (rgba) {
        depth = gdk_visual_get_depth(rgba);
        GdkVisualType t = gdk_visual_get_visual_type(rgba);
        alpha_capable = depth == 32 && (t == GDK_VISUAL_TRUE_COLOR || t == GDK_VISUAL_DIRECT_COLOR);
    }
    g_snprintf(buf, sizeof buf,
               "display=%s type=%s\n"
               "visual_rgba=%s depth=%d alpha_capable=%d\n"
               "layer_shell_supported=%d layer_compiled=%d\n",
               name, type, rgba ? "yes" : "no", depth, alpha_capable, zv_layer_offered(),
               zv_layer_compiled());
    return buf;
}
