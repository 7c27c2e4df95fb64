// The hand painter of the panel: cairo and pango into the one drawing area.
#pragma once

#include <gtk/gtk.h>

#include "window/layout.h"

enum class Align { left, centre, right };

// "draw" handler of the canvas; always returns TRUE.
gboolean on_draw(GtkWidget *widget, cairo_t *cr, gpointer data);
// Paints everything for a drawing area of width x height. Touches no display object when
// there is no window (the offscreen render calls it directly).
void paint_panel(cairo_t *cr, int width, int height);

// A closed rounded rectangle inset by half a pixel so 1-pixel strokes fall on whole pixels.
void rounded_rect(cairo_t *cr, double radius, const Rect &r);
// Sets font's absolute size (the shared description itself changes), lays text out without
// wrapping or ellipsizing and returns its logical width in whole pixels.
int measure_text(PangoLayout *layout, PangoFontDescription *font, const char *text, int size);
// Draws the layout's current text (of the last measure_text) into r, ellipsized at the end
// and centred vertically.
void draw_text(cairo_t *cr, PangoLayout *layout, Align align, const Rect &r);

// The settings pane, painted in panel coordinates after the panel background.
void paint_settings(cairo_t *cr, PangoLayout *layout, int pw, int ph);
void draw_button(cairo_t *cr, PangoLayout *layout, const char *label, bool highlighted, const Rect &r);
// The painter's own check of an accent text: optional ASCII blanks, at most one '#', six ASCII
// hex digits, then nothing but ASCII blanks. Unicode blanks do not count.
bool accent_text_valid(const char *text);

// Forgets every cached face measurement and kept layout; called when the fonts change.
void drop_measure_cache();
// Forgets the kept layouts alone, giving their memory back while the picker is hidden.
void drop_kept_texts();
// Turns the face-measurement cache on or off (off measures every time; the benchmark compares).
void set_measure_cache(bool on);
