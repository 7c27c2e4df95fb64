#include <gtest/gtest.h>

#include <pango/pangocairo.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "window/bridge.h"
#include "window/paint.h"
#include "window/state.h"
#include "window/style.h"

// Not in paint.h: the painter's own face fitting and drawing, tested directly.
double face_width(PangoLayout *layout, const char *face, int size);
int fit_face_size(PangoLayout *layout, const char *face, double max_w);
void draw_face(cairo_t *cr, PangoLayout *layout, const char *face, int size, const Rect &area);

namespace {

// An image surface with a context and one layout, as a paint uses them.
struct Canvas {
    cairo_surface_t *surface;
    cairo_t *cr;
    PangoLayout *layout;
    explicit Canvas(int w = 400, int h = 100)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)), cr(cairo_create(surface)),
          layout(pango_cairo_create_layout(cr)) {
        choose_fonts();
    }
    ~Canvas() {
        g_object_unref(layout);
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    // Left- and rightmost columns with any ink, or {-1, -1}.
    std::pair<int, int> ink_columns() {
        cairo_surface_flush(surface);
        int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
        int stride = cairo_image_surface_get_stride(surface);
        const unsigned char *data = cairo_image_surface_get_data(surface);
        int lo = -1, hi = -1;
        for (int x = 0; x < w; x++)
            for (int y = 0; y < h; y++)
                if (reinterpret_cast<const uint32_t *>(data + y * stride)[x] >> 24) {
                    if (lo < 0) lo = x;
                    hi = x;
                    break;
                }
        return {lo, hi};
    }
};

TEST(AccentValidation, AsciiOnlySixDigits) {
    struct {
        const char *text;
        bool valid;
    } cases[] = {
        {"#ff6fae", true},
        {"ff6fae", true},
        {" #FF6FAE ", true},
        {"\t\n#aBc123\r\n", true},
        {"#ff6fa", false},
        {"#ff6faez", false},
        {"#ff6fae0", false},
        {"##ff6fae", false},
        {"", false},
        {"#", false},
        {"   ", false},
        {"#gg6fae", false},
        {"# ff6fae", false},
        {"#ff 6fae", false},
        {"#ff6fae x", false},
        {"0xff6fae", false},
        {"#ff6fae\u00a0", false}, // a no-break space is not ASCII white space
        {"\u00a0#ff6fae", false},
        {"#\uff46f6fae", false}, // a full-width letter is not a hex digit
    };
    for (const auto &c : cases)
        EXPECT_EQ(accent_text_valid(c.text), c.valid) << '"' << c.text << '"';
}

TEST(RoundedRect, InsetHalfPixelWithRoundCorners) {
    Canvas c;
    rounded_rect(c.cr, 6, {10, 20, 100, 40});
    double x1, y1, x2, y2;
    cairo_path_extents(c.cr, &x1, &y1, &x2, &y2);
    EXPECT_DOUBLE_EQ(x1, 10.5);
    EXPECT_DOUBLE_EQ(y1, 20.5);
    EXPECT_DOUBLE_EQ(x2, 109.5);
    EXPECT_DOUBLE_EQ(y2, 59.5);
    EXPECT_TRUE(cairo_in_fill(c.cr, 60, 40));
    EXPECT_TRUE(cairo_in_fill(c.cr, 60, 20.7));    // straight top edge
    EXPECT_TRUE(cairo_in_fill(c.cr, 10.7, 40));    // straight left edge
    EXPECT_FALSE(cairo_in_fill(c.cr, 10.7, 20.7)); // the corners are cut
    EXPECT_FALSE(cairo_in_fill(c.cr, 109.3, 59.3));
    // Closed: a second call starts a new sub-path instead of joining the first.
    rounded_rect(c.cr, 2, {200, 20, 20, 20});
    EXPECT_TRUE(cairo_in_fill(c.cr, 210, 30));
    EXPECT_FALSE(cairo_in_fill(c.cr, 150, 40));
}

TEST(MeasureText, AbsoluteSizeAndNoWrapping) {
    Canvas c;
    int w14 = measure_text(c.layout, ws.look.ui_font, "Zelvorn Picker", 14);
    EXPECT_EQ(pango_font_description_get_size(ws.look.ui_font), 14 * PANGO_SCALE);
    EXPECT_TRUE(pango_font_description_get_size_is_absolute(ws.look.ui_font));
    int w28 = measure_text(c.layout, ws.look.ui_font, "Zelvorn Picker", 28);
    EXPECT_GT(w14, 40);
    EXPECT_GT(w28, w14 * 17 / 10); // twice as large, give or take hinting
    EXPECT_LT(w28, w14 * 23 / 10);
    // After a draw has set a width and ellipsizing, measuring sees the whole text again.
    draw_text(c.cr, c.layout, Align::left, {0, 0, 20, 20});
    EXPECT_EQ(measure_text(c.layout, ws.look.ui_font, "Zelvorn Picker", 28), w28);
    EXPECT_EQ(pango_layout_get_width(c.layout), -1);
    EXPECT_EQ(pango_layout_get_ellipsize(c.layout), PANGO_ELLIPSIZE_NONE);
    EXPECT_STREQ(pango_layout_get_text(c.layout), "Zelvorn Picker");
}

