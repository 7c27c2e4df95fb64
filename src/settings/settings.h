// The four user settings and settings.json.
#pragma once

#include "base/error.h"

#include <string>

struct Settings {
    std::string Accent = "#ff6fae";
    bool PasteAfterPick = true;
    bool AlwaysOnTop = true;
    bool ShowTags = true;
};

std::string settingsPath();                        // "" when there is no config directory
Settings loadSettings(const std::string &path);    // never fails
Error saveSettings(const std::string &path, const std::string &accent, bool pasteAfterPick, bool alwaysOnTop,
                   bool showTags);
