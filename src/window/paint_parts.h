// Pieces shared by the painter's regions (paint.cpp, paint_grid.cpp, paint_settings.cpp).
#pragma once

#include <pango/pangocairo.h>

#include "window/layout.h"
#include "window/paint.h"
#include "window/state.h"

inline void set_colour(cairo_t *cr, const Rgb &c, double alpha = 1.0) {
    if (alpha >= 1.0)
        cairo_set_source_rgb(cr, c.r, c.g, c.b);
    else
        cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

// White at alpha a/255: the light overlays of boxes, chips and buttons.
inline void set_white(cairo_t *cr, double a255) {
    cairo_set_source_rgba(cr, 1, 1, 1, a255 / 255.0);
}

// The keyboard focus: a 2-pixel ring in the text colour just inside r.
inline void paint_focus_ring(cairo_t *cr, const Rect &r) {
    cairo_save(cr);
    cairo_set_line_width(cr, 2);
    cairo_new_path(cr);
    rounded_rect(cr, 5, {r.x + 0.5, r.y + 0.5, r.w - 1, r.h - 1});
    set_colour(cr, ws.look.ui_palette.text);
    cairo_stroke(cr);
    cairo_restore(cr);
}

// Same layout state as measure_text leaves behind, without asking for the extents: for texts
// whose width nobody needs, or whose width the cache already knows.
void set_text(PangoLayout *layout, PangoFontDescription *font, const char *text, int size);
// measure_text through the cache of (font, text, size) -> width. Leaves the layout's text
// unspecified: call set_text before drawing.
int text_width(PangoLayout *layout, PangoFontDescription *font, const char *text, int size);

// set_text and draw_text in one, with the text laid out once and kept (per font, size,
// alignment, width and text) while the cache is on; draws exactly what the two would.
void draw_kept_text(cairo_t *cr, PangoLayout *layout, PangoFontDescription *font, const char *text, int size,
                    Align align, const Rect &r);

// True when the paint's caches are on (set_measure_cache): the kept texts and the kept outline.
bool paint_caches_on();
// True when cr draws user units onto whole device pixels: an unscaled target, a translation by
// whole pixels and a clip of whole-pixel boxes.
bool places_whole_pixels(cairo_t *cr);
// Strokes the 1-pixel rounded outline (radius 4) of r in colour at alpha, as rounded_rect and
// cairo_stroke would, from a kept picture of it; false, drawing nothing, when r is not in whole
// pixels. Call only where places_whole_pixels holds. Clears the current path.
bool draw_kept_outline(cairo_t *cr, const Rect &r, const Rgb &colour, double alpha);
// Forgets the kept outline picture.
void drop_kept_outline();

// Picker regions, in panel coordinates.
void paint_header(cairo_t *cr, PangoLayout *layout, const PickerLayout &l);
void paint_search(cairo_t *cr, PangoLayout *layout, const PickerLayout &l);
void paint_chips(cairo_t *cr, PangoLayout *layout, const PickerLayout &l);
void paint_grid(cairo_t *cr, PangoLayout *layout, const PickerLayout &l);
void paint_scroll_bar(cairo_t *cr, const PickerLayout &l);
void paint_gear(cairo_t *cr, const Rect &r);
// The notice line under the grid, when there is a notice.
void paint_footer(cairo_t *cr, PangoLayout *layout, const PickerLayout &l);

// The width of face drawn at size (12 to 22 px): its width at 22 px scaled.
double face_width(PangoLayout *layout, const char *face, int size);
// The largest size from 22 down to 12 at which face fits max_w; 12 (to be ellipsized) when none does.
int fit_face_size(PangoLayout *layout, const char *face, double max_w);
// Draws face centred in area at size: shaped at 22 px and scaled, ellipsized at its end when
// it does not fit.
void draw_face(cairo_t *cr, PangoLayout *layout, const char *face, int size, const Rect &area);
