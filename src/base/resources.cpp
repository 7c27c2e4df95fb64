#include "base/resources.h"

#include <gio/gio.h>
#include <mutex>

// The generated header is plain C without a linkage block of its own.
extern "C" {
#include "zv_resources.h"
}

GBytes *builtinResource(const char *path, GError **error) {
    // Registering twice would corrupt GLib's list of pending resources; the catalogue's loader
    // thread and the main thread may both come here first.
    static std::once_flag registered;
    std::call_once(registered, [] {
        if (!zv_get_resource()) zv_register_resource();
    });
    GResource *r = zv_get_resource();
    if (!r) {
        g_set_error_literal(error, G_RESOURCE_ERROR, G_RESOURCE_ERROR_NOT_FOUND, "no compiled-in resources");
        return nullptr;
    }
    return g_resource_lookup_data(r, path, G_RESOURCE_LOOKUP_FLAGS_NONE, error);
}
