/*
 * Checks the built-in catalogue's search, the favourites, the palettes, the tray icon's tint and
 * the settings file without needing a display, and reports the outcome as one line of JSON.
 * runSelftest fills a Report step by step, and encode and writeReport put it out at the end.
 * Failed checks are gathered rather than ending the run, so the report is still written and the
 * returned error lists them together. Only a catalogue that fails to load stops everything before
 * a report exists. Checks that need files work in a scratch directory of their own.
 */
#include "selftest/selftest.h"

#include "base/fd.h"
#include "base/files.h"
#include "base/json_write.h"
#include "data/favorites.h"
#include "data/language.h"
#include "data/search.h"
#include "settings/settings.h"
#include "theme/palette.h"
#include "theme/tray_icon.h"
#include "ui/results.h"
#include "window/bridge.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// matches is the full count for a query; shown is that count capped at the first page.
struct QueryResult {
    int matches = 0;
    int shown = 0;
};

// std::map orders its keys bytewise, which is the order the report lists them in.
struct Report {
    int total = 0;
    int categories = 0;
    std::map<std::string, QueryResult> queries;
    FavReport favorites;
    std::map<std::string, PaletteCheck> palettes;
    bool trayIconOk = false;
    bool settingsOk = false;
    bool layerCompiled = false;
};

// A temporary directory that is gone again when the check that made it returns.
class ScratchDir {
  public:
    // A constructor cannot return the failure, so it is kept: callers must test err() before they
    // use file().
    explicit ScratchDir(std::string_view prefix) {
        Result<std::string> r = makeTempDir(prefix);
        path_ = r.value;
        err_ = r.err;
    }
    ~ScratchDir() {
        // Without a directory of its own there is nothing to remove, and path_ is not a path to
        // act on.
        if (!err_) removeAll(path_);
    }
    // A copy would remove the directory while the other object still uses it.
    ScratchDir(const ScratchDir &) = delete;
    ScratchDir &operator=(const ScratchDir &) = delete;

    const Error &err() const { return err_; }
    std::string file(std::string_view name) const { return joinPath(path_, name); }

  private:
    std::string path_;
    Error err_;
};

std::string jsonBool(bool v) {
    return v ? "true" : "false";
}

// value must return finished JSON, since its result goes in unquoted; only the keys are quoted
// here. An empty map gives "{}".
template <class T, class F> std::string jsonMap(const std::map<std::string, T> &m, F value) {
    std::string s = "{";
    for (const auto &[key, v] : m) {
        // Anything longer than the opening brace means an entry is already there, so the comma
        // goes between entries and never before the first.
        if (s.size() > 1) s += ',';
        s += jsonQuote(key) + ':' + value(v);
    }
    return s + '}';
}

// The JSON is put together by hand, so the key order is fixed by these lines. The palettes nest
// three maps, whose values go through text or number above.
std::string encode(const Report &r) {
    auto number = [](double v) { return jsonNumber(v); };
    auto text = [](const std::string &v) { return jsonQuote(v); };
    std::string s = "{\"version\":" + jsonQuote(ZV_VERSION);
    s += ",\"total\":" + std::to_string(r.total);
    s += ",\"categories\":" + std::to_string(r.categories);
    s += ",\"queries\":" + jsonMap(r.queries, [](const QueryResult &q) {
             return "{\"matches\":" + std::to_string(q.matches) + ",\"shown\":" + std::to_string(q.shown) +
                    "}";
         });
    s += ",\"favorites\":{\"count\":" + std::to_string(r.favorites.count) +
         ",\"pinned_ok\":" + jsonBool(r.favorites.pinned_ok) +
         ",\"roundtrip_ok\":" + jsonBool(r.favorites.roundtrip_ok) + "}";
    s += ",\"palettes\":" + jsonMap(r.palettes, [&](const PaletteCheck &p) {
             return "{\"colors\":" + jsonMap(p.colors, text) +
                    ",\"contrast\":" + jsonMap(p.contrast, number) +
                    ",\"floors\":" + jsonMap(p.floors, number) + ",\"ok\":" + jsonBool(p.ok) + "}";
         });
    s += ",\"tray_icon_ok\":" + jsonBool(r.trayIconOk);
    s += ",\"settings_ok\":" + jsonBool(r.settingsOk);
    // Whether the compositor offers layer-shell is a display question; a headless run never asks.
    s += ",\"layer_shell\":{\"compiled\":" + jsonBool(r.layerCompiled) + ",\"runtime\":null}";
    return s + "}\n";
}

