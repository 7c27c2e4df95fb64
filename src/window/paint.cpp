// The painter's frame: clearing, the panel, text helpers and the upper picker regions.
// The grid is in paint_grid.cpp, the settings pane in paint_settings.cpp.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <unordered_map>

#include "base/i18n.h"
#include "window/focus.h"
#include "window/geometry.h"
#include "window/paint_parts.h"
#include "window/style.h"
#include "window/window.h"

static const char *const placeholder =
    N_("search zelvorn / tag\u2026  (arrows, Enter = copy, right-click = favourite, Esc = close)");

// ---- text -------------------------------------------------------------------------------

namespace {

// Shaping text is what a paint costs; faces repeat on every paint while the grid stands still,
// so their widths are kept per (font, size, text). The cache holds only widths, so a cached
// paint draws exactly what an uncached one does.
struct MeasureCache {
    bool enabled = true;
    const PangoFontDescription *ui = nullptr, *face = nullptr; // fonts the entries were taken with
    // Hinting and the device scale change widths too: the target surface's font options and
    // scale the entries were taken with.
    unsigned long options_hash = 0;
    double scale_x = 0, scale_y = 0;
    std::unordered_map<std::string, int> widths;
} measure_cache;

constexpr size_t cache_limit = 50000;

} // namespace

// Texts laid out once and kept, for the same reason: a face, its tags and its star are
// shaped on the first paint that shows them, and later paints of a standing grid only draw
// the glyphs. The layouts share one context, brought up to date with the target at the start
// of every paint; Pango lays a kept layout out again by itself when that context changed.
namespace {

// A kept layout with the height it was last measured at, and the layout's serial then: Pango
// counts every change of the layout or its context in the serial, so an equal serial means an
// equal height, without asking Pango for the extents of every line on every paint.
struct KeptText {
    PangoLayout *layout = nullptr;
    guint serial = 0;
    int height = 0;
};

struct KeptTexts {
    PangoContext *context = nullptr;
    std::unordered_map<std::string, KeptText> layouts;
} kept;

// About four pages of tiles: scrolling further starts the keep afresh.
constexpr size_t kept_limit = 600;

} // namespace

void drop_kept_texts() {
    for (auto &entry : kept.layouts)
        g_object_unref(entry.second.layout);
    kept.layouts.clear();
}

// Pango counts every update of a context as a change (and would then lay every kept text
// out again), so the context is updated only when the target's font options or scale or the
// drawing's transformation differ from the last paint's.
static void update_kept_context(cairo_t *cr, bool target_changed) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const PangoMatrix *now = kept.context ? pango_context_get_matrix(kept.context) : nullptr;
    const PangoMatrix identity = PANGO_MATRIX_INIT;
    const PangoMatrix &was = now ? *now : identity;
    const bool same_matrix = was.xx == m.xx && was.yx == m.yx && was.xy == m.xy && was.yy == m.yy;
    if (!kept.context)
        kept.context = pango_cairo_create_context(cr);
    else if (target_changed || !same_matrix)
        pango_cairo_update_context(cr, kept.context);
}

void drop_measure_cache() {
    measure_cache.widths.clear();
    measure_cache.ui = measure_cache.face = nullptr;
    drop_kept_texts();
    drop_kept_outline();
}

bool paint_caches_on() {
    return measure_cache.enabled;
}

// Keeps the cache only while paints go to targets that shape text alike; true when the
// target changed.
static bool check_measure_target(cairo_t *cr) {
    MeasureCache &c = measure_cache;
    cairo_surface_t *target = cairo_get_target(cr);
    cairo_font_options_t *options = cairo_font_options_create();
    cairo_surface_get_font_options(target, options);
    unsigned long hash = cairo_font_options_hash(options);
    cairo_font_options_destroy(options);
    double sx = 1, sy = 1;
    cairo_surface_get_device_scale(target, &sx, &sy);
    if (hash != c.options_hash || sx != c.scale_x || sy != c.scale_y) {
        c.widths.clear();
        c.options_hash = hash;
        c.scale_x = sx;
        c.scale_y = sy;
        return true;
    }
    return false;
}

void set_measure_cache(bool on) {
    measure_cache.enabled = on;
    drop_measure_cache();
}

void set_text(PangoLayout *layout, PangoFontDescription *font, const char *text, int size) {
    pango_font_description_set_absolute_size(font, px(size) * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_layout_set_width(layout, -1);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_NONE);
    pango_layout_set_text(layout, text, -1);
}

int measure_text(PangoLayout *layout, PangoFontDescription *font, const char *text, int size) {
    set_text(layout, font, text, size);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    return logical.width;
}

