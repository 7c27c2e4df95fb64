// Keyboard, pointer, wheel and search-field input of the picker view. While the settings pane
// is open its own handlers (settings_pane.h) take the keys, clicks and motion instead.
#pragma once

#include <gtk/gtk.h>

// Moves selected_tile by step tiles, loading pages past the end, and scrolls it into view.
void move_selection(int step);
// Asks the controller for more tiles when the view is within two rows of the end, then clamps
// the scroll offsets with the tile count read after that.
void check_load_more();

// One search per pause in typing, not one per keystroke: the field's text goes to the
// controller once it has rested this long.
inline constexpr unsigned search_pause_ms = 60;

// How far (pixels) the pointer must move from where it rested before it drives the selection.
constexpr double kDeliberateMove = 8.0;
// Holds the pointer at rest where it was last seen (or, when not yet seen, where it is first
// seen): called when the panel shows and on every key.
void rest_pointer();
// Records a pointer position (window coordinates); true while the pointer is at rest there,
// within kDeliberateMove of where it rested, false once it moved away (which ends the rest).
bool pointer_seen(double x, double y);

// The parts of the handlers that do not need an event; x and y are panel coordinates.
// Returns whether the hovered tile or chip changed (and so a redraw was queued).
bool pointer_moved(double x, double y);
// A plain press of the picker view: chip first for button 1, then tile pick or favourite.
void pointer_pressed(unsigned button, double x, double y);
// One scroll step: v vertical notches, dx horizontal ones (fractions for smooth scrolling).
void scroll_by(double x, double y, double v, double dx);
// Vertical and horizontal notches of a scroll event.
void scroll_steps(const GdkEventScroll *event, double *v, double *dx);
// Enter in the search field: search now when a search is pending, then pick the selection, or
// take the suggestion when the list is empty.
void search_activated();
// The empty list's suggestion becomes the search text and is searched; false when there is none.
bool take_suggestion();

// The text of entry is the last one and the next typed character replaces it: dimmed, cursor
// at the end, nothing selected (a selection would become the primary selection).
void mark_stale(GtkWidget *entry);
// A key while an entry's text is stale: a character or a deletion starts from an empty entry,
// any other key keeps the text. Returns true when the key was used up (a deletion).
bool stale_key(unsigned keyval, unsigned state);

gboolean on_key_press(GtkWidget *widget, GdkEventKey *event, gpointer data);
gboolean on_motion(GtkWidget *widget, GdkEventMotion *event, gpointer data);
gboolean on_button_press(GtkWidget *widget, GdkEventButton *event, gpointer data);
gboolean on_canvas_leave(GtkWidget *widget, GdkEventCrossing *event, gpointer data);
gboolean on_scroll(GtkWidget *widget, GdkEventScroll *event, gpointer data);
void on_search_changed(GtkEditable *editable, gpointer data);
// An input method's text being composed: the field shows it, so the placeholder must not.
void on_search_preedit(GtkEntry *entry, const char *preedit, gpointer data);
void on_search_activate(GtkEntry *entry, gpointer data);
