#include "data/catalogue.h"

#include "base/resources.h"

// The resource lives as long as the process and is never unloaded, so the bytes can be
// handed out as a view without copying the 900 kB catalogue.
std::string_view builtinData() {
    static GBytes *bytes = builtinResource("/org/zelvorn/picker/zelvorn.json", nullptr);
    if (!bytes) return {};
    gsize size = 0;
    const char *data = static_cast<const char *>(g_bytes_get_data(bytes, &size));
    return {data, size};
}