int text_width(PangoLayout *layout, PangoFontDescription *font, const char *text, int size) {
    MeasureCache &c = measure_cache;
    char tag = font == ws.look.face_font ? 'f' : font == ws.look.ui_font ? 'u' : 0;
    if (!c.enabled || !tag) return measure_text(layout, font, text, size);
    if (c.ui != ws.look.ui_font || c.face != ws.look.face_font || c.widths.size() > cache_limit) {
        c.widths.clear();
        c.ui = ws.look.ui_font;
        c.face = ws.look.face_font;
    }
    std::string key;
    key.reserve(strlen(text) + 2);
    key += tag;
    key += char(size);
    key += text;
    auto it = c.widths.find(key);
    if (it != c.widths.end()) return it->second;
    int w = measure_text(layout, font, text, size);
    c.widths.emplace(std::move(key), w);
    return w;
}

void draw_text(cairo_t *cr, PangoLayout *layout, Align align, const Rect &r) {
    pango_layout_set_width(layout, std::max(1, int(r.w)) * PANGO_SCALE);
    pango_layout_set_alignment(layout, align == Align::left     ? PANGO_ALIGN_LEFT
                                       : align == Align::centre ? PANGO_ALIGN_CENTER
                                                                : PANGO_ALIGN_RIGHT);
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    cairo_move_to(cr, r.x, r.y + (r.h - logical.height) * 0.5);
    pango_cairo_show_layout(cr, layout);
}

void draw_kept_text(cairo_t *cr, PangoLayout *layout, PangoFontDescription *font, const char *text, int size,
                    Align align, const Rect &r) {
    const char tag = font == ws.look.face_font ? 'f' : font == ws.look.ui_font ? 'u' : 0;
    if (!measure_cache.enabled || !tag || !kept.context) {
        set_text(layout, font, text, size);
        draw_text(cr, layout, align, r);
        return;
    }
    const int width = std::max(1, int(r.w));
    std::string key;
    key.reserve(strlen(text) + 3 + sizeof width);
    key += tag;
    key += char(size);
    key += char(align);
    key.append(reinterpret_cast<const char *>(&width), sizeof width);
    key += text;
    auto it = kept.layouts.find(key);
    if (it == kept.layouts.end()) {
        if (kept.layouts.size() >= kept_limit) drop_kept_texts();
        PangoLayout *made = pango_layout_new(kept.context);
        set_text(made, font, text, size);
        pango_layout_set_width(made, width * PANGO_SCALE);
        pango_layout_set_alignment(made, align == Align::left     ? PANGO_ALIGN_LEFT
                                         : align == Align::centre ? PANGO_ALIGN_CENTER
                                                                  : PANGO_ALIGN_RIGHT);
        pango_layout_set_ellipsize(made, PANGO_ELLIPSIZE_END);
        it = kept.layouts.emplace(std::move(key), KeptText{made, 0, 0}).first;
    }
    KeptText &t = it->second;
    const guint serial = pango_layout_get_serial(t.layout);
    if (serial != t.serial) {
        PangoRectangle logical;
        pango_layout_get_pixel_extents(t.layout, nullptr, &logical);
        t.height = logical.height;
        t.serial = serial;
    }
    cairo_move_to(cr, r.x, r.y + (r.h - t.height) * 0.5);
    pango_cairo_show_layout(cr, t.layout);
}

