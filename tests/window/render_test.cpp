// Offscreen renders read back from the PNG they wrote.
#include <gtest/gtest.h>

#include <cairo.h>
#include <glib.h>
#include <glib/gstdio.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "window/bridge.h"
#include "window/paint.h"
#include "window/settings_pane.h"
#include "window/state.h"

namespace {

struct Px {
    int a, r, g, b; // not premultiplied
};

struct Premul {
    int a, r, g, b;
};

struct Colour {
    int r, g, b;
};

constexpr Colour accent{0xff, 0x6f, 0xae}, accent_dim{0x73, 0x32, 0x4e}, bg{0x0d, 0x07, 0x0a},
    text{0xff, 0xe9, 0xf3}, secondary{0xff, 0xa0, 0xca}, error_red{255, 95, 109};

class Png {
  public:
    explicit Png(const std::string &path) : s_(cairo_image_surface_create_from_png(path.c_str())) {}
    ~Png() { cairo_surface_destroy(s_); }
    bool ok() const { return cairo_surface_status(s_) == CAIRO_STATUS_SUCCESS; }
    int width() const { return cairo_image_surface_get_width(s_); }
    int height() const { return cairo_image_surface_get_height(s_); }
    Px at(int x, int y) const {
        const unsigned char *row = cairo_image_surface_get_data(s_) + y * cairo_image_surface_get_stride(s_);
        uint32_t v = reinterpret_cast<const uint32_t *>(row)[x];
        int a = v >> 24, r = (v >> 16) & 0xff, g = (v >> 8) & 0xff, b = v & 0xff;
        if (a > 0 && a < 255) {
            r = (r * 255 + a / 2) / a;
            g = (g * 255 + a / 2) / a;
            b = (b * 255 + a / 2) / a;
        }
        return {a, r, g, b};
    }
    Premul raw(int x, int y) const {
        const unsigned char *row = cairo_image_surface_get_data(s_) + y * cairo_image_surface_get_stride(s_);
        uint32_t v = reinterpret_cast<const uint32_t *>(row)[x];
        return {int(v >> 24), int((v >> 16) & 0xff), int((v >> 8) & 0xff), int(v & 0xff)};
    }
    // The largest value of one channel over a rectangle (what a line of text leaves behind).
    int max_channel(int x0, int y0, int w, int h, int Px::*ch) const {
        int m = 0;
        for (int y = y0; y < y0 + h; y++)
            for (int x = x0; x < x0 + w; x++)
                m = std::max(m, at(x, y).*ch);
        return m;
    }

