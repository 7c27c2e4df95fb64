// The settings pane: a working copy of the settings, handed to the controller on Save.
#pragma once

#include <gtk/gtk.h>

#include <string>

#include "window/layout.h"

#include "base/i18n.h"

// The preset accent swatches, left to right; a swatch's index is its settings_hit code.
inline constexpr const char *swatch_colors[swatch_count] = {"#ff6fae", "#3fa9f5", "#7bd88f",
                                                            "#ffb454", "#b48ead", "#ff5555"};

// The swatches' names, as a screen reader says them before the colour.
inline constexpr const char *swatch_names[swatch_count] = {N_("Pink"),   N_("Blue"),   N_("Green"),
                                                           N_("Orange"), N_("Purple"), N_("Red")};

// The pane's own words, painted and spoken alike (each through tr where it is shown). The
// controls' labels are those of settings/fields.h.
inline constexpr const char *pane_title = N_("Settings");
inline constexpr const char *cancel_label = N_("Cancel");
inline constexpr const char *save_label = N_("Save");

// The working copy's flag of switch row (0 .. switch_count - 1), and of the switch of a
// setting (a SettingId of settings/fields.h).
int *switch_flag(int row);
// The name of the value a choice's row holds, and the row as a screen reader names it: a
// switch by its label, a choice by its label and value ("Language: Deutsch").
const char *choice_name(int row);
std::string switch_spoken(int row);
int &pane_switch(int setting);

// What the pane says under the accent field: the controller's refusal of the last Save, else
// the live check's complaint; nullptr when there is nothing to say.
const char *settings_message();

// The index of the swatch whose colour the accent text names (blanks and one '#' aside, any
// case), or -1.
int selected_swatch(const char *accent);

// The accent text under edit: hex_entry's text, else settings_accent, else "".
const char *settings_accent_text();

void close_settings();
// Save: hands the working copy to the controller; closes on success, shows its message otherwise.
void submit_settings();
void on_hex_changed(GtkEditable *editable, gpointer data);
void on_hex_activate(GtkEntry *entry, gpointer data);

// Input while the pane is open; x and y are panel coordinates.
gboolean settings_key_press(GdkEventKey *event);
void settings_motion(double x, double y);
// Works the control of a SettingsHit code as a click on it does.
void settings_activate(int code);
// A plain (single) press of any button; the caller has already dropped double and triple presses.
void settings_press(unsigned button, double x, double y);
