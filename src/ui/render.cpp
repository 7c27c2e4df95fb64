#include "ui/render.h"

#include "data/catalogue.h"
#include "data/favorites.h"
#include "settings/settings.h"
#include "ui/app.h"
#include "ui/menu.h"
#include "ui/notice.h"
#include "ui/results.h"
#include "ui/state.h"
#include "ui/user_files.h"
#include "window/bridge.h"

#include <cstdio>
#include <iostream>

Error runRender(const std::string &path, const std::string &query, bool settingsPane, const std::string &hex,
                bool layer, int width, int height) {
    std::string ownFaces;
    Result<IndexPtr> data = readData(&ownFaces);
    if (data.err) return data.err;
    if (!ownFaces.empty()) showNotice(std::string(kOwnFacesNotice) + ownFaces);
    installFromFiles(data.value);
    setPalette();
    rebuildChips();
    ctl.query = query;
    refilter(kFirstPage, 0);
    if (settingsPane) openSettings(hex.empty() ? ctl.settings.Accent : hex);

    const int status =
        zv_render(path.c_str(), query.c_str(), settingsPane ? 1 : 0, layer ? 1 : 0, width, height);
    if (status != 0) {
        char buf[64];
        std::snprintf(buf, sizeof buf, ": cairo status %d", status);
        return Error("render " + path + buf);
    }
    return {};
}

int diag() {
    if (!zv_init()) {
        std::cerr << "zelvorn-picker: cannot open a display\n";
        return 1;
    }
    std::fputs(zv_diag(), stdout);
    std::fputs(zv_diag_window(), stdout);
    std::fflush(stdout);
    return 0;
}
