#include "base/runtime_dir.h"

#include <cstdlib>

std::string runtimeDir() {
    for (const char *name : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char *v = std::getenv(name);
        if (v && *v) return v;
    }
    return "/tmp";
}
