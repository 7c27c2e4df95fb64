// The tile grid and its scroll bar. Only rows that reach into the grid are visited, so the
// cost of a paint does not grow with the number of tiles loaded.
#include <algorithm>

#include "base/i18n.h"
#include "window/focus.h"
#include "window/paint_parts.h"

// A face is shaped once, at the largest size, and drawn scaled when it must shrink. Shaping
// it at every size it is tried at would open the fonts anew for each size, and a face with a
// rare script walks dozens of fallback fonts before one has its glyphs: with faces tried from
// 22 px down, the first page alone held some 3 MB of fonts. Scaled, the face's width at any
// size is exactly that share of its width at the largest.
constexpr int face_size_max = 22, face_size_min = 12;

double face_width(PangoLayout *layout, const char *face, int size) {
    return text_width(layout, ws.look.face_font, face, face_size_max) * double(size) / face_size_max;
}

int fit_face_size(PangoLayout *layout, const char *face, double max_w) {
    for (int size = face_size_max; size > face_size_min; size--)
        if (face_width(layout, face, size) <= max_w) return size;
    return face_size_min;
}

void draw_face(cairo_t *cr, PangoLayout *layout, const char *face, int size, const Rect &area) {
    if (size == face_size_max) {
        draw_kept_text(cr, layout, ws.look.face_font, face, size, Align::centre, area);
        return;
    }
    const double k = double(size) / face_size_max;
    cairo_save(cr);
    cairo_translate(cr, area.x, area.y);
    cairo_scale(cr, k, k);
    draw_kept_text(cr, layout, ws.look.face_font, face, face_size_max, Align::centre,
                   {0, 0, area.w / k, area.h / k});
    cairo_restore(cr);
}

// The outline of a tile neither selected nor hovered: faint, or one that stands out when the
// desktop asks for contrast.
struct Ink {
    const Rgb &colour;
    double alpha;
};

static Ink plain_outline() {
    const UiPalette &pal = ws.look.ui_palette;
    return ws.look.high_contrast ? Ink{pal.accent_dim, 1.0} : Ink{pal.accent, 26 / 255.0};
}

// Fills and strokes the current path (the tile's rounded rectangle).
static void paint_tile_frame(cairo_t *cr, bool selected, bool hovered) {
    const UiPalette &pal = ws.look.ui_palette;
    if (selected) {
        set_colour(cr, pal.accent, 34 / 255.0);
        cairo_fill_preserve(cr);
        set_colour(cr, pal.accent);
    } else {
        if (hovered) {
            set_colour(cr, pal.accent, 21 / 255.0);
            cairo_fill_preserve(cr);
        }
        const Ink ink = plain_outline();
        set_colour(cr, ink.colour, ink.alpha);
    }
    cairo_stroke(cr);
}

static void paint_tile_text(cairo_t *cr, PangoLayout *layout, const Tile &t, bool selected, const Rect &r) {
    const UiPalette &pal = ws.look.ui_palette;
    bool has_tags = t.tags && *t.tags;
    double top = r.y + 6;
    double bottom = r.y + r.h - (has_tags ? px(18) : 6);
    Rect face_area{r.x + 6, top, r.w - 12, bottom - top};
    int size = fit_face_size(layout, t.face, r.w - 12);
    set_colour(cr, selected ? pal.accent : pal.text);
    draw_face(cr, layout, t.face, size, face_area);

    if (has_tags) {
        set_colour(cr, pal.secondary);
        draw_kept_text(cr, layout, ws.look.ui_font, t.tags, 11, Align::centre,
                       {r.x + 4, r.y + r.h - px(18), r.w - 8, px(14)});
    }
    if (t.fav) {
        set_colour(cr, pal.accent);
        draw_kept_text(cr, layout, ws.look.face_font, "\u2605", 12, Align::right,
                       {r.x + r.w - 5 - px(20), r.y + 5, px(20), px(14)});
    }
}

// whole_pixels: places_whole_pixels holds for the grid, so a plain outline may be copied.
static void paint_tile(cairo_t *cr, PangoLayout *layout, const Tile &t, bool selected, bool hovered,
                       const Rect &cell, bool whole_pixels) {
    Rect r{cell.x + 2, cell.y + 2, cell.w - 4, cell.h - 4};
    const bool plain = !selected && !hovered;
    const Ink ink = plain_outline();
    if (!plain || !whole_pixels || !draw_kept_outline(cr, r, ink.colour, ink.alpha)) {
        rounded_rect(cr, 4, r);
        paint_tile_frame(cr, selected, hovered);
    }
    paint_tile_text(cr, layout, t, selected, r);
}

