// The user's settings and favourites as the controller reads and saves them. A file that is
// there but cannot be read is never written over: the first save moves it aside first.
// Main thread only.
#pragma once

#include "base/error.h"
#include "data/catalogue.h"

#include <string>

// installState with the settings and favourites read from their files, after removing what
// interrupted saves left beside them; a file that could not be read is told in the footer and
// on standard error, and remembered for the first save.
void installFromFiles(IndexPtr idx);

// Saves ctl.favs to favorites.json.
Error saveFavs();
// Saves the given settings to settings.json.
Error saveSettingsFile(const std::string &accent, bool pasteAfterPick, bool alwaysOnTop, bool showTags);

// The name that an unreadable file is kept aside under: "<file>.unreadable-YYYYMMDD-HHMMSS".
inline constexpr std::string_view kUnreadableTag = "unreadable";
// The name a favourites list longer than kFavoritesCap is kept aside under at the first save:
// "favorites.json.all-YYYYMMDD-HHMMSS".
inline constexpr std::string_view kOverCapTag = "all";
