#include "ui/search_cli.h"

#include "data/catalogue.h"
#include "data/favorites.h"
#include "ui/app.h"
#include "ui/results.h"

#include <algorithm>
#include <ostream>

int searchFaces(const std::string &query, int limit, std::ostream &out, std::ostream &err) {
    // The catalogue as the panel would show it: the user's file, or the built-in faces when
    // that file is broken, with the same notice.
    StartData data = loadDataAtStart(configDir());
    if (data.data.err) {
        err << "zelvorn-picker: " << data.data.err.text() << '\n';
        return 2;
    }
    if (!data.notice.empty()) err << "zelvorn-picker: " << data.notice << '\n';
    Result<std::vector<std::string>> favs = readFavorites(favoritesPath());
    if (favs.err)
        err << "zelvorn-picker: could not read favorites, searching without them: " << favs.err.text()
            << '\n';
    const Index &idx = *data.data.value;
    const std::vector<int> found = listedResults(idx, query, "", favs.value, false);
    const size_t count = limit > 0 ? std::min(found.size(), static_cast<size_t>(limit)) : found.size();
    for (size_t k = 0; k < count; ++k)
        out << idx.Entries[static_cast<size_t>(found[k])].T << '\n';
    out.flush();
    return found.empty() ? 1 : 0;
}
