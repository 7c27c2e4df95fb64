// Each setting described once: its key in settings.json, its default, the settings pane's
// label and the kind of control that shows it. The file code, the pane's painting, its
// accessibility and its focus order all read this table; it needs neither the toolkit nor
// Settings, so both layers may read it.
#pragma once

#include "base/i18n.h"

enum class SettingKind {
    colour, // "#rrggbb" text: the accent field and its preset swatches
    onOff,  // a switch
    choice, // one of a list, shown as a button that steps to the next (the language)
};

struct SettingField {
    const char *key;   // the member of settings.json
    const char *label; // in English (tr translates it): what the pane shows beside the control, and the
                       // control's accessible name
    SettingKind kind;
    const char *colour; // a colour's default; nullptr for a switch
    bool on;            // a switch's default
};

// In the order of settings.json and of the pane, top to bottom.
enum SettingId : int {
    setting_accent,
    setting_paste_after_pick,
    setting_always_on_top,
    setting_show_tags,
    setting_remember_recent,
    setting_language,
    kSettingCount,
};
inline constexpr SettingField kSettingFields[kSettingCount] = {
    {"accent", N_("Accent colour"), SettingKind::colour, "#ff6fae", false},
    {"paste_after_pick", N_("Paste after picking"), SettingKind::onOff, nullptr, true},
    {"always_on_top", N_("Keep picker on top"), SettingKind::onOff, nullptr, true},
    {"show_tags", N_("Show tags under faces"), SettingKind::onOff, nullptr, true},
    // Picks are remembered in recent.json and lead the grid. A file written before this key
    // existed says nothing of it and so leaves it on.
    {"remember_recent", N_("Remember recently used faces"), SettingKind::onOff, nullptr, true},
    // Search and the panel's words; a file without it, or with a code not listed, means the
    // environment's language.
    {"language", N_("Language"), SettingKind::choice, nullptr, false},
};

// The language row's choices in the order the button steps through them: the code kept in
// settings.json ("auto": the environment's) and the name shown, each language in its own
// words (only Automatic is translated).
inline constexpr int kLanguageChoices = 10;
inline constexpr const char *kLanguageCodes[kLanguageChoices] = {"auto", "en", "de", "es", "fr",
                                                                 "it",   "pt", "ja", "zh", "ru"};
inline constexpr const char *kLanguageNames[kLanguageChoices] = {
    N_("Automatic"),      "English", "Deutsch",      "Español", "Français", "Italiano",
    "Português (Brasil)", "日本語",  "中文（简体）", "Русский"};

// The rows after the accent, called switches here and in the pane: switch j is setting
// kFirstSwitch + j, an on-off switch or the language's choice. Its value, in the pane and in
// ZvSettings, is 1 or 0 for a switch and the index in kLanguageCodes for the choice.
inline constexpr int kFirstSwitch = setting_paste_after_pick;
inline constexpr int kSwitchCount = kSettingCount - kFirstSwitch;

constexpr const SettingField &switchField(int j) {
    return kSettingFields[kFirstSwitch + j];
}

constexpr bool switchesFollowTheAccent() {
    if (kSettingFields[setting_accent].kind != SettingKind::colour) return false;
    for (int j = 0; j < kSwitchCount; j++)
        if (switchField(j).kind == SettingKind::colour) return false;
    return true;
}
static_assert(switchesFollowTheAccent(), "one colour, then the switches and choices");

// The number of values switch j steps through.
constexpr int switchValues(int j) {
    return switchField(j).kind == SettingKind::choice ? kLanguageChoices : 2;
}
