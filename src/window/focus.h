// Keyboard reach beyond the search field: Tab among the search field, the chip row and the grid
// (in the settings pane among the accent field, the swatches, the switches and the buttons),
// arrows and Space or Enter inside the chip row and the pane, and the favourite key. The
// toolkit focus follows: an entry for a field, the canvas for every painted part.
#pragma once

#include <gtk/gtk.h>

enum class Zone { search, chips, grid };

// Where the picker view's keys go now: the grid while it holds the arrows (kbd_active), the
// chip row while focus_chips and the canvas has the toolkit focus, else the search field.
Zone current_zone();
// Drops focus_chips when the canvas lost the toolkit focus, so that the flags say what
// current_zone does; the key handler settles them before it reads the zone.
void settle_zone();
// Moves the keys (and the toolkit focus, when there is a window) to zone.
void set_zone(Zone zone);
// Moves the toolkit focus where kbd_active and focus_chips say it belongs.
void follow_zone();
// True while the canvas holds the toolkit focus, so that the painted parts draw a focus ring.
bool canvas_focused();

// The next stop of Tab (or Shift+Tab when back) in the picker view; chips are skipped when
// there are none.
Zone next_zone(Zone zone, bool back, bool have_chips);
// The next stop of Tab in the settings pane, as a SettingsHit code (hit_none is the accent
// field). The swatches are one stop, entered at swatch.
int next_settings_stop(int stop, bool back, int swatch);

// The picker view's focus keys; false lets the key table and the toolkit have the key.
bool picker_focus_key(const GdkEventKey *event);
// The settings pane's focus keys; false leaves the key to the pane's own handling.
bool settings_focus_key(const GdkEventKey *event);