// An empty out means standard output, which is left open. A named file is created or emptied
// first, so a failed write can leave it incomplete.
Error writeReport(const std::string &out, const std::string &line) {
    if (out.empty()) {
        if (int e = writeAll(STDOUT_FILENO, line)) return pathError("write", "/dev/stdout", e);
        return {};
    }
    UniqueFd fd(::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (!fd) return pathError("open", out, errno);
    if (int e = writeAll(fd.get(), line)) return pathError("write", out, e);
    // Some file systems report a write error only at close, so its result counts as well.
    if (int e = fd.close()) return pathError("close", out, e);
    return {};
}

// Tints the heart with a known colour and samples two pixels: the centre must be exactly that
// colour and opaque, and the top left corner fully transparent.
bool tintLooksRight() {
    Result<Image> r = tintHeart(0x3fa9f5);
    if (r.err) return false;
    const Image &img = r.value;
    // The size must be exactly four bytes a pixel before any pixel is read; this keeps the index
    // below within the buffer.
    if (img.width <= 0 || img.height <= 0 ||
        img.rgba.size() != static_cast<size_t>(img.width) * static_cast<size_t>(img.height) * 4)
        return false;
    // Row times width plus column, times four: in a 4 by 4 image the centre is pixel 2 * 4 + 2 =
    // 10, at byte 40.
    const uint8_t *centre = &img.rgba[(static_cast<size_t>(img.height / 2) * img.width + img.width / 2) * 4];
    return centre[0] == 0x3f && centre[1] == 0xa9 && centre[2] == 0xf5 && centre[3] == 0xff &&
           img.rgba[3] == 0;
}

} // namespace

// Makes two favourites of faces from the end of the catalogue, where being pinned first is a
// visible move, then checks the count, the order and a save and reload.
Result<FavReport> selftestFavorites(const Index &index) {
    ScratchDir dir("zel-fav");
    if (dir.err()) return fail(dir.err());

    std::vector<std::string> faces; // last unique face first
    // The test looks at i before lowering it, so the unsigned index stops at 0 without wrapping,
    // and an empty catalogue skips the loop.
    for (size_t i = index.Entries.size(); i-- > 0 && faces.size() < 2;) {
        const std::string_view text = index.Entries[i].T;
        // A face listed at several positions would blur the counts of exactly 2 expected below.
        if (index.positionsOf(text).size() == 1) faces.emplace_back(text);
    }
    if (faces.size() < 2) return fail(Error("favorites: not enough unique faces"));

    // A toggled face goes to the front, so the list ends up in catalogue order.
    std::vector<std::string> favs = toggleFav(toggleFav({}, faces[0]), faces[1]);
    // What was found so far goes back with a failure too: the report shows it.
    Result<FavReport> out;
    // rep is a reference into out, so each result set here is already in what any later return
    // hands back.
    FavReport &rep = out.value;
    rep.count = favCount(index, favs);

    auto pinsFirst = [&](const std::vector<int> &positions) {
        // The sizes are tested first because the indexing after them would otherwise run past the
        // end of a short result.
        return positions.size() >= 2 && favs.size() >= 2 && index.Entries[positions[0]].T == favs[0] &&
               index.Entries[positions[1]].T == favs[1];
    };
    std::vector<int> all = FilterFav(index, "", "", favs, false);
    std::vector<int> only = FilterFav(index, "", "", favs, true);
    // The unfiltered list must keep the catalogue's full length, as pinning may reorder entries
    // but not drop or repeat them. The favourites-only list must hold just the two.
    rep.pinned_ok =
        all.size() == index.Entries.size() && only.size() == 2 && pinsFirst(all) && pinsFirst(only);

    const std::string path = dir.file("favorites.json");
    if (Error e = saveFavorites(path, favs)) {
        out.err = e;
        return out;
    }
    // Comparing the vectors checks the order as well as the faces.
    rep.roundtrip_ok = loadFavorites(path) == favs;

    // Only the first failed check becomes the error text; the others still show in the report's
    // fields.
    if (rep.count != 2)
        out.err = Error("favorites: chip count " + std::to_string(rep.count) + ", want 2");
    else if (!rep.pinned_ok)
        out.err = Error("favorites: favourites not pinned first");
    else if (!rep.roundtrip_ok)
        out.err = Error("favorites: save/reload mismatch");
    return out;
}