  private:
    cairo_surface_t *s_;
};

::testing::AssertionResult near(const Px &p, Colour c, int alpha = 255, int tol = 2) {
    if (std::abs(p.a - alpha) <= tol && std::abs(p.r - c.r) <= tol && std::abs(p.g - c.g) <= tol &&
        std::abs(p.b - c.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel argb(" << p.a << "," << p.r << "," << p.g << "," << p.b << ") is not argb(" << alpha
           << "," << c.r << "," << c.g << "," << c.b << ")";
}

// What painting c at alpha a over the panel fill (bg at 0.93 over transparency) leaves in the
// surface, worked out in premultiplied 8-bit steps as the surface stores it (the PNG round
// trip may move a channel by one).
Premul over_panel(Colour c, double a) {
    int da = int(std::lround(0.93 * 255)), sa = int(std::lround(a * 255));
    auto ch = [&](int top, int under) {
        double d = std::lround(under * da / 255.0);
        return int(std::lround(top * sa / 255.0 + d * (255 - sa) / 255.0));
    };
    return {int(std::lround(sa + da * (255 - sa) / 255.0)), ch(c.r, bg.r), ch(c.g, bg.g), ch(c.b, bg.b)};
}

::testing::AssertionResult near(const Premul &p, const Premul &want, int tol = 2) {
    if (std::abs(p.a - want.a) <= tol && std::abs(p.r - want.r) <= tol && std::abs(p.g - want.g) <= tol &&
        std::abs(p.b - want.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "premultiplied argb(" << p.a << "," << p.r << "," << p.g << "," << p.b << ") is not argb("
           << want.a << "," << want.r << "," << want.g << "," << want.b << ")";
}

class Render : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = g_dir_make_tmp("zv-render-XXXXXX", nullptr);
        ASSERT_NE(dir_, nullptr);
        zv_set_palette(0xff6fae, 0x73324e, 0x0d070a, 0xffe9f3, 0xffa0ca);
        zv_reset_tiles();
        zv_clear_chips();
        zv_set_count("");
        ws.view.selected_tile = 0;
        ws.view.hover_tile = -1;
        ws.view.chip_scroll = 0;
        ws.pane.hover = -1;
        g_free(ws.pane.accent);
        ws.pane.accent = nullptr;
        g_free(ws.pane.error);
        ws.pane.error = nullptr;
    }
    void TearDown() override {
        for (const auto &p : written_)
            g_unlink(p.c_str());
        g_rmdir(dir_);
        g_free(dir_);
        ws.presence.layer_mode = 0;
        ws.pane.open = 0;
        ws.view.panel_w = 1100;
        ws.view.panel_h = 700;
    }
    std::string render(const char *query = "", int settings = 0, int layer = 0, int w = 1100, int h = 700) {
        std::string path = std::string(dir_) + "/r" + std::to_string(written_.size()) + ".png";
        written_.push_back(path);
        EXPECT_EQ(zv_render(path.c_str(), query, settings, layer, w, h), 0);
        return path;
    }
    void add_tiles(int n) {
        for (int i = 0; i < n; i++)
            zv_add_tile("(\u30ce\u00b0\u25bd\u00b0)\u30ce", i % 2 ? "happy joy" : "", i % 3 == 0);
    }

    char *dir_ = nullptr;
    std::vector<std::string> written_;
};

TEST_F(Render, WindowSizedPanel) {
    Png png(render());
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width(), 1100);
    EXPECT_EQ(png.height(), 700);
    // The 1-pixel stroke lies on the outermost pixels, in the accent colour.
    EXPECT_TRUE(near(png.at(0, 350), accent));
    EXPECT_TRUE(near(png.at(1099, 350), accent));
    EXPECT_TRUE(near(png.at(550, 0), accent));
    EXPECT_TRUE(near(png.at(550, 699), accent));
    // Inside, the translucent panel fill; the rounded corner leaves the very corner clear.
    EXPECT_TRUE(near(png.raw(550, 690), over_panel(bg, 0)));
    EXPECT_LT(png.at(0, 0).a, 80);
}

TEST_F(Render, LayerPanelCentredOnScreen) {
    Png png(render("", 0, 1, 1920, 1080));
    ASSERT_TRUE(png.ok());
    ASSERT_EQ(png.width(), 1920);
    ASSERT_EQ(png.height(), 1080);
    EXPECT_EQ(ws.view.panel_w, 1100);
    EXPECT_EQ(ws.view.panel_h, 700);
    for (auto [x, y] :
         {std::pair{0, 0}, {409, 500}, {1510, 500}, {960, 189}, {960, 890}, {1919, 1079}, {300, 900}})
        EXPECT_EQ(png.at(x, y).a, 0) << "outside the panel at " << x << "," << y;
    for (auto [x, y] : {std::pair{410, 500}, {1509, 500}, {960, 190}, {960, 889}})
        EXPECT_TRUE(near(png.at(x, y), accent)) << "panel edge at " << x << "," << y;
    EXPECT_TRUE(near(png.raw(500, 800), over_panel(bg, 0)));
}

TEST_F(Render, SmallScreenKeepsMargin) {
    Png png(render("", 0, 1, 1000, 700));
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(ws.view.panel_w, 920);
    EXPECT_EQ(ws.view.panel_h, 620);
    EXPECT_EQ(png.at(39, 300).a, 0);
    EXPECT_TRUE(near(png.at(40, 300), accent));
    EXPECT_TRUE(near(png.at(959, 300), accent));
    EXPECT_EQ(png.at(960, 300).a, 0);
}

TEST_F(Render, SettingsSwatchesAndRing) {
    ws.pane.accent = g_strdup("#3fa9f5");
    Png png(render("", 1));
    ASSERT_TRUE(png.ok());
    const Colour swatch[6] = {{0xff, 0x6f, 0xae}, {0x3f, 0xa9, 0xf5}, {0x7b, 0xd8, 0x8f},
                              {0xff, 0xb4, 0x54}, {0xb4, 0x8e, 0xad}, {0xff, 0x55, 0x55}};
    for (int i = 0; i < 6; i++)
        EXPECT_TRUE(near(png.at(12 + 52 * i + 22, 145), swatch[i])) << "swatch " << i;
    // The ring 3 pixels outside swatch 1 marks the current choice; swatch 0 has none.
    EXPECT_TRUE(near(png.at(61, 145), accent));
    EXPECT_TRUE(near(png.raw(9, 145), over_panel(bg, 0)));
    // Cancel and Save are drawn at the bottom right: their plain stroke is accent_dim.
    EXPECT_TRUE(near(png.at(900, 674), accent_dim));
    EXPECT_TRUE(near(png.at(1087, 674), accent_dim));
}

TEST_F(Render, AccentBoxAndMessageMarkInvalidText) {
    struct {
        const char *accent;
        bool valid;
    } cases[] = {
        {"#3fa9f5", true},   {" #FF6FAE ", true},      {"ff6fae", true}, {"#ff6fa", false},
        {"#ff6faez", false}, {"#ff6fae\u00a0", false}, {"", false},      {"##ff6fae", false},
        {"#ff6fae0", false}, {"\t#AbCdEf\n", true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.accent);
        g_free(ws.pane.accent);
        ws.pane.accent = g_strdup(c.accent);
        Png png(render("", 1));
        ASSERT_TRUE(png.ok());
        EXPECT_TRUE(near(png.at(12, 90), c.valid ? accent : error_red)); // left edge of the box
        int red = png.max_channel(12, 110, 300, 16, &Px::r);
        if (c.valid)
            EXPECT_LT(red, 40) << "no message line for a valid colour";
        else
            EXPECT_GT(red, 150) << "the message line is painted in red";
    }
}

TEST_F(Render, ControllerMessageReplacesValidation) {
    ws.pane.accent = g_strdup("#3fa9f5");
    ws.pane.error = g_strdup("could not save: disk full");
    Png png(render("", 1));
    ASSERT_TRUE(png.ok());
    EXPECT_TRUE(near(png.at(12, 90), accent)); // the text itself is fine
    EXPECT_GT(png.max_channel(12, 110, 300, 16, &Px::r), 150);
}

TEST_F(Render, SwitchesAndHover) {
    ws.pane.accent = g_strdup("#ff6fae");
    pane_switch(setting_paste_after_pick) = 1;
    pane_switch(setting_always_on_top) = 0;
    pane_switch(setting_show_tags) = 0;
    ws.pane.hover = 11;
    Png png(render("", 1));
    ASSERT_TRUE(png.ok());
    // Row 0 is on: its box is filled with the accent (away from the check mark).
    EXPECT_TRUE(near(png.at(13, 183), accent));
    // Row 1 is off but hovered: accent stroke, no fill. Row 2 is off: accent_dim stroke.
    EXPECT_TRUE(near(png.at(12, 219), accent));
    EXPECT_TRUE(near(png.raw(18, 219), over_panel(bg, 0)));
    EXPECT_TRUE(near(png.at(12, 249), accent_dim));
}

TEST_F(Render, EmptyGridShowsNoMatches) {
    Png png(render("zzzz"));
    ASSERT_TRUE(png.ok());
    // No tile where the first one would stand, and no scroll bar.
    EXPECT_TRUE(near(png.raw(18, 120), over_panel(bg, 0)));
    EXPECT_TRUE(near(png.raw(1093, 200), over_panel(bg, 0)));
    // "No matches" sits in the middle of the grid (panel y 112 + 576 / 2 = 400).
    EXPECT_GT(png.max_channel(450, 390, 200, 20, &Px::g), 120);
    EXPECT_LT(png.max_channel(100, 390, 200, 20, &Px::g), 20);
}

TEST_F(Render, EmptyGridSaysWhyAndOffersASearch) {
    zv_set_empty("No faces for \u201chapy\u201d.", "Did you mean \u201chappy\u201d?", "happy",
                 "Press Enter to search for it.");
    Png png(render("hapy"));
    ASSERT_TRUE(png.ok());
    // The offer is a button in the middle of the grid (x 12..1088, y 112..688), recorded where
    // it was painted so that a click can find it.
    const Rect r = ws.view.offer_rect;
    EXPECT_GT(r.w, 100);
    EXPECT_LT(r.w, 600);
    EXPECT_NEAR(r.x + r.w / 2, 550, 1);
    EXPECT_GT(r.y, 112 + 576 / 4);
    EXPECT_LT(r.y + r.h, 112 + 576 * 3 / 4);
    // Its fill is the accent, faint; its words are in the accent.
    EXPECT_TRUE(near(png.raw(int(r.x) + 4, int(r.y + r.h / 2)), over_panel(accent, 0.12)));
    EXPECT_GT(png.max_channel(int(r.x) + 14, int(r.y), int(r.w) - 28, int(r.h), &Px::r), 200);
    // The message above it and the hint below it are drawn; no "No matches" in its place.
    EXPECT_GT(png.max_channel(450, int(r.y) - 40, 200, 30, &Px::g), 120);
    EXPECT_GT(png.max_channel(450, int(r.y + r.h) + 2, 200, 24, &Px::g), 100);
    // Hovered, the fill grows stronger.
    ws.view.hover_offer = 1;
    Png hovered(render("hapy"));
    EXPECT_TRUE(near(hovered.raw(int(r.x) + 4, int(r.y + r.h / 2)), over_panel(accent, 0.24)));
    ws.view.hover_offer = 0;
}

TEST_F(Render, TilesSelectedHoveredAndPlain) {
    add_tiles(20);
    ws.view.selected_tile = 0;
    ws.view.hover_tile = 1;
    Png png(render());
    ASSERT_TRUE(png.ok());
    EXPECT_TRUE(near(png.raw(18, 120), over_panel(accent, 34 / 255.0)));  // selected fill
    EXPECT_TRUE(near(png.at(14, 160), accent));                           // selected stroke
    EXPECT_TRUE(near(png.raw(171, 120), over_panel(accent, 21 / 255.0))); // hovered fill
    EXPECT_TRUE(near(png.raw(324, 120), over_panel(bg, 0)));              // plain tile: no fill
    EXPECT_TRUE(near(png.raw(320, 160), over_panel(accent, 26 / 255.0))); // ... and a faint stroke
    // No tile painted past the 20th (row 2 holds 14..19; 20 would be at column 6).
    EXPECT_TRUE(near(png.raw(940, 340), over_panel(bg, 0)));
    // Faces are drawn: the middle of the first tile carries accent-coloured glyphs.
    EXPECT_GT(png.max_channel(40, 130, 100, 60, &Px::r), 200);
}

TEST_F(Render, ScrollBarFollowsScroll) {
    add_tiles(100); // 15 rows of 107 against a grid of 576: thumb 206.7 high
    Png top(render());
    ASSERT_TRUE(top.ok());
    EXPECT_TRUE(near(top.at(1093, 113), accent_dim));
    EXPECT_TRUE(near(top.at(1093, 317), accent_dim));
    EXPECT_TRUE(near(top.raw(1093, 320), over_panel(bg, 0)));
    // 3 wide, 4 right of the grid's right edge (1088).
    EXPECT_TRUE(near(top.raw(1091, 200), over_panel(bg, 0)));
    EXPECT_TRUE(near(top.at(1092, 200), accent_dim));
    EXPECT_TRUE(near(top.at(1094, 200), accent_dim));
    EXPECT_TRUE(near(top.raw(1095, 200), over_panel(bg, 0)));
    zv_set_scroll(1e9);
    EXPECT_DOUBLE_EQ(ws.view.scroll_y, 1029);
    Png end(render());
    ASSERT_TRUE(end.ok());
    EXPECT_TRUE(near(end.raw(1093, 200), over_panel(bg, 0)));
    EXPECT_TRUE(near(end.raw(1093, 480), over_panel(bg, 0)));
    EXPECT_TRUE(near(end.at(1093, 483), accent_dim));
    EXPECT_TRUE(near(end.at(1093, 687), accent_dim));
}

TEST_F(Render, ScrollThumbNeverBelow24) {
    add_tiles(5000); // 715 rows: 576 * 576 / 76505 would be under 5 pixels
    Png png(render());
    ASSERT_TRUE(png.ok());
    EXPECT_TRUE(near(png.at(1093, 134), accent_dim));
    EXPECT_TRUE(near(png.raw(1093, 137), over_panel(bg, 0)));
}

TEST_F(Render, RowsThatExactlyFitHaveNoScrollBar) {
    add_tiles(35);         // 5 rows of 107 in a grid of 576 high: one row more would not fit
    ws.view.panel_h = 659; // grid 535 = 5 rows
    Png exact(render("", 0, 0, 1100, 659));
    ASSERT_TRUE(exact.ok());
    EXPECT_TRUE(near(exact.raw(1093, 200), over_panel(bg, 0)));
    add_tiles(1); // a sixth row: thumb of max(24, 535 * 535 / 642)
    Png more(render("", 0, 0, 1100, 659));
    ASSERT_TRUE(more.ok());
    EXPECT_TRUE(near(more.at(1093, 112 + 444), accent_dim));
    EXPECT_TRUE(near(more.raw(1093, 112 + 447), over_panel(bg, 0)));
}

TEST_F(Render, QueryOrPlaceholderInSearchBox) {
    auto grey_pixels = [](const Png &png) {
        int n = 0;
        for (int y = 46; y < 70; y++)
            for (int x = 20; x < 600; x++) {
                Px p = png.at(x, y);
                n += std::abs(p.r - 136) <= 3 && std::abs(p.g - 136) <= 3 && std::abs(p.b - 136) <= 3;
            }
        return n;
    };
    Png placeholder(render(""));
    Png query(render("shrug"));
    ASSERT_TRUE(placeholder.ok());
    ASSERT_TRUE(query.ok());
    EXPECT_GT(grey_pixels(placeholder), 10);
    EXPECT_EQ(grey_pixels(query), 0);
    EXPECT_GT(query.max_channel(20, 46, 100, 24, &Px::g), 180); // the query in the text colour
    EXPECT_STREQ(ws.content.render_query, "shrug");
}

TEST_F(Render, ChipGeometryMeasuredByPaint) {
    const char *labels[] = {"All 120", "Happy 40", "Sad 12"};
    for (int i = 0; i < 3; i++)
        zv_add_chip(labels[i], i);
    zv_chip_state(1, "Happy 40", 1);
    Png png(render());
    ASSERT_TRUE(png.ok());
    const PickerLayout l = view_layout();
    EXPECT_EQ(l.chips[0].x, 0);
    // Each chip is its label's width at 12 px plus 9 pixels of padding on either side.
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t *cr = cairo_create(s);
    PangoLayout *layout = pango_cairo_create_layout(cr);
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(l.chips[i].w, measure_text(layout, ws.look.ui_font, labels[i], 12) + 18) << "chip " << i;
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    EXPECT_DOUBLE_EQ(l.chips[1].x, l.chips[0].w + 6);
    EXPECT_DOUBLE_EQ(l.chips[2].x, l.chips[1].x + l.chips[1].w + 6);
    EXPECT_DOUBLE_EQ(l.chips_extent, l.chips[2].x + l.chips[2].w);
    // The active chip is stroked in the accent, the others in accent_dim.
    int x1 = 12 + int(l.chips[1].x), x2 = 12 + int(l.chips[2].x);
    EXPECT_TRUE(near(png.at(x1, 93), accent));
    EXPECT_TRUE(near(png.at(x2, 93), accent_dim));
}

TEST_F(Render, ChipsOutsideTheRowStillPlaced) {
    for (int i = 0; i < 60; i++)
        zv_add_chip(("Category " + std::to_string(i)).c_str(), i);
    render();
    const PickerLayout l = view_layout();
    ASSERT_GT(l.chips_extent, 1076);
    double previous_end = -6;
    for (int i = 0; i < 60; i++) {
        EXPECT_DOUBLE_EQ(l.chips[i].x, previous_end + 6) << "chip " << i;
        EXPECT_GT(l.chips[i].w, 18) << "chip " << i;
        previous_end = l.chips[i].x + l.chips[i].w;
    }
    // Scrolled to the far end, the last chip's right edge meets the row's right edge.
    ws.view.chip_scroll = 1e9;
    Png png(render());
    ASSERT_TRUE(png.ok());
    EXPECT_DOUBLE_EQ(ws.view.chip_scroll, l.chips_extent - 1076);
    EXPECT_TRUE(near(png.at(1087, 93), accent_dim));
}

TEST_F(Render, UnwritableTargetsGiveErrorStatus) {
    std::string missing = std::string(dir_) + "/no/such/dir/x.png";
    EXPECT_NE(zv_render(missing.c_str(), "", 0, 0, 1100, 700), 0);
    EXPECT_FALSE(g_file_test(missing.c_str(), G_FILE_TEST_EXISTS));
    std::string huge = std::string(dir_) + "/huge.png";
    EXPECT_NE(zv_render(huge.c_str(), "", 0, 0, 100000, 700), 0);
    EXPECT_FALSE(g_file_test(huge.c_str(), G_FILE_TEST_EXISTS));
}

} // namespace

namespace {

TEST(DisplayReport, WithoutADisplay) {
    if (gdk_display_get_default()) GTEST_SKIP() << "a display is open in this process";
    EXPECT_STREQ(zv_diag(), "display=(none) type=(none)\n"
                            "visual_rgba=no depth=-1 alpha_capable=-1\n"
                            "layer_shell_supported=0 layer_compiled=1\n");
}

TEST(Stylesheet, SecondTextReplacesTheFirst) {
    zv_set_css(".first { color: #ff0000; }");
    GtkCssProvider *provider = ws.widgets.css_provider;
    ASSERT_NE(provider, nullptr);
    zv_set_css(".second { color: #00ff00; }");
    EXPECT_EQ(ws.widgets.css_provider, provider); // one provider, reloaded
    char *text = gtk_css_provider_to_string(provider);
    std::string css(text);
    g_free(text);
    EXPECT_EQ(css.find(".first"), std::string::npos);
    EXPECT_NE(css.find(".second"), std::string::npos);
    std::string family = pango_font_description_get_family(ws.look.ui_font);
    EXPECT_NE(css.find("font-family: \"" + family + "\""), std::string::npos) << css;
}

} // namespace

namespace {

TEST(PaintPanel, UnclampedNegativeScrollStartsAtTheFirstTile) {
    zv_set_palette(0xff6fae, 0x73324e, 0x0d070a, 0xffe9f3, 0xffa0ca);
    zv_reset_tiles();
    for (int i = 0; i < 30; i++)
        zv_add_tile("(^_^)", "happy", 0);
    ws.presence.layer_mode = 0;
    ws.pane.open = 0;
    ws.view.scroll_y = -300; // as if a paint came between a change and its clamp
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1100, 700);
    cairo_t *cr = cairo_create(s);
    paint_panel(cr, 1100, 700);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    // Rows are shifted down by 300: the first one starts at 412, and the left edge of its tile
    // (inset by 2) is stroked in a colour that is not the plain panel fill below it.
    auto argb = [&](int x, int y) {
        const unsigned char *row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        return reinterpret_cast<const uint32_t *>(row)[x];
    };
    EXPECT_NE(argb(14, 450), argb(14, 405));
    EXPECT_EQ(argb(30, 405), argb(14, 405)); // above the first row: panel fill only
    cairo_surface_destroy(s);
    ws.view.scroll_y = 0;
    zv_reset_tiles();
}

} // namespace
