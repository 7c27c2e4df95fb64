#include "data/catalogue.h"

#include "zv_resources.h"

#include <gio/gio.h>

// The resource lives as long as the process and is never unloaded, so the bytes can be
// handed out as a view without copying the 900 kB catalogue.
std::string_view builtinData() {
    static GBytes *bytes = g_resource_lookup_data(zv_get_resource(), "/org/zelvorn/picker/zelvorn.json",
                                                  G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr);
    if (!bytes) return {};
    gsize size = 0;
    const char *data = static_cast<const char *>(g_bytes_get_data(bytes, &size));
    return {data, size};
}