TEST(DrawText, AlignsAndEllipsizesInsideTheRect) {
    struct {
        Align align;
        const char *text;
        Rect r;
        int min_left, max_right;
    } cases[] = {
        {Align::left, "abc", {10, 0, 380, 100}, 10, 80},
        {Align::right, "abc", {10, 0, 380, 100}, 320, 390},
        {Align::centre, "abc", {100, 0, 200, 100}, 170, 230},
        // Far too long for 100 pixels: cut with an ellipsis, never painted past the rect.
        {Align::left, "a very long tag line that cannot possibly fit", {50, 0, 100, 100}, 50, 150},
    };
    for (const auto &t : cases) {
        Canvas c;
        cairo_set_source_rgb(c.cr, 1, 1, 1);
        measure_text(c.layout, ws.look.ui_font, t.text, 14);
        draw_text(c.cr, c.layout, t.align, t.r);
        auto [lo, hi] = c.ink_columns();
        EXPECT_GE(lo, t.min_left) << t.text;
        EXPECT_LE(hi, t.max_right) << t.text;
        EXPECT_GT(hi, lo) << t.text;
    }
}

TEST(FaceFitting, ShrinksThenEllipsizes) {
    Canvas c;
    const char *shrug = "\u00af\\_(\u30c4)_/\u00af";
    // Plenty of room: the full 22 px.
    EXPECT_EQ(fit_face_size(c.layout, shrug, 1000), 22);
    // A face shrinks by scaling its width at 22 px.
    int at22 = measure_text(c.layout, ws.look.face_font, shrug, 22);
    EXPECT_DOUBLE_EQ(face_width(c.layout, shrug, 22), at22);
    EXPECT_DOUBLE_EQ(face_width(c.layout, shrug, 11), at22 / 2.0);
    // Room for the face at exactly 16 px: the largest size that fits is 16.
    double at16 = face_width(c.layout, shrug, 16);
    double at17 = face_width(c.layout, shrug, 17);
    ASSERT_LT(at16, at17);
    EXPECT_EQ(fit_face_size(c.layout, shrug, at16), 16);
    EXPECT_EQ(fit_face_size(c.layout, shrug, at17 - 0.5), 16);
    EXPECT_EQ(fit_face_size(c.layout, shrug, at17), 17);
    // No room even at 12 px: 12, to be ellipsized.
    EXPECT_EQ(fit_face_size(c.layout, shrug, 5), 12);
}

// A shrunk face is drawn at the width it was fitted by: whole (not cut with an ellipsis, as a
// layout narrower than the scaled face would be), centred, and never past its room.
TEST(FaceFitting, ShrunkFaceFillsItsRoom) {
    const char *face = "(\u256f\u00b0\u25a1\u00b0)\u256f\ufe35 \u253b\u2501\u253b";
    for (bool cached : {false, true}) {
        set_measure_cache(cached);
        for (double share : {0.6, 0.75, 0.9}) {
            Canvas c(400, 60);
            cairo_set_source_rgb(c.cr, 1, 1, 1);
            const double room = std::floor(face_width(c.layout, face, 22) * share);
            const int size = fit_face_size(c.layout, face, room);
            ASSERT_LT(size, 22) << room;
            ASSERT_GT(size, 12) << room;
            const Rect area{50, 0, room, 60};
            draw_face(c.cr, c.layout, face, size, area);
            auto [lo, hi] = c.ink_columns();
            const double width = face_width(c.layout, face, size);
            EXPECT_GE(lo, area.x) << room;
            EXPECT_LE(hi, area.x + area.w) << room;
            // Ink spans nearly the whole scaled width (side bearings aside); an ellipsis
            // would leave a third of it empty.
            EXPECT_GT(hi - lo + 1, width * 0.9) << room << " at " << size;
            const double centre = area.x + area.w / 2, ink_centre = (lo + hi + 1) / 2.0;
            EXPECT_NEAR(ink_centre, centre, 3) << room;
        }
    }
    set_measure_cache(true);
}

TEST(FaceFitting, CachedWidthsMatchFreshMeasurement) {
    Canvas c;
    const char *faces[] = {"(\u25d5\u203f\u25d5)",
                           "(\u256f\u00b0\u25a1\u00b0)\u256f\ufe35 \u253b\u2501\u253b", "\u0ca0_\u0ca0",
                           "m(_ _)m"};
    for (double room : {40.0, 80.0, 120.0, 141.0}) {
        for (const char *f : faces) {
            set_measure_cache(false);
            int fresh = fit_face_size(c.layout, f, room);
            set_measure_cache(true);
            int first = fit_face_size(c.layout, f, room);
            int again = fit_face_size(c.layout, f, room);
            EXPECT_EQ(first, fresh) << f << " in " << room;
            EXPECT_EQ(again, fresh) << f << " in " << room;
        }
    }
}