bool selftestSettings() {
    ScratchDir dir("zel-set");
    if (dir.err()) return false;
    const std::string path = dir.file("settings.json");
    // The accent, PasteAfterPick and ShowTags differ from the defaults, so a load that quietly
    // fell back to defaults would be noticed below.
    if (saveSettings(path, {"#3fa9f5", false, true, false, true})) return false;

    Settings s = loadSettings(path);
    if (s.Accent != "#3fa9f5" || s.PasteAfterPick || !s.AlwaysOnTop || s.ShowTags) return false;

    // A rejected accent falls back to the default; whether the overwrite worked shows in the load.
    writeFileAtomic(path, R"({"accent":"nope"})", 0644);
    if (loadSettings(path).Accent != "#ff6fae") return false;

    // This name was never written in the scratch directory, so the load must yield the defaults.
    Settings missing = loadSettings(dir.file("missing"));
    return missing.Accent == "#ff6fae" && missing.PasteAfterPick && missing.AlwaysOnTop && missing.ShowTags;
}

Error runSelftest(const std::string &out) {
    // The report is the same for every user: its counts are those of English words alone, and
    // its words English.
    useLanguage("en");
    Result<IndexPtr> loaded = builtinIndex();
    if (loaded.err) return loaded.err;
    // idx refers to what loaded holds, so loaded has to stay alive until the end of the function.
    const Index &idx = *loaded.value;

    Report rep;
    rep.total = static_cast<int>(idx.Entries.size());
    rep.categories = static_cast<int>(idx.Cats.size());
    rep.layerCompiled = zv_layer_compiled() != 0;
    // The checks below read their counts by key from this list. Dropping a query they use would
    // make operator[] add an entry of 0, which would then also appear in the report.
    for (const char *q : {"", "e", "cat", "sad", "shrug", "gf", "creepy smile"}) {
        int n = static_cast<int>(Filter(idx, q, "").size());
        rep.queries[q] = {n, std::min(n, kFirstPage)};
    }

    std::vector<std::string> failures;
    if (rep.queries[""].matches != rep.total) failures.push_back("empty query does not match everything");

    const int both = rep.queries["creepy smile"].matches;
    // Whatever matches both words must match each alone, so neither single count may be smaller.
    // With 5 for creepy, 40 for smile and 3 for both this passes; joining the words by OR would
    // give at least 40, and 45 without overlap. The test for more than 0 keeps an empty result
    // from passing.
    if (!(both > 0 && static_cast<int>(Filter(idx, "creepy", "").size()) >= both &&
          static_cast<int>(Filter(idx, "smile", "").size()) >= both))
        failures.push_back("creepy smile = " + std::to_string(both) + ", AND semantics broken");

    // The shorthand must find strictly more than the written-out word; an equal count fails too.
    if (static_cast<int>(Filter(idx, "girlfriend", "").size()) >= rep.queries["gf"].matches)
        failures.push_back("gf shorthand not expanding");

    Result<FavReport> fav = selftestFavorites(idx);
    // Taken over before the error is looked at, so a failed check still shows how far it got.
    rep.favorites = fav.value;
    if (fav.err) failures.push_back(fav.err.text());

    // The first is the accent that settings fall back to, the second the one used by the tint and
    // settings checks.
    for (const char *accent : {"#ff6fae", "#3fa9f5"}) {
        PaletteCheck check = checkPalette(parseHex(accent).value);
        // The error has to be read before the move on the next line empties check.
        if (check.err) failures.push_back(check.err.text());
        rep.palettes[accent] = std::move(check);
    }

    rep.trayIconOk = tintLooksRight();
    if (!rep.trayIconOk) failures.push_back("tray icon tint wrong");

    rep.settingsOk = selftestSettings();
    if (!rep.settingsOk) failures.push_back("settings save/reload mismatch");

    // A report that cannot be written is one more failure, added to those already found instead of
    // replacing them.
    if (Error e = writeReport(out, encode(rep))) failures.push_back(e.text());

    if (failures.empty()) return {};
    std::string text;
    // The line break goes before each failure but the first, so the text has no trailing one.
    for (const std::string &f : failures)
        text += (text.empty() ? "" : "\n") + f;
    return Error(text);
}
