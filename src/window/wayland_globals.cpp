// What the Wayland compositor offers, read from its registry once: which protocols the panel
// can use (layer-shell) and which the paste routes can (a virtual keyboard).
#include "window/bridge.h"

#include <gdk/gdkwayland.h>
#include <gtk-layer-shell/gtk-layer-shell.h>
#include <wayland-client.h>

#include <string>
#include <vector>

namespace {

struct Globals {
    bool read = false;
    std::vector<std::string> names;
};

Globals globals;

void on_global(void *data, wl_registry *, uint32_t, const char *interface, uint32_t) {
    static_cast<Globals *>(data)->names.emplace_back(interface);
}

void on_global_remove(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registry_listener = {on_global, on_global_remove};

// A registry of our own on a queue of our own, so that the toolkit's events are neither
// dispatched here nor delayed.
void read_globals(wl_display *display) {
    globals.read = true;
    wl_event_queue *queue = wl_display_create_queue(display);
    auto *wrapped = static_cast<wl_display *>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(wrapped), queue);
    wl_registry *registry = wl_display_get_registry(wrapped);
    wl_registry_add_listener(registry, &registry_listener, &globals);
    wl_display_roundtrip_queue(display, queue);
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(wrapped);
    wl_event_queue_destroy(queue);
}

} // namespace

int zv_wayland_offers(const char *interface) {
    GdkDisplay *display = gdk_display_get_default();
    if (!display || !GDK_IS_WAYLAND_DISPLAY(display)) return 0;
    if (!globals.read) read_globals(gdk_wayland_display_get_wl_display(display));
    for (const std::string &name : globals.names)
        if (name == interface) return 1;
    return 0;
}

int zv_layer_offered() {
    // The registry first: the library warns of a missing protocol when asked itself, and a
    // compositor without it (GNOME) is no fault.
    return zv_wayland_offers("zwlr_layer_shell_v1") && gtk_layer_is_supported() ? 1 : 0;
}
