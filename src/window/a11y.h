// The painted panel as an accessible tree (ATK, bridged to AT-SPI by the toolkit): the chip
// row as toggle buttons, the grid as a list of the tiles in view with the selection as its
// focused and selected item, the count as a label, the empty grid's words as a label and the
// search it offers as a button, and in the settings pane the swatches,
// switches and buttons. Nothing here runs until an assistive technology asks for the tree.
#pragma once

#include <gtk/gtk.h>

// The drawing area that the window paints into, with the accessible type of the tree.
GtkWidget *a11y_canvas_new();
// Names the two entries that the painter frames but does not label.
void a11y_name_entries(GtkWidget *search_entry, GtkWidget *hex_entry);
// The painted state may have changed: brings the tree in step from an idle callback, after
// the repaint. Costs one test while no tree exists.
void a11y_changed();
