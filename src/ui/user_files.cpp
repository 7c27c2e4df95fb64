#include "ui/user_files.h"

#include "base/files.h"
#include "data/favorites.h"
#include "data/recent.h"
#include "settings/settings.h"
#include "ui/notice.h"
#include "ui/state.h"

#include <iostream>
#include <sys/stat.h>

namespace {

// Moves the unreadable file at path aside before it is first written, and tells the user
// where it went. An error means the file is still there and must not be written.
Error keepUnreadable(bool &unreadable, const std::string &path, const char *what) {
    if (!unreadable || path.empty()) return {};
    Result<std::string> aside = keepAside(path, kUnreadableTag);
    if (aside.err)
        return Error::wrap("could not keep the unreadable file aside: " + aside.err.text(), aside.err);
    unreadable = false;
    if (!aside.value.empty())
        showNotice(std::string(what) + " could not be read; the old file is kept as " + aside.value);
    return {};
}

// Only a regular file holds anything of the user's to keep. A directory in its place stays
// where it is (and makes the save fail, as it should); a FIFO or a device is simply replaced.
bool keepWhenSaving(const Error &err, const std::string &path) {
    struct stat st {};
    return err && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

void installFromFiles(IndexPtr idx) {
    const std::string settingsFile = settingsPath(), favoritesFile = favoritesPath();
    Result<Settings> settings = readSettings(settingsFile);
    if (settings.err)
        std::cerr << "zelvorn-picker: could not read settings, using the defaults: " << settings.err.text()
                  << '\n';
    Result<std::vector<std::string>> favs = readFavorites(favoritesFile);
    if (favs.err)
        std::cerr << "zelvorn-picker: could not read favorites, starting without them: " << favs.err.text()
                  << '\n';
    const bool remember = settings.value.RememberRecent;
    installState(std::move(idx), std::move(settings.value), std::move(favs.value));
    ctl.settingsUnreadable = keepWhenSaving(settings.err, settingsFile);
    ctl.favsUnreadable = keepWhenSaving(favs.err, favoritesFile);
    if (!remember) return;
    const std::string recentFile = recentPath();
    Result<RecentList> recent = readRecent(recentFile);
    if (recent.err)
        std::cerr << "zelvorn-picker: could not read recent faces, starting without them: "
                  << recent.err.text() << '\n';
    ctl.recent = std::move(recent.value);
    ctl.recentUnreadable = keepWhenSaving(recent.err, recentFile);
}

Error saveFavs() {
    const std::string path = favoritesPath();
    if (Error e = keepUnreadable(ctl.favsUnreadable, path, "favorites")) return e;
    return saveFavorites(path, ctl.favs);
}

Error saveRecentFile() {
    const std::string path = recentPath();
    if (Error e = keepUnreadable(ctl.recentUnreadable, path, "recent faces")) return e;
    return saveRecent(path, ctl.recent);
}

Error forgetRecent() {
    ctl.recent.clear();
    ctl.recentUnreadable = false;
    return clearRecent(recentPath());
}

Error saveSettingsFile(const std::string &accent, bool pasteAfterPick, bool alwaysOnTop, bool showTags,
                       bool rememberRecent) {
    const std::string path = settingsPath();
    if (Error e = keepUnreadable(ctl.settingsUnreadable, path, "settings")) return e;
    return saveSettings(path, accent, pasteAfterPick, alwaysOnTop, showTags, rememberRecent);
}
