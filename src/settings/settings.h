// The user settings and settings.json.
#pragma once

#include "base/error.h"

#include <string>

struct Settings {
    std::string Accent = "#ff6fae";
    bool PasteAfterPick = true;
    bool AlwaysOnTop = true;
    bool ShowTags = true;
    // Picks are remembered in recent.json and lead the grid. A file written before this key
    // existed says nothing of it and so leaves it on.
    bool RememberRecent = true;
};

// The largest settings file read; a real one is six short lines.
inline constexpr size_t kSettingsLimit = size_t{64} << 10;

std::string settingsPath(); // "" when there is no config directory
// The settings in the text of a settings file, on top of the defaults. Members of the wrong
// type keep their defaults; a text that is not a JSON object is an error, and then value
// holds the defaults.
Result<Settings> decodeSettings(std::string_view bytes);
// The settings in path. A missing file (or an empty path) gives the defaults and no error;
// a file that is there but cannot be read or is not a JSON object gives the defaults with
// the error, so that a later save can keep the file aside instead of writing over it.
Result<Settings> readSettings(const std::string &path);
Settings loadSettings(const std::string &path); // readSettings without the error
Error saveSettings(const std::string &path, const std::string &accent, bool pasteAfterPick, bool alwaysOnTop,
                   bool showTags, bool rememberRecent);