// Paints a full page with the cache on and off and compares the pixels: the cached paint
// (kept widths, layouts and the tile outline) repeats on a target full of an earlier picture,
// so what a paint leaves untouched would show, at window size and as the full-screen overlay,
// in the high-contrast colours, at a larger text size (rows off whole pixels) and scrolled by
// a fraction of a pixel.
TEST(PaintPanel, CacheDoesNotChangeThePicture) {
    zv_set_palette(0xff6fae, 0x73324e, 0x0d070a, 0xffe9f3, 0xffa0ca);
    zv_reset_tiles();
    zv_clear_chips();
    const char *faces[] = {"\u00af\\_(\u30c4)_/\u00af",
                           "(\u256f\u00b0\u25a1\u00b0)\u256f\ufe35 \u253b\u2501\u253b",
                           "(\u3065\uff61\u25d5\u203f\u203f\u25d5\uff61)\u3065", "(T_T)",
                           "(\u2022_\u2022) ( \u2022_\u2022)>\u2310\u25a0-\u25a0 (\u2310\u25a0_\u25a0)"};
    for (int i = 0; i < 60; i++)
        zv_add_tile(faces[i % 5], i % 4 ? "happy: smile, joy" : "", i % 3 == 0);
    zv_add_chip("All 60", 0);
    zv_add_chip("happy 20", 1);
    ws.view.selected_tile = 2;
    ws.view.hover_tile = 5;
    ws.pane.open = 0;

    struct Case {
        int width, height, layer, high_contrast;
        double text_scale, scroll;
    };
    for (const Case c :
         {Case{1100, 700, 0, 0, 1.0, 0}, Case{1920, 1080, 1, 0, 1.0, 0}, Case{1100, 700, 0, 1, 1.0, 0},
          Case{1100, 700, 0, 0, 1.25, 0}, Case{1100, 700, 0, 0, 1.0, 37.5}}) {
        ws.presence.layer_mode = c.layer;
        ws.look.high_contrast = c.high_contrast;
        apply_contrast();
        ws.look.text_scale = c.text_scale;
        ws.view.scroll_y = c.scroll;
        auto paint = [&c](bool cached, int pass) {
            set_measure_cache(cached);
            cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, c.width, c.height);
            cairo_t *cr = cairo_create(s);
            if (pass > 1) {
                cairo_set_source_rgb(cr, 0.2, 0.9, 0.4); // an earlier picture, opaque
                cairo_paint(cr);
            }
            for (int i = 0; i < pass; i++) // later passes run on a warm cache
                paint_panel(cr, c.width, c.height);
            cairo_destroy(cr);
            cairo_surface_flush(s);
            std::vector<unsigned char> px(cairo_image_surface_get_data(s),
                                          cairo_image_surface_get_data(s) +
                                              cairo_image_surface_get_stride(s) * c.height);
            cairo_surface_destroy(s);
            return px;
        };
        auto plain = paint(false, 1);
        auto warm = paint(true, 3);
        ASSERT_EQ(plain.size(), warm.size());
        EXPECT_TRUE(plain == warm) << c.width << "x" << c.height << " contrast " << c.high_contrast
                                   << " scale " << c.text_scale << " scroll " << c.scroll;
    }
    ws.look.high_contrast = 0;
    apply_contrast();
    ws.look.text_scale = 1.0;
    ws.view.scroll_y = 0;
    ws.presence.layer_mode = 0;
    set_measure_cache(true);
    zv_reset_tiles();
    zv_clear_chips();
}

TEST(Fonts, ChosenFamilies) {
    choose_fonts();
    ASSERT_NE(ws.look.ui_font, nullptr);
    ASSERT_NE(ws.look.face_font, nullptr);
    EXPECT_STREQ(pango_font_description_get_family(ws.look.face_font), "Noto Sans Mono CJK JP");

    PangoFontFamily **families = nullptr;
    int n = 0;
    pango_font_map_list_families(pango_cairo_font_map_get_default(), &families, &n);
    bool proggy = false, noto = false;
    for (int i = 0; i < n; i++) {
        const char *name = pango_font_family_get_name(families[i]);
        proggy |= g_ascii_strcasecmp(name, "ProggyClean Nerd Font Propo") == 0;
        noto |= g_ascii_strcasecmp(name, "Noto Sans Mono") == 0;
    }
    g_free(families);
    const char *want = proggy ? "ProggyClean Nerd Font Propo" : noto ? "Noto Sans Mono" : "monospace";
    EXPECT_STREQ(pango_font_description_get_family(ws.look.ui_font), want);

    // Chosen once: a second call keeps the very same descriptions.
    PangoFontDescription *ui = ws.look.ui_font;
    choose_fonts();
    EXPECT_EQ(ws.look.ui_font, ui);
}

} // namespace
