#include "launcher/engine_loader.h"

#include "engine/engine.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <string_view>

namespace {

// dlerror's text, without the file's name when it leads (the caller names the file itself).
std::string loaderReason(const std::string &path) {
    const char *raw = ::dlerror();
    std::string_view reason = raw ? raw : "unknown error";
    if (reason.starts_with(path) && reason.substr(path.size()).starts_with(": "))
        reason.remove_prefix(path.size() + 2);
    return std::string(reason);
}

template <typename F> bool bind(void *handle, const char *name, F &slot) {
    slot = reinterpret_cast<F>(::dlsym(handle, name));
    return slot != nullptr;
}

} // namespace

std::string enginePath() {
    char real[PATH_MAX];
    if (!::realpath("/proc/self/exe", real)) return std::string(ZV_ENGINE_DIR "/" ZV_ENGINE_FILE);
    std::string dir(real);
    dir.erase(dir.rfind('/'));
    // "../" steps taken off the directory here, so that messages name the file plainly.
    std::string_view rel = ZV_ENGINE_DIR;
    while (rel.starts_with("../") || rel == "..") {
        dir.erase(dir.rfind('/') == std::string::npos ? 0 : dir.rfind('/'));
        rel.remove_prefix(rel.size() > 2 ? 3 : 2);
    }
    if (!rel.empty()) dir += "/" + std::string(rel);
    return dir + "/" ZV_ENGINE_FILE;
}

Result<Engine> loadEngine() {
    const std::string path = enginePath();
    auto cannotLoad = [&](const std::string &reason) -> Result<Engine> {
        return fail(Error("cannot load " + path + ": " + reason));
    };
    // Local: nothing of the toolkit leaks into the launcher's own symbol lookups.
    void *handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) return cannotLoad(loaderReason(path));

    const char *(*version)() = nullptr;
    Engine e;
    if (!bind(handle, "zv_engine_version", version) || !bind(handle, "zv_engine_instance", e.instance) ||
        !bind(handle, "zv_engine_selftest", e.selftest) || !bind(handle, "zv_engine_render", e.render) ||
        !bind(handle, "zv_engine_diag", e.diag) || !bind(handle, "zv_engine_search", e.search) ||
        !bind(handle, "zv_engine_add", e.add) || !bind(handle, "zv_engine_export", e.exportCatalogue))
        return cannotLoad(loaderReason(path));
    // An engine left from another build would run with a different idea of the command line
    // and the files.
    if (std::strcmp(version(), ZV_VERSION) != 0)
        return cannotLoad(std::string("it is version ") + version() + ", this program is " ZV_VERSION);
    return {e, {}};
}