void rounded_rect(cairo_t *cr, double radius, const Rect &r) {
    double x = r.x + 0.5, y = r.y + 0.5, w = r.w - 1, h = r.h - 1;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + w - radius, y + h - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + h - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// ---- the frame --------------------------------------------------------------------------

gboolean on_draw(GtkWidget *widget, cairo_t *cr, gpointer) {
    clear_opaque_region();
    int width = gtk_widget_get_allocated_width(widget);
    int height = gtk_widget_get_allocated_height(widget);
    take_panel_geometry(width, height);
    paint_panel(cr, width, height);
    frame_drawn();
    return TRUE;
}

// Each chip's label with its padding, against this paint's target: the widths the layout
// places the chips by.
static void measure_chips(PangoLayout *layout) {
    for (int i = 0; i < chip_count(); i++)
        ws.content.chip_widths[size_t(i)] =
            text_width(layout, ws.look.ui_font, chip_at(i).label, 12) + px(18);
}

static void paint_picker(cairo_t *cr, PangoLayout *layout, int pw, int ph) {
    measure_chips(layout);
    PickerLayout l = picker_layout(pw, ph, view_inputs());
    paint_header(cr, layout, l);
    paint_search(cr, layout, l);
    paint_chips(cr, layout, l);
    paint_grid(cr, layout, l);
    paint_scroll_bar(cr, l);
    paint_footer(cr, layout, l);
}

// The bands of the panel outside its inner rectangle, each cleared, then filled with the
// panel's colour inside the rounded outline, then the outline stroked in the accent. The inner
// rectangle is set apart: nothing of these reaches it.
static void paint_panel_edge(cairo_t *cr, const Rect &panel, const Rect &inner, double bg_alpha) {
    const cairo_rectangle_int_t whole{int(panel.x), int(panel.y), int(panel.w), int(panel.h)};
    const cairo_rectangle_int_t hole{int(inner.x), int(inner.y), int(inner.w), int(inner.h)};
    cairo_region_t *edge = cairo_region_create_rectangle(&whole);
    cairo_region_subtract_rectangle(edge, &hole);
    for (int i = 0, n = cairo_region_num_rectangles(edge); i < n; i++) {
        cairo_rectangle_int_t band;
        cairo_region_get_rectangle(edge, i, &band);
        cairo_save(cr);
        cairo_rectangle(cr, band.x, band.y, band.width, band.height);
        cairo_clip(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_rgba(cr, 0, 0, 0, 0);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_translate(cr, panel.x, panel.y);
        rounded_rect(cr, 6, {0, 0, panel.w, panel.h});
        set_colour(cr, ws.look.ui_palette.bg, bg_alpha);
        cairo_fill_preserve(cr);
        set_colour(cr, ws.look.ui_palette.accent);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    cairo_region_destroy(edge);
}

void paint_panel(cairo_t *cr, int width, int height) {
    if (!ws.look.ui_font) choose_fonts();
    ensure_arrays();
    Rect panel = panel_rect(width, height);
    int pw = int(panel.w), ph = int(panel.h);

    update_kept_context(cr, check_measure_target(cr));
    PangoLayout *layout = pango_cairo_create_layout(cr);
    cairo_set_line_width(cr, 1);

    // The background: transparent outside the panel, the panel's colour inside. Clearing the
    // whole target first and filling the panel over it costs a pass over every pixel of a
    // full-screen overlay twice; so only the ring outside the panel's inner rectangle (the
    // margin, the rounded corners and the border) is cleared and filled, and the inner
    // rectangle, whole pixels, is set to the panel's colour directly: the same pixels.
    const double inset = 7; // beyond the corner radius and the border
    const double bg_alpha = ws.look.high_contrast ? 1.0 : 0.93;
    const Rect inner{panel.x + inset, panel.y + inset, std::max(0.0, pw - 2 * inset),
                     std::max(0.0, ph - 2 * inset)};
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
    // The overlay's margin as four whole-pixel bands, the cheapest fill there is...
    const double right = panel.x + pw, bottom = panel.y + ph;
    cairo_rectangle(cr, 0, 0, width, panel.y);
    cairo_rectangle(cr, 0, bottom, width, height - bottom);
    cairo_rectangle(cr, 0, panel.y, panel.x, ph);
    cairo_rectangle(cr, right, panel.y, width - right, ph);
    cairo_fill(cr);
    cairo_restore(cr);
    // ...and the panel's own edge, between its outline and the inner rectangle, band by band:
    // the rounded outline is then rasterized only inside each narrow band, not over the whole
    // panel (on X11 the server would fill a mask as large as the panel for it, twice, on every
    // paint).
    paint_panel_edge(cr, panel, inner, bg_alpha);

    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_rectangle(cr, inner.x, inner.y, inner.w, inner.h);
    set_colour(cr, ws.look.ui_palette.bg, bg_alpha);
    cairo_fill(cr);
    cairo_restore(cr);

    cairo_save(cr);
    cairo_translate(cr, panel.x, panel.y);
    if (ws.pane.open)
        paint_settings(cr, layout, pw, ph);
    else
        paint_picker(cr, layout, pw, ph);
    cairo_restore(cr);
    g_object_unref(layout);
}

// ---- upper regions of the picker ----------------------------------------------------------

void paint_header(cairo_t *cr, PangoLayout *layout, const PickerLayout &l) {
    set_colour(cr, ws.look.ui_palette.text);
    draw_kept_text(cr, layout, ws.look.ui_font, "Zelvorn Picker", 18, Align::left, l.header);

    set_colour(cr, ws.look.ui_palette.secondary);
    draw_kept_text(cr, layout, ws.look.ui_font, ws.content.count_text ? ws.content.count_text : "", 14,
                   Align::right, {l.header.x, l.header.y, l.gear.x - 10 - l.header.x, l.header.h});
    paint_gear(cr, l.gear);
}

// A cog: eight teeth around a ring. Without a tray it is the pointer's way to the settings.
void paint_gear(cairo_t *cr, const Rect &r) {
    const UiPalette &pal = ws.look.ui_palette;
    if (ws.view.hover_gear) {
        rounded_rect(cr, 4, r);
        set_white(cr, 24);
        cairo_fill(cr);
    }
    const double cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    const double outer = r.w * 0.40, inner = r.w * 0.29, hole = r.w * 0.12;
    cairo_save(cr);
    cairo_new_path(cr);
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; i++) {
        // Sixteen equal arcs, alternately the tip of a tooth and the gap before the next.
        double a0 = (i - 0.5) * M_PI / teeth, a1 = (i + 0.5) * M_PI / teeth;
        double rad = i % 2 == 0 ? outer : inner;
        cairo_arc(cr, cx, cy, rad, a0, a1);
    }
    cairo_close_path(cr);
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, hole, 2 * M_PI, 0);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    set_colour(cr, ws.view.hover_gear ? pal.accent : pal.secondary);
    cairo_fill(cr);
    cairo_restore(cr);
}

void paint_footer(cairo_t *cr, PangoLayout *layout, const PickerLayout &l) {
    if (!ws.content.notice || !*ws.content.notice) return;
    const UiPalette &pal = ws.look.ui_palette;
    rounded_rect(cr, 4, l.footer);
    set_colour(cr, pal.accent, 0.12);
    cairo_fill_preserve(cr);
    set_colour(cr, pal.accent_dim);
    cairo_stroke(cr);
    set_colour(cr, pal.text);
    set_text(layout, ws.look.ui_font, ws.content.notice, 12);
    pango_layout_set_width(layout, int(l.footer.w - 16) * PANGO_SCALE);
    pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    pango_layout_set_height(layout, -2); // at most two lines, the second ellipsized
    pango_layout_set_ellipsize(layout, PANGO_ELLIPSIZE_END);
    pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    cairo_move_to(cr, l.footer.x + 8, l.footer.y + (l.footer.h - logical.height) * 0.5);
    pango_cairo_show_layout(cr, layout);
    pango_layout_set_height(layout, -1); // the layout is shared with the other regions
}

void paint_search(cairo_t *cr, PangoLayout *layout, const PickerLayout &l) {
    const Rect &box = l.search_box;
    rounded_rect(cr, 4, box);
    set_white(cr, 16);
    cairo_fill_preserve(cr);
    bool focused = !ws.widgets.search_entry || gtk_widget_has_focus(ws.widgets.search_entry);
    set_colour(cr, focused ? ws.look.ui_palette.accent : ws.look.ui_palette.accent_dim);
    cairo_stroke(cr);

    // The live entry shows its own text; only the offscreen render paints a query itself.
    const char *query = nullptr;
    if (ws.widgets.search_entry) {
        if (gtk_entry_get_text_length(GTK_ENTRY(ws.widgets.search_entry)) > 0 || ws.view.preediting) return;
    } else if (ws.content.render_query && *ws.content.render_query) {
        query = ws.content.render_query;
    }
    Rect inner{box.x + 8, box.y, box.w - 16, box.h};
    if (query)
        set_colour(cr, ws.look.ui_palette.text);
    else if (ws.look.high_contrast)
        set_colour(cr, ws.look.ui_palette.secondary);
    else
        cairo_set_source_rgb(cr, 136 / 255.0, 136 / 255.0, 136 / 255.0);
    draw_kept_text(cr, layout, ws.look.ui_font, query ? query : tr(placeholder), 14, Align::left, inner);
}

void paint_chips(cairo_t *cr, PangoLayout *layout, const PickerLayout &l) {
    const Rect &row = l.chip_row;
    const UiPalette &pal = ws.look.ui_palette;
    cairo_save(cr);
    // Room above and below the row for the focus ring; the gaps to the search box and the
    // grid are 8 pixels each.
    cairo_rectangle(cr, row.x, row.y - 4, row.w, row.h + 8);
    cairo_clip(cr);
    int n = std::min(chip_count(), int(l.chips.size()));
    int focused = ws.view.focus_chips && canvas_focused() ? ws.view.chip_focus : -1;
    for (int i = 0; i < n; i++) {
        const Chip &c = chip_at(i);
        const ChipPlace &place = l.chips[size_t(i)];
        double sx = row.x + place.x - ws.view.chip_scroll;
        if (!(sx < row.x + row.w && sx + place.w >= row.x)) continue;
        Rect shape{sx, row.y, place.w, row.h};
        rounded_rect(cr, 3, shape);
        if (c.on)
            set_colour(cr, pal.accent, 0.2);
        else
            set_white(cr, i == ws.view.hover_chip ? 24 : 12);
        cairo_fill_preserve(cr);
        set_colour(cr, c.on ? pal.accent : pal.accent_dim);
        cairo_stroke(cr);
        set_colour(cr, c.on ? pal.accent : pal.secondary);
        draw_kept_text(cr, layout, ws.look.ui_font, c.label, 12, Align::centre, shape);
        if (i == focused) paint_focus_ring(cr, {sx - 3, row.y - 3, place.w + 6, row.h + 6});
    }
    cairo_restore(cr);
}
