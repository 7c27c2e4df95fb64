#include "ui/search_cli.h"

#include "base/i18n.h"
#include "base/panel_size.h"
#include "data/catalogue.h"
#include "data/favorites.h"
#include "data/language.h"
#include "data/order.h"
#include "data/recent.h"
#include "settings/settings.h"
#include "ui/app.h"

#include <algorithm>
#include <ctime>
#include <ostream>

int searchFaces(const std::string &query, int limit, std::ostream &out, std::ostream &err) {
    // The catalogue as the panel would show it: the user's file, or the built-in faces when
    // that file is broken, with the same notice.
    // The words of the language the panel would search in, the settings' choice included.
    const Settings settings = loadSettings(settingsPath());
    useLanguage(settings.Language);
    StartData data = loadDataAtStart(configDir());
    if (data.data.err) {
        err << "zelvorn-picker: " << data.data.err.text() << '\n';
        return 2;
    }
    if (!data.notice.empty()) err << "zelvorn-picker: " << data.notice << '\n';
    Result<std::vector<std::string>> favs = readFavorites(favoritesPath());
    if (favs.err)
        err << "zelvorn-picker: " << tr("could not read favorites, searching without them: ")
            << favs.err.text() << '\n';
    // The faces used lately order the list as in the panel, unless remembering is off.
    RecentList recent;
    if (const std::string path = recentPath(); !path.empty() && settings.RememberRecent) {
        Result<RecentList> read = readRecent(path);
        if (read.err)
            err << "zelvorn-picker: " << tr("could not read recent faces, searching without them: ")
                << read.err.text() << '\n';
        recent = std::move(read.value);
    }
    const Index &idx = *data.data.value;
    ResultRequest req;
    req.query = query;
    req.favs = &favs.value;
    req.recent = &recent;
    req.recentRow = recentRowFor(kPanelColumns);
    req.now = static_cast<int64_t>(std::time(nullptr));
    const std::vector<int> found = orderResults(idx, req);
    const size_t count = limit > 0 ? std::min(found.size(), static_cast<size_t>(limit)) : found.size();
    for (size_t k = 0; k < count; ++k)
        out << idx.Entries[static_cast<size_t>(found[k])].T << '\n';
    out.flush();
    return found.empty() ? 1 : 0;
}
