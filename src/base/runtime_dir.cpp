#include "base/runtime_dir.h"

#include "base/files.h"

#include <cstdlib>

std::string runtimeDir() {
    for (const char *name : {"XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char *v = std::getenv(name);
        if (v && *v) return v;
    }
    return "/tmp";
}

Result<std::string> stateDir() {
    const char *state = std::getenv("XDG_STATE_HOME");
    std::string base;
    if (state && state[0] == '/') {
        base = state;
    } else {
        const char *home = std::getenv("HOME");
        if (!home || !*home) return fail(Error("neither $XDG_STATE_HOME nor $HOME are defined"));
        base = std::string(home) + "/.local/state";
    }
    return {joinPath(base, "zelvorn-picker"), {}};
}