// The offer of the empty grid as a button centred in row; records where it was painted.
static void paint_offer(cairo_t *cr, PangoLayout *layout, const Rect &row) {
    const UiPalette &pal = ws.look.ui_palette;
    const double pad = px(14);
    const double text_w =
        std::min<double>(measure_text(layout, ws.look.ui_font, ws.content.empty_offer, 15), row.w - 2 * pad);
    const Rect r{row.x + (row.w - text_w) / 2 - pad, row.y + px(2), text_w + 2 * pad, row.h - px(4)};
    rounded_rect(cr, 6, r);
    set_colour(cr, pal.accent, ws.view.hover_offer ? 0.24 : 0.12);
    cairo_fill_preserve(cr);
    set_colour(cr, pal.accent);
    cairo_stroke(cr);
    set_colour(cr, ws.look.high_contrast ? pal.text : pal.accent);
    draw_text(cr, layout, Align::centre, {r.x + pad, r.y, text_w, r.h});
    // The keys reach the offer where they would reach the tiles: Tab into the grid, or Down.
    if (ws.view.kbd_active && canvas_focused()) paint_focus_ring(cr, {r.x - 3, r.y - 3, r.w + 6, r.h + 6});
    ws.view.offer_rect = r;
}

// The empty grid: what the controller said, in the middle, or "No matches" when it said nothing.
static void paint_empty(cairo_t *cr, PangoLayout *layout, const Rect &g) {
    const UiPalette &pal = ws.look.ui_palette;
    if (!ws.content.empty_message || !*ws.content.empty_message) {
        set_colour(cr, pal.secondary);
        set_text(layout, ws.look.ui_font, tr("No matches"), 16);
        draw_text(cr, layout, Align::centre, g);
        return;
    }
    const bool offer = offer_shown() && ws.content.empty_offer && *ws.content.empty_offer;
    const double line = px(24), button = px(40);
    Rect row{g.x + 16, g.y + (g.h - 2 * line - (offer ? button + px(8) : 0)) / 2, g.w - 32, line};
    set_colour(cr, pal.text);
    set_text(layout, ws.look.ui_font, ws.content.empty_message, 16);
    draw_text(cr, layout, Align::centre, row);
    row.y += line + px(8);
    if (offer) {
        paint_offer(cr, layout, {row.x, row.y, row.w, button});
        row.y += button;
    }
    set_colour(cr, pal.secondary);
    set_text(layout, ws.look.ui_font, ws.content.empty_hint ? ws.content.empty_hint : "", 12);
    draw_text(cr, layout, Align::centre, row);
}

void paint_grid(cairo_t *cr, PangoLayout *layout, const PickerLayout &l) {
    const Rect &g = l.grid;
    cairo_save(cr);
    cairo_rectangle(cr, g.x, g.y, g.w, g.h);
    cairo_clip(cr);
    int n = tile_count();
    int focused = ws.view.kbd_active && canvas_focused() ? ws.view.selected_tile : -1;
    const bool whole_pixels = paint_caches_on() && places_whole_pixels(cr);
    if (n == 0) paint_empty(cr, layout, g);
    // The first tile of the first row that reaches into view (never before the first tile, should
    // a paint come before the scroll offset was clamped).
    for (int i = std::max(0, l.cols * int(ws.view.scroll_y / l.tile_h)); i < n; i++) {
        Rect cell = tile_cell(l, i, ws.view.scroll_y);
        if (cell.y >= g.y + g.h) break;
        paint_tile(cr, layout, tile_at(i), i == ws.view.selected_tile, i == ws.view.hover_tile, cell,
                   whole_pixels);
        if (i == focused) paint_focus_ring(cr, cell);
    }
    cairo_restore(cr);
}

void paint_scroll_bar(cairo_t *cr, const PickerLayout &l) {
    const Rect &g = l.grid;
    double content = double(grid_rows(tile_count(), l.cols)) * l.tile_h;
    if (content <= g.h) return;
    double thumb = std::max(24.0, g.h * g.h / content);
    double y = g.y + (g.h - thumb) * ws.view.scroll_y / (content - g.h);
    cairo_rectangle(cr, g.x + g.w + 4, y, 3, thumb);
    set_colour(cr, ws.look.ui_palette.accent_dim);
    cairo_fill(cr);
}
