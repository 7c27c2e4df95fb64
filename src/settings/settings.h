// The user settings and settings.json.
#pragma once

#include "base/error.h"
#include "settings/fields.h"

#include <string>
#include <string_view>

// Keys, defaults and labels: settings/fields.h.
struct Settings {
    std::string Accent = kSettingFields[setting_accent].colour;
    bool PasteAfterPick = kSettingFields[setting_paste_after_pick].on;
    bool AlwaysOnTop = kSettingFields[setting_always_on_top].on;
    bool ShowTags = kSettingFields[setting_show_tags].on;
    bool RememberRecent = kSettingFields[setting_remember_recent].on;
    std::string Language = kLanguageCodes[0]; // a code of kLanguageCodes
};

// The member each on-off switch of settings/fields.h is kept in: switch j in kSwitchMembers[j];
// nullptr for the language's choice, kept in Language.
inline constexpr bool Settings::*kSwitchMembers[kSwitchCount] = {&Settings::PasteAfterPick,
                                                                 &Settings::AlwaysOnTop, &Settings::ShowTags,
                                                                 &Settings::RememberRecent, nullptr};

// Switch j's value as the pane shows it (see settings/fields.h), and back; a value out of
// range sets the default.
int switchValue(const Settings &s, int j);
void setSwitchValue(Settings &s, int j, int value);
// The index of code in kLanguageCodes; 0 (Automatic) for a code not listed.
int languageChoice(std::string_view code);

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
// settings.json's text: one member per line in the order of settings/fields.h, two-space
// indent, a final line feed. The accent is written as it is.
std::string settingsJson(const Settings &settings);
Error saveSettings(const std::string &path, const Settings &settings);
