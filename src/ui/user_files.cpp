#include "ui/user_files.h"

#include "base/files.h"
#include "base/i18n.h"
#include "data/favorites.h"
#include "data/language.h"
#include "data/recent.h"
#include "settings/settings.h"
#include "ui/notice.h"
#include "ui/state.h"

#include <sys/stat.h>

namespace {

// Moves the file at path aside before it is first written (when pending), and tells the user
// where it went: what is said of a file that could not be read, or of one the picker kept only
// a part of. An error means the file is still there and must not be written.
Error keepAsideOnce(bool &pending, const std::string &path, std::string_view tag, const std::string &why) {
    if (!pending || path.empty()) return {};
    Result<std::string> aside = keepAside(path, tag);
    if (aside.err) return Error::wrap("could not keep the old file aside: " + aside.err.text(), aside.err);
    pending = false;
    if (!aside.value.empty())
        showNotice(why + printed(tr("; the old file is kept as %s"), aside.value.c_str()));
    return {};
}

// A list longer than the cap is used in part; the whole list is kept aside at the first save.
bool capFavorites(std::vector<std::string> &favs, const std::string &path) {
    if (favs.size() <= kFavoritesCap) return false;
    addNotice(
        printed(tr("%s lists %zu favorites; the first %zu are used, and the whole list is kept aside at "
                   "the first change"),
                path.c_str(), favs.size(), kFavoritesCap));
    favs.resize(kFavoritesCap);
    return true;
}

// Only a regular file holds anything of the user's to keep. Anything else in its place stays
// where it is, and the save refuses it.
bool keepWhenSaving(const Error &err, const std::string &path) {
    struct stat st {};
    return err && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

void installFromFiles(IndexPtr idx) {
    const std::string settingsFile = settingsPath(), favoritesFile = favoritesPath();
    // What a save killed half-way left: the list it held is the one the file has, or older.
    for (const std::string &path : {settingsFile, favoritesFile, recentPath()})
        if (!path.empty()) removeStaleTemporaries(path);
    Result<Settings> settings = readSettings(settingsFile);
    // Before anything is said: the notices below speak the language chosen.
    useLanguage(settings.value.Language);
    Result<std::vector<std::string>> favs = readFavorites(favoritesFile);
    const bool overCap = capFavorites(favs.value, favoritesFile);
    const bool remember = settings.value.RememberRecent;
    installState(std::move(idx), std::move(settings.value), std::move(favs.value));
    ctl.favsOverCap = overCap;
    // Told in the footer as well as the log: without a word, the defaults in place of the
    // user's settings look like settings lost.
    if (settings.err) addNotice(tr("could not read settings, using the defaults: ") + settings.err.text());
    if (favs.err) addNotice(tr("could not read favorites, starting without them: ") + favs.err.text());
    ctl.settingsUnreadable = keepWhenSaving(settings.err, settingsFile);
    ctl.favsUnreadable = keepWhenSaving(favs.err, favoritesFile);
    if (!remember) return;
    const std::string recentFile = recentPath();
    Result<RecentList> recent = readRecent(recentFile);
    if (recent.err) addNotice(tr("could not read recent faces, starting without them: ") + recent.err.text());
    ctl.recent = std::move(recent.value);
    ctl.recentUnreadable = keepWhenSaving(recent.err, recentFile);
}

Error saveFavs() {
    const std::string path = favoritesPath();
    if (Error e = keepAsideOnce(ctl.favsUnreadable, path, kUnreadableTag, tr("favorites could not be read")))
        return e;
    if (Error e = keepAsideOnce(ctl.favsOverCap, path, kOverCapTag,
                                printed(tr("favorites listed more than %zu faces"), kFavoritesCap)))
        return e;
    return saveFavorites(path, ctl.favs);
}

Error saveRecentFile() {
    const std::string path = recentPath();
    if (Error e =
            keepAsideOnce(ctl.recentUnreadable, path, kUnreadableTag, tr("recent faces could not be read")))
        return e;
    return saveRecent(path, ctl.recent);
}

Error forgetRecent() {
    ctl.recent.clear();
    ctl.recentUnreadable = false;
    return clearRecent(recentPath());
}

Error saveSettingsFile(const Settings &settings) {
    const std::string path = settingsPath();
    if (Error e =
            keepAsideOnce(ctl.settingsUnreadable, path, kUnreadableTag, tr("settings could not be read")))
        return e;
    return saveSettings(path, settings);
}
