#include "ui/render.h"

#include "base/fd.h"
#include "base/files.h"
#include "base/i18n.h"
#include "base/runtime_dir.h"
#include "data/catalogue.h"
#include "data/favorites.h"
#include "data/language.h"
#include "settings/settings.h"
#include "ui/app.h"
#include "ui/callbacks.h"
#include "ui/menu.h"
#include "ui/notice.h"
#include "ui/results.h"
#include "ui/state.h"
#include "ui/user_files.h"
#include "window/bridge.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

namespace {

// Why the PNG cannot be written at path, found by opening it the way the write will (without
// waiting on a FIFO); the painter would only say "write error". A file made for the look is
// removed again.
Error checkWritable(const std::string &path) {
    const bool existed = !fileMissing(path);
    UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
    if (!fd) return pathError("cannot write", path, errno);
    if (!existed) ::unlink(path.c_str());
    return {};
}

} // namespace

Error runRender(const std::string &path, const std::string &query, bool settingsPane, const std::string &hex,
                bool layer, int width, int height) {
    useLanguage(loadSettings(settingsPath()).Language); // before the catalogue's notices
    std::string ownFaces;
    Result<IndexPtr> data = readData(&ownFaces);
    if (data.err) return data.err;
    if (!ownFaces.empty()) showNotice(tr(kOwnFacesNotice) + ownFaces);
    installFromFiles(data.value);
    for (const std::string &note : ignoredEnvironment())
        addNotice(note);
    setPalette();
    rebuildChips();
    ctl.query = query;
    refilter(kFirstPage, 0);
    if (settingsPane) openSettings(hex.empty() ? ctl.settings.Accent : hex);

    if (Error err = checkWritable(path)) return err;
    const int status =
        zv_render(path.c_str(), query.c_str(), settingsPane ? 1 : 0, layer ? 1 : 0, width, height);
    if (status != 0) return Error("cannot render " + path + ": " + zv_render_failure(status));
    return {};
}

int diag() {
    if (!zv_init(controllerCallbacks())) {
        std::cerr << "zelvorn-picker: cannot open a display\n";
        return 1;
    }
    std::fputs(zv_diag(), stdout);
    std::fputs(zv_diag_window(), stdout);
    std::fflush(stdout);
    return 0;
}
