// Each setting described once: its key in settings.json, its default, the settings pane's
// label and the kind of control that shows it. The file code, the pane's painting, its
// accessibility and its focus order all read this table; it needs neither the toolkit nor
// Settings, so both layers may read it.
#pragma once

#include "base/i18n.h"

enum class SettingKind {
    colour, // "#rrggbb" text: the accent field and its preset swatches
    onOff,  // a switch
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
};

// The switches are the rows after the accent: switch j is setting kFirstSwitch + j.
inline constexpr int kFirstSwitch = setting_paste_after_pick;
inline constexpr int kSwitchCount = kSettingCount - kFirstSwitch;

constexpr const SettingField &switchField(int j) {
    return kSettingFields[kFirstSwitch + j];
}

constexpr bool switchesFollowTheAccent() {
    if (kSettingFields[setting_accent].kind != SettingKind::colour) return false;
    for (int j = 0; j < kSwitchCount; j++)
        if (switchField(j).kind != SettingKind::onOff) return false;
    return true;
}
static_assert(switchesFollowTheAccent(), "one colour, then the switches");
