/*
 * Reads, edits and writes the ordered list of pinned faces and matches it against an index. A
 * file's bytes pass through decodeFavorites, toggleFav returns a changed copy, and saveFavorites
 * puts a list on disk. No state is kept here, so the caller carries the list from one call to the
 * next.
 */
#include "data/favorites.h"

#include "base/files.h"
#include "base/json_read.h"
#include "base/json_write.h"
#include "data/catalogue.h"
#include "data/order.h"

#include <algorithm>
#include <unordered_set>

std::string favoritesPath() {
    Result<std::string> dir = configDir();
    if (dir.err) return "";
    return joinPath(dir.value, "favorites.json");
}

Result<std::vector<std::string>> decodeFavorites(std::string_view bytes) {
    Result<std::vector<std::string>> r;
    Result<std::vector<std::string>> decoded = jsonReadStringArray(bytes);
    if (decoded.err) return fail(decoded.err);
    // taken views the strings inside list, so list must never reallocate.
    std::vector<std::string> &list = r.value;
    list.reserve(decoded.value.size());
    std::unordered_set<std::string_view> taken;
    taken.reserve(decoded.value.size());
    for (std::string &text : decoded.value) {
        // The first of equal texts keeps its place: a, "", b, a becomes a, b.
        if (text.empty() || taken.count(text)) continue;
        list.push_back(std::move(text));
        // text has been moved from by now, so the view is taken of the string in list.
        taken.insert(list.back());
    }
    return r;
}

Result<std::vector<std::string>> readFavorites(const std::string &path) {
    return readOptionalFile<std::vector<std::string>>(path, kFavoritesLimit, decodeFavorites);
}

std::vector<std::string> loadFavorites(const std::string &path) {
    return readFavorites(path).value;
}

Error saveFavorites(const std::string &path, const std::vector<std::string> &list) {
    // favoritesPath gives "" without a config directory; reading that is an empty list, but saving
    // to it must fail.
    if (path.empty()) return Error("no config directory");
    std::string data = jsonStringArray(list);
    if (Error e = makeDirs(dirName(path), 0755)) return e;
    return writeFileAtomic(path, data, 0644);
}

// With a, b in the list, toggling b leaves a, and toggling c gives c, a, b.
std::vector<std::string> toggleFav(const std::vector<std::string> &list, const std::string &text) {
    std::vector<std::string> out;
    if (std::find(list.begin(), list.end(), text) != list.end()) {
        out.reserve(list.size());
        for (const std::string &s : list)
            if (s != text) out.push_back(s);
        return out;
    }
    out.reserve(list.size() + 1);
    out.push_back(text);
    out.insert(out.end(), list.begin(), list.end());
    return out;
}

// Counts favourites, not entries: a face at three positions adds one, a face the index lacks adds
// none.
int favCount(const Index &idx, const std::vector<std::string> &favs) {
    int count = 0;
    for (const std::string &text : favs)
        if (!idx.positionsOf(text).empty()) ++count;
    return count;
}

std::vector<int> FilterFav(const Index &idx, std::string_view query, std::string_view category,
                           const std::vector<std::string> &favs, bool onlyFavourites) {
    ResultRequest req;
    req.query = query;
    req.category = category;
    req.onlyFavourites = onlyFavourites;
    req.favs = &favs;
    return orderResults(idx, req);
}
