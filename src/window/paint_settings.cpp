// The settings pane, painted inside the panel in place of the picker view.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>

#include "base/i18n.h"
#include "window/focus.h"
#include "window/paint_parts.h"
#include "window/settings_pane.h"

namespace {

const Rgb error_red{255 / 255.0, 95 / 255.0, 109 / 255.0};

} // namespace

// Trims a view of the text, so nothing is copied and the caller's string stays as typed: "
// #a1b2c3 " reaches hexColour as "#a1b2c3". The text must not be null, since the view is built by
// looking for its terminator.
bool accent_text_valid(const char *text) {
    std::string_view s = text;
    // The empty test comes first because front and back are undefined on an empty view; a text of
    // blanks alone ends up empty here.
    while (!s.empty() && g_ascii_isspace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && g_ascii_isspace(s.back()))
        s.remove_suffix(1);
    return hexColour(s).has_value();
}

// Leaves the shared layout holding this label, so a caller must set its own text again before
// drawing more.
void draw_button(cairo_t *cr, PangoLayout *layout, const char *label, bool highlighted, const Rect &r) {
    const UiPalette &pal = ws.look.ui_palette;
    rounded_rect(cr, 3, r);
    set_white(cr, highlighted ? 24 : 12);
    // Preserving the path lets the stroke below outline the same rectangle.
    cairo_fill_preserve(cr);
    set_colour(cr, highlighted ? pal.accent : pal.accent_dim);
    cairo_stroke(cr);
    set_colour(cr, highlighted ? pal.accent : pal.text);
    set_text(layout, ws.look.ui_font, label, 14);
    draw_text(cr, layout, Align::centre, r);
}

static void paint_accent(cairo_t *cr, PangoLayout *layout, const SettingsLayout &s, const char *accent,
                         bool valid) {
    const UiPalette &pal = ws.look.ui_palette;
    rounded_rect(cr, 4, s.hex_box);
    set_white(cr, 16);
    cairo_fill_preserve(cr);
    // The order decides the outline: an invalid text is red even while the entry has the focus.
    // Only an existing entry without the focus is dimmed, so a pane painted without an entry gets
    // the full accent.
    if (!valid)
        set_colour(cr, error_red);
    else if (ws.widgets.hex_entry && !gtk_widget_has_focus(ws.widgets.hex_entry))
        set_colour(cr, pal.accent_dim);
    else
        set_colour(cr, pal.accent);
    cairo_stroke(cr);

    // The live entry shows its own text; without one the pane paints it, untrimmed.
    if (!ws.widgets.hex_entry) {
        set_colour(cr, pal.text);
        set_text(layout, ws.look.ui_font, accent, 14);
        draw_text(cr, layout, Align::left, {s.hex_box.x + 8, s.hex_box.y, s.hex_box.w - 16, s.hex_box.h});
    }

    if (const char *message = settings_message()) {
        set_colour(cr, error_red);
        set_text(layout, ws.look.ui_font, message, 12);
        draw_text(cr, layout, Align::left, s.message);
    }
}

static void paint_swatches(cairo_t *cr, const SettingsLayout &s, const char *accent) {
    int chosen = selected_swatch(accent);
    for (int i = 0; i < swatch_count; i++) {
        const Rect &r = s.swatch[i];
        // The chosen mark is a separate ring 3 pixels outside the swatch, so it can show together
        // with the hover outline.
        if (i == chosen) {
            rounded_rect(cr, 6, {r.x - 3, r.y - 3, r.w + 6, r.h + 6});
            set_colour(cr, ws.look.ui_palette.accent);
            cairo_stroke(cr);
        }
        rounded_rect(cr, 4, r);
        set_colour(cr, rgbOf(hexColour(swatch_colors[i]).value_or(0)));
        cairo_fill_preserve(cr);
        // Hit codes run consecutively from hit_swatch0 in the order of the swatch array, so index
        // and code must stay in step.
        if (ws.pane.hover == hit_swatch0 + i)
            set_colour(cr, ws.look.ui_palette.text);
        else
            set_white(cr, 64);
        cairo_stroke(cr);
    }
}

// A choice's row: its label where a switch's is, then a button that names the value and
// steps to the next on a click.
static void paint_choice(cairo_t *cr, PangoLayout *layout, int j, const Rect &r) {
    const char *label = tr(switchField(j).label);
    set_colour(cr, ws.look.ui_palette.text);
    set_text(layout, ws.look.ui_font, label, 14);
    draw_text(cr, layout, Align::left, {r.x + px(24), r.y, r.w - px(24), r.h});
    // The label has to be drawn before this line, because text_width leaves the layout's text
    // unspecified. It is measured at the 14 it was drawn at, so the button starts just past it.
    const double x = r.x + px(24) + text_width(layout, ws.look.ui_font, label, 14) + px(12);
    const std::string name = std::string(choice_name(j)) + "  \u25b8";
    const double w = std::max(px(120), text_width(layout, ws.look.ui_font, name.c_str(), 14) + px(24));
    // The button is cut at the row's right edge: with the row ending at 300, x at 200 and w at
    // 120, it becomes 100 wide and a longer name is ellipsized.
    draw_button(cr, layout, name.c_str(), ws.pane.hover == hit_switch0 + j,
                {x, r.y, std::min(w, r.x + r.w - x), r.h});
}

