// The engine's entry points: the core and the window layer behind plain C functions.
#include "engine/engine.h"

#include "data/catalogue.h"
#include "data/own_faces.h"
#include "selftest/selftest.h"
#include "ui/app.h"
#include "ui/render.h"
#include "ui/search_cli.h"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

// Keeps these functions visible in the module even when the build hides symbols by default,
// because they are found by name at run time.
#define ZV_EXPORT __attribute__((visibility("default")))

extern "C" {

ZV_EXPORT const char *zv_engine_version(void) {
    return ZV_VERSION;
}

ZV_EXPORT int zv_engine_instance(void) {
    return runApp();
}

ZV_EXPORT int zv_engine_selftest(const char *out) {
    if (Error err = runSelftest(out)) {
        std::cerr << "selftest failed: " << err.text() << '\n';
        return 1;
    }
    return 0;
}

// The flags are plain ints for C callers: any value but 0 turns settings_pane or layer on.
ZV_EXPORT int zv_engine_render(const char *path, const char *query, int settings_pane, const char *hex,
                               int layer, int width, int height) {
    if (Error err = runRender(path, query, settings_pane != 0, hex, layer != 0, width, height)) {
        std::cerr << "zelvorn-picker: " << err.text() << '\n';
        return 1;
    }
    return 0;
}

ZV_EXPORT int zv_engine_diag(void) {
    return diag();
}

ZV_EXPORT int zv_engine_search(const char *query, int limit) {
    return searchFaces(query, limit, std::cout, std::cerr);
}

ZV_EXPORT int zv_engine_add(const char *face, const char *const *tags, int count) {
    const std::string path = ownFacesPath();
    // A negative count is taken as 0, since tags + count would otherwise lie before tags and make
    // an invalid range. The strings are copied into the vector.
    if (Error err = addOwnFace(path, face, std::vector<std::string>(tags, tags + std::max(count, 0)))) {
        std::cerr << "zelvorn-picker --add: " << err.text() << '\n';
        return 1;
    }
    return 0;
}

ZV_EXPORT int zv_engine_export(const char *path) {
    std::string ownFaces;
    Result<IndexPtr> data = readData(&ownFaces);
    // The order matters: data.value is dereferenced only after a read without error, and a message
    // left in ownFaces stops the export, so no file is written from a catalogue whose own faces
    // had trouble.
    Error err = data.err            ? data.err
                : !ownFaces.empty() ? Error(ownFaces)
                                    : exportCatalogue(*data.value, path);
    if (err) {
        std::cerr << "zelvorn-picker --export-catalogue: " << err.text() << '\n';
        return 1;
    }
    return 0;
}

} // extern "C"
