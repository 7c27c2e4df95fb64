#include "data/catalogue.h"

// The generated header is C and does not say so itself.
extern "C" {
#include "zv_resources.h"
}

#include <gio/gio.h>

// The resource lives as long as the process and is never unloaded, so the bytes can be
// handed out as a view without copying the 900 kB catalogue.
std::string_view builtinData() {
    static GBytes *bytes = [] {
        // Registered on first use; asking first avoids registering twice, which would
        // corrupt GLib's list of pending resources.
        GResource *r = zv_get_resource();
        if (!r) {
            zv_register_resource();
            r = zv_get_resource();
        }
        return r ? g_resource_lookup_data(r, "/org/zelvorn/picker/zelvorn.json", G_RESOURCE_LOOKUP_FLAGS_NONE,
                                          nullptr)
                 : nullptr;
    }();
    if (!bytes) return {};
    gsize size = 0;
    const char *data = static_cast<const char *>(g_bytes_get_data(bytes, &size));
    return {data, size};
}
