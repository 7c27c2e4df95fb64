// Handlers of the toplevel window, connected by zv_build and run by the toolkit.
#pragma once

#include <gtk/gtk.h>

gboolean on_focus_in(GtkWidget *widget, GdkEventFocus *event, gpointer data);
gboolean on_focus_out(GtkWidget *widget, GdkEventFocus *event, gpointer data);
// Enter and leave of the toplevel: tracks pointer_inside for the auto-hide.
gboolean on_crossing(GtkWidget *widget, GdkEventCrossing *event, gpointer data);
gboolean on_delete(GtkWidget *widget, GdkEvent *event, gpointer data);
gboolean on_map(GtkWidget *widget, GdkEvent *event, gpointer data);
void on_canvas_size_allocate(GtkWidget *widget, GdkRectangle *allocation, gpointer data);
// The overlay's "get-child-position": lays each entry over its painted box.
gboolean place_entry(GtkOverlay *overlay, GtkWidget *child, GdkRectangle *allocation, gpointer data);
// Called at the end of every paint of the picker: runs what zv_when_settled keeps waiting.
void frame_drawn();
