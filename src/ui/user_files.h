// The user's settings and favourites as the controller reads and saves them. A file that is
// there but cannot be read is never written over: the first save moves it aside first.
// Main thread only.
#pragma once

#include "base/error.h"
#include "data/catalogue.h"
#include "settings/settings.h"

#include <string>

// installState with the settings, favourites and recent faces read from their files, after
// removing what interrupted saves left beside them; a file that could not be read is told in
// the footer and on standard error, and remembered for the first save.
void installFromFiles(IndexPtr idx);

// Saves ctl.favs to favorites.json.
Error saveFavs();
// Saves ctl.recent to recent.json.
Error saveRecentFile();
// Forgets every recent face: ctl.recent emptied and recent.json removed (an unreadable one too:
// forgetting is what the user asked for).
Error forgetRecent();
// Saves the given settings to settings.json.
Error saveSettingsFile(const Settings &settings);

// The name that an unreadable file is kept aside under: "<file>.unreadable-YYYYMMDD-HHMMSS".
inline constexpr std::string_view kUnreadableTag = "unreadable";
// The name a favourites list longer than kFavoritesCap is kept aside under at the first save:
// "favorites.json.all-YYYYMMDD-HHMMSS".
inline constexpr std::string_view kOverCapTag = "all";