static void paint_switches(cairo_t *cr, PangoLayout *layout, const SettingsLayout &s) {
    const UiPalette &pal = ws.look.ui_palette;
    for (int j = 0; j < switch_count; j++) {
        // Read before the kind is known, so switch_flag must return a readable pointer for a
        // choice too.
        const int on = *switch_flag(j);
        const Rect &r = s.switch_row[j];
        if (switchField(j).kind == SettingKind::choice) {
            paint_choice(cr, layout, j, r);
            continue;
        }
        double side = px(14);
        Rect box{r.x, r.y + (r.h - side) * 0.5, side, side};
        rounded_rect(cr, 2, box);
        if (on) {
            set_colour(cr, pal.accent);
            cairo_fill_preserve(cr);
            cairo_stroke(cr);
            cairo_set_line_width(cr, 2);
            // With a side of 21, k is 1.5 and the tick starts 4.5 pixels right of and 10.5 below
            // the box's corner.
            double k = side / 14; // the tick is drawn on a 14-pixel box
            cairo_move_to(cr, box.x + 3 * k, box.y + 7 * k);
            cairo_line_to(cr, box.x + 6 * k, box.y + 10 * k);
            cairo_line_to(cr, box.x + 11 * k, box.y + 4 * k);
            set_colour(cr, pal.bg);
            cairo_stroke(cr);
            // No save and restore surrounds the tick, so the width is put back by hand; otherwise
            // later boxes and buttons would be stroked 2 pixels wide.
            cairo_set_line_width(cr, 1);
        } else {
            set_colour(cr, ws.pane.hover == hit_switch0 + j ? pal.accent : pal.accent_dim);
            cairo_stroke(cr);
        }
        set_colour(cr, pal.text);
        set_text(layout, ws.look.ui_font, tr(switchField(j).label), 14);
        draw_text(cr, layout, Align::left, {r.x + px(24), r.y, r.w - px(24), r.h});
    }
}

// The ring around the control that holds the keyboard, in the text colour so that it stands
// apart from the accent of a chosen swatch or a ticked box.
static void paint_settings_focus(cairo_t *cr, const SettingsLayout &s) {
    int f = ws.pane.focus;
    if (f == hit_none || !canvas_focused()) return;
    // Outset into the gaps between neighbours: 8 pixels between swatches, 6 between rows.
    Rect r;
    double out = 4;
    if (f >= hit_swatch0 && f < hit_swatch0 + swatch_count) {
        r = s.swatch[f - hit_swatch0];
        // The accent ring reaches 3 pixels out, while the 2-pixel focus ring covers 4 to 6 pixels
        // out, leaving a gap between them.
        out = 6; // outside the accent ring of the chosen swatch
    } else if (f >= hit_switch0 && f < hit_switch0 + switch_count) {
        r = s.switch_row[f - hit_switch0];
        r.x -= 3; // the box sits at the row's left edge
        // Widening by the same 3 keeps the right edge in place: a row from 20 to 220 becomes 17 to
        // 220, and its ring spans 14 to 223.
        r.w += 3;
        out = 3;
    } else if (f == hit_cancel) {
        r = s.cancel;
    } else if (f == hit_save) {
        r = s.save;
    } else {
        // Any other focus code gets no ring from here.
        return;
    }
    paint_focus_ring(cr, {r.x - out, r.y - out, r.w + 2 * out, r.h + 2 * out});
}

void paint_settings(cairo_t *cr, PangoLayout *layout, int pw, int ph) {
    SettingsLayout s = settings_layout(pw, ph);
    const UiPalette &pal = ws.look.ui_palette;
    set_colour(cr, pal.text);
    set_text(layout, ws.look.ui_font, tr(pane_title), 18);
    draw_text(cr, layout, Align::left, s.title);
    // Still painted in the text colour set for the title, as set_text changes only the layout.
    set_text(layout, ws.look.ui_font, tr(kSettingFields[setting_accent].label), 14);
    draw_text(cr, layout, Align::left, s.accent_label);

    // One pointer serves the validity check, the box and the swatches, so they agree within a
    // paint; it must stay valid until paint_swatches returns.
    const char *accent = settings_accent_text();
    paint_accent(cr, layout, s, accent, accent_text_valid(accent));
    paint_swatches(cr, s, accent);
    paint_switches(cr, layout, s);
    draw_button(cr, layout, tr(cancel_label), ws.pane.hover == hit_cancel, s.cancel);
    draw_button(cr, layout, tr(save_label), ws.pane.hover == hit_save, s.save);
    // Painted last so that no control covers the ring, which reaches outside its control's
    // rectangle.
    paint_settings_focus(cr, s);
}
