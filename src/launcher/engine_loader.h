// Finds and loads the engine, the module that holds the toolkit and everything it needs, so
// that the launcher itself loads nothing beyond the C and C++ runtimes.
#pragma once

#include "base/error.h"

#include <string>

struct Engine {
    int (*instance)() = nullptr;
    int (*selftest)(const char *out) = nullptr;
    int (*render)(const char *path, const char *query, int settings_pane, const char *hex, int layer,
                  int width, int height) = nullptr;
    int (*diag)() = nullptr;
    int (*search)(const char *query, int limit) = nullptr;
    int (*add)(const char *face, const char *const *tags, int count) = nullptr;
    int (*exportCatalogue)(const char *path) = nullptr;
};

// The engine's file: ZV_ENGINE_DIR (relative to the directory of the running program's real
// path, symbolic links resolved) joined with its file name. The build tree, an installed copy
// and a relocated bundle keep the same layout, so each finds its own engine.
std::string enginePath();

// Loads the engine; the error names the file and the loader's reason.
Result<Engine> loadEngine();
