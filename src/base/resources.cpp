#include "base/resources.h"

#include <gio/gio.h>

// The generated header is plain C without a linkage block of its own.
extern "C" {
#include "zv_resources.h"
}

GBytes *builtinResource(const char *path, GError **error) {
    // Registering twice would corrupt GLib's list of pending resources, and GLib finishes a
    // registration lazily: until the first zv_get_resource() after it has built the resource,
    // a caller on another thread is told there is none. So the registration and that first
    // call happen once, with every other caller waiting for both.
    static GResource *const resources = [] {
        if (!zv_get_resource()) zv_register_resource();
        return zv_get_resource();
    }();
    if (!resources) {
        g_set_error_literal(error, G_RESOURCE_ERROR, G_RESOURCE_ERROR_NOT_FOUND, "no compiled-in resources");
        return nullptr;
    }
    return g_resource_lookup_data(resources, path, G_RESOURCE_LOOKUP_FLAGS_NONE, error);
}
