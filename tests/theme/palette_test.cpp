/*
 * Pins the way an accent becomes a theme: text is parsed to a 24-bit 0xrrggbb number, a palette of
 * eight colours is derived from it, and the palette is written out as CSS or measured against
 * contrast floors. The colour arithmetic in between (mixing, HSL, luminance, contrast) is tested
 * on its own, so that a wrong palette can be traced to the step that broke. Expected values are
 * literals rather than recomputed here, so a deliberate change of shade means editing the palette,
 * CSS and contrast tables together. The tests share no state and can run in any order.
 */
#include "theme/palette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The steps run in a fixed order: white space off both ends, then one "#" if present, then six hex
// digits of either case. " #FF6FAE " becomes "#FF6FAE", then "FF6FAE", then 0xff6fae.
TEST(ParseHex, AcceptsSixDigitsAfterTrimAndOneHash) {
    struct Case {
        std::string text;
        Colour want;
    } cases[] = {
        {"#ff6fae", 0xff6fae},
        {" #FF6FAE ", 0xff6fae},
        {"ff6fae", 0xff6fae},
        {"\t#3fA9F5\n", 0x3fa9f5},
        {"\u00a0#ff6fae\u00a0", 0xff6fae}, // no-break space is white space too
        {"\u2003000000\u3000", 0x000000},  // em space, ideographic space
        {"#0A0b0C", 0x0a0b0c},
    };
    // EXPECT, not ASSERT, so one bad case does not hide the results of those after it.
    for (const auto &c : cases) {
        Result<Colour> r = parseHex(c.text);
        EXPECT_FALSE(r.err) << c.text << ": " << r.err.text();
        EXPECT_EQ(r.value, c.want) << c.text;
    }
}

// The message quotes what is left after the trim and the one "#", not the text as typed:
// "##ff6fae" is reported as "#ff6fae", and " # " as an empty string. The length is checked as well
// as the digits, so five and seven digits both fail.
TEST(ParseHex, RejectsWithQuotedRemainder) {
    struct Case {
        std::string text;
        // Raw strings keep backslashes literal: a quote, a backslash or a control character in the
        // input must appear escaped in the message, the byte 1 as the four characters \x01. In the
        // input that byte is a literal of its own because a \x escape would swallow the hex digits
        // "ff6fa" after it.
        std::string message;
    } cases[] = {
        {"##ff6fae", R"(accent "#ff6fae" is not #rrggbb)"},
        {"nope", R"(accent "nope" is not #rrggbb)"},
        {"0xff6fae", R"(accent "0xff6fae" is not #rrggbb)"},
        {"+ff6fa", R"(accent "+ff6fa" is not #rrggbb)"},
        {"-ff6fa", R"(accent "-ff6fa" is not #rrggbb)"},
        {"#ff6fae0", R"(accent "ff6fae0" is not #rrggbb)"},
        {"#ff6fa", R"(accent "ff6fa" is not #rrggbb)"},
        {"ff_6fa", R"(accent "ff_6fa" is not #rrggbb)"},
        {"ff 6fa", R"(accent "ff 6fa" is not #rrggbb)"},
        {"", R"(accent "" is not #rrggbb)"},
        {" # ", R"(accent "" is not #rrggbb)"},
        {"# ff6fae", R"(accent " ff6fae" is not #rrggbb)"}, // trimming happens before the "#" only
        {"ff6f\"a", R"(accent "ff6f\"a" is not #rrggbb)"},
        {"ff6f\\a", R"(accent "ff6f\\a" is not #rrggbb)"},
        {"\x01"
         "ff6fa",
         R"(accent "\x01ff6fa" is not #rrggbb)"},
        {"ff6fa\u00e9", "accent \"ff6fa\u00e9\" is not #rrggbb"}, // printable, so not escaped
        {"\uff10\uff10\uff10\uff10\uff10\uff10",
         "accent \"\uff10\uff10\uff10\uff10\uff10\uff10\" is not #rrggbb"},
    };
    for (const auto &c : cases) {
        Result<Colour> r = parseHex(c.text);
        // The message exists only on failure, so an accepted text ends the test here.
        ASSERT_TRUE(r.err) << c.text;
        EXPECT_EQ(r.err.text(), c.message);
        // No partly read number leaks out of a failed parse. Since 0 is also what "000000" gives,
        // callers have to look at err, not at the value.
        EXPECT_EQ(r.value, 0u) << c.text;
    }
}

// Padding counts for the whole number: 0x00000f has to give "#00000f", not "#f". Later tests
// compare colours through hex so that failures read as colours, and they depend on this.
TEST(Hex, LowercaseZeroPadded) {
    struct Case {
        Colour value;
        const char *want;
    } cases[] = {
        {0x0a0b0c, "#0a0b0c"}, {0x000000, "#000000"}, {0xffffff, "#ffffff"},
        {0xff6fae, "#ff6fae"}, {0x00000f, "#00000f"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(hex(c.value), c.want);
}

// The third argument is the share of the second colour: 0 gives the first exactly, 1 the second.
TEST(Mix, EndpointsAndRounding) {
    const Colour colours[] = {0x000000, 0xffffff, 0xff6fae, 0x3fa9f5, 0x0a0b0c};
    // The pairs include both orders and a colour with itself.
    for (Colour a : colours)
        for (Colour b : colours) {
            EXPECT_EQ(mix(a, b, 0), a) << hex(a) << " " << hex(b);
            EXPECT_EQ(mix(a, b, 1), b) << hex(a) << " " << hex(b);
        }
    // Halves round away from zero, per channel, without disturbing the neighbours.
    EXPECT_EQ(mix(0x000000, 0x010101, 0.5), 0x010101u);
    // 255 * 0.5 = 127.5, which rounds up to 128, 0x80.
    EXPECT_EQ(mix(0x000000, 0xffffff, 0.5), 0x808080u);
    // Red falls from 255 to 127.5 while green rises to 127.5; both round to 0x80 and blue stays 0.
    EXPECT_EQ(mix(0xff0000, 0x00ff00, 0.5), 0x808000u);
    EXPECT_EQ(mix(0x0000ff, 0x000000, 0.25), 0x0000bfu); // 191.25
    EXPECT_EQ(mix(0x000003, 0x000000, 0.5), 0x000002u);  // 1.5 -> 2
}

// Hue is in degrees, saturation and lightness run from 0 to 1. For 0xff0080 red is the largest
// channel, so the hue is 60 * (0 - 128) / 255 = -30.12, and adding 360 gives 329.88. Greys have no
// hue; both h and s are then 0.
TEST(HSL, KnownColours) {
    struct Case {
        Colour c;
        double h, s, l;
    } cases[] = {
        {0xff0000, 0, 1, 0.5},
        {0x00ff00, 120, 1, 0.5},
        {0x0000ff, 240, 1, 0.5},
        {0xffff00, 60, 1, 0.5},                 // red and green tie: red's sector
        {0x00ffff, 180, 1, 0.5},                // green and blue tie: green's sector
        {0xff00ff, 300, 1, 0.5},                // red and blue tie: red's sector
        {0xff0080, 329.88235294117646, 1, 0.5}, // negative sector wraps into 0..360
        {0x808080, 0, 0, 128.0 / 255},
        {0xffffff, 0, 0, 1},
        {0x000000, 0, 0, 0},
    };
    for (const auto &c : cases) {
        HSL got = toHSL(c.c);
        EXPECT_NEAR(got.h, c.h, 1e-9) << hex(c.c);
        EXPECT_NEAR(got.s, c.s, 1e-9) << hex(c.c);
        EXPECT_NEAR(got.l, c.l, 1e-9) << hex(c.c);
        // The range is half open: 360 would be a second name for hue 0.
        EXPECT_GE(got.h, 0);
        EXPECT_LT(got.h, 360);
    }
}

// The doubles go back unrounded, so the only rounding to 8 bits is in fromHSL. A channel that
// returns as 173.9999999 must still land on 174; cutting off the fraction would lose one.
TEST(HSL, RoundTripsEveryHueSector) {
    const Colour colours[] = {0xff6fae, 0x3fa9f5, 0x12ab34, 0xabcdef, 0xfedcba, 0x7f00ff,
                              0x00ff7f, 0xc0ffee, 0x123456, 0x654321, 0xff8000, 0x0a0b0c};
    for (Colour c : colours) {
        HSL v = toHSL(c);
        EXPECT_EQ(hex(fromHSL(v.h, v.s, v.l)), hex(c));
    }
}

TEST(DerivePalette, KnownAccents) {
    struct Case {
        Colour accent;
        // Filled by position, so the values follow the order of Palette's fields. Swapping two
        // fields there would still compile and mismatch here. In the first row selected lies a
        // fifth of the way from panel to accent: red is 24 + 231 * 0.2 = 70.2, hence 0x46; hover
        // goes a tenth of the way, 47.1, hence 0x2f.
        Palette want;
    } cases[] = {
        {0xff6fae, {0xff6fae, 0x73324e, 0x180c11, 0x0d070a, 0xffe9f3, 0xffa0ca, 0x462030, 0x2f1621}},
        {0x3fa9f5, {0x3fa9f5, 0x1c4c6e, 0x0c1317, 0x070b0d, 0xe2f2fe, 0x80c6f9, 0x163143, 0x11222d}},
        {0x000000, {0x000000, 0x000000, 0x121212, 0x0a0a0a, 0xd9d9d9, 0x575757, 0x0e0e0e, 0x101010}},
    };
    for (const auto &c : cases) {
        Palette p = derivePalette(c.accent);
        SCOPED_TRACE(hex(c.accent));
        EXPECT_EQ(hex(p.accent), hex(c.want.accent));
        EXPECT_EQ(hex(p.accent_dim), hex(c.want.accent_dim));
        EXPECT_EQ(hex(p.panel), hex(c.want.panel));
        EXPECT_EQ(hex(p.bg), hex(c.want.bg));
        EXPECT_EQ(hex(p.text), hex(c.want.text));
        EXPECT_EQ(hex(p.secondary), hex(c.want.secondary));
        EXPECT_EQ(hex(p.selected), hex(c.want.selected));
        EXPECT_EQ(hex(p.hover), hex(c.want.hover));
    }
}

// toHSL gives greys hue 0, which is red, so a panel tinted by hue without regard to saturation
// would turn reddish. Black and white accents must also agree: the accent's lightness does not
// reach panel or bg.
TEST(DerivePalette, GreyAccentsGiveNeutralPanel) {
    for (Colour grey : {0x000000u, 0x010101u, 0x7f7f7fu, 0x808080u, 0xc0c0c0u, 0xffffffu}) {
        Palette p = derivePalette(grey);
        EXPECT_EQ(hex(p.panel), "#121212") << hex(grey);
        EXPECT_EQ(hex(p.bg), "#0a0a0a") << hex(grey);
    }
}

TEST(Luminance, UsesTheWcagThreshold) {
    EXPECT_DOUBLE_EQ(luminance(0x000000), 0);
    EXPECT_NEAR(luminance(0xffffff), 1, 1e-12);
    // On the straight part of the curve the value is just divided by 12.92: 0.039216 / 12.92 =
    // 0.0030353.
    EXPECT_NEAR(luminance(0x0a0a0a), 0.003035269835488375, 1e-12); // 10/255 is under both thresholds
    // 11/255 = 0.0431 lies between 0.03928 and 0.04045: the curve applies, not the straight line.
    EXPECT_NEAR(luminance(0x0b0b0b), 0.0033465357638991604, 1e-12);
    // A full channel yields its bare weight. The three weights add up to 1, which is why white
    // comes to 1.
    EXPECT_NEAR(luminance(0xff0000), 0.2126, 1e-12);
    EXPECT_NEAR(luminance(0x00ff00), 0.7152, 1e-12);
    EXPECT_NEAR(luminance(0x0000ff), 0.0722, 1e-12);
}

// The ratio is (lighter + 0.05) / (darker + 0.05), so black and white give 1.05 / 0.05 = 21 and
// equal colours give 1. The lighter one goes on top whatever the argument order.
TEST(Contrast, RangeAndSymmetry) {
    EXPECT_NEAR(contrast(0x000000, 0xffffff), 21, 1e-9);
    EXPECT_NEAR(contrast(0xffffff, 0x000000), 21, 1e-9);
    EXPECT_DOUBLE_EQ(contrast(0xff6fae, 0xff6fae), 1);
    EXPECT_DOUBLE_EQ(contrast(0xffe9f3, 0x180c11), contrast(0x180c11, 0xffe9f3));
    EXPECT_GT(contrast(0xffe9f3, 0x180c11), 1);
}

TEST(Css, ExactText) {
    // Compared byte for byte, including the leading newline. Adjacent literals are joined, so a
    // source line without \n at its end is only wrapped and its rule continues. Of the palette,
    // only text, bg, selected, hover and accent (the caret) appear in this text.
    const std::string want =
        "\n"
        "* { color: #ffe9f3; border-radius: 0; box-shadow: none; text-shadow: none; -gtk-icon-shadow: none; "
        "outline: none; background-image: none; }\n"
        "window, .background { background-color: #0d070a; color: #ffe9f3; }\n"
        "#zv-root, #zv-root.background, #zv-root > *, #zv-root overlay, #zv-root drawingarea,\n"
        "overlay, drawingarea, box { background: transparent; background-image: none; box-shadow: none; "
        "border: none; }\n"
        "selection, *:selected { background-color: #462030; color: #ffe9f3; }\n"
        "#zv-search, #zv-search:focus, #zv-hex, #zv-hex:focus { background: none; border: none; box-shadow: "
        "none; padding: 0; min-height: 0; color: #ffe9f3; caret-color: #ff6fae; font-size: 14px; }\n"
        "menu, .menu, menuitem { background-color: #0d070a; color: #ffe9f3; }\n"
        "menuitem:hover { background-color: #2f1621; }\n";
    EXPECT_EQ(css(derivePalette(0xff6fae)), want);
}

// Keys read foreground/background, and checkPalette reports its ratios under the same four keys. 7
// and 4.5 are the WCAG AAA and AA minimums for normal text.
TEST(ContrastFloors, Table) {
    const std::map<std::string, double> want = {
        {"text/panel", 7.0}, {"text/bg", 7.0}, {"accent/panel", 4.5}, {"secondary/panel", 4.5}};
    EXPECT_EQ(contrastFloors(), want);
}

// A passing check still carries its full tables: the eight colours as hex text, the four ratios
// and the floors they were held to.
TEST(CheckPalette, PassingAccents) {
    struct Case {
        Colour accent;
        std::map<std::string, std::string> colors;
        std::map<std::string, double> ratios;
    } cases[] = {
        {0xff6fae,
         {{"accent", "#ff6fae"},
          {"accent_dim", "#73324e"},
          {"panel", "#180c11"},
          {"bg", "#0d070a"},
          {"text", "#ffe9f3"},
          {"secondary", "#ffa0ca"},
          {"selected", "#462030"},
          {"hover", "#2f1621"}},
         {{"text/panel", 16.55}, {"text/bg", 17.3}, {"accent/panel", 7.4}, {"secondary/panel", 10.13}}},
        {0x3fa9f5,
         {{"accent", "#3fa9f5"},
          {"accent_dim", "#1c4c6e"},
          {"panel", "#0c1317"},
          {"bg", "#070b0d"},
          {"text", "#e2f2fe"},
          {"secondary", "#80c6f9"},
          {"selected", "#163143"},
          {"hover", "#11222d"}},
         {{"text/panel", 16.38}, {"text/bg", 17.28}, {"accent/panel", 7.32}, {"secondary/panel", 10.14}}},
        // accent/panel is 4.498 before rounding: rounded to the floor exactly, it passes.
        {0x0075ff,
         {{"accent", "#0075ff"},
          {"accent_dim", "#003573"},
          {"panel", "#0c1118"},
          {"bg", "#070a0d"},
          {"text", "#d9eaff"},
          {"secondary", "#57a4ff"},
          {"selected", "#0a2546"},
          {"hover", "#0b1b2f"}},
         {{"text/panel", 15.48}, {"text/bg", 16.22}, {"accent/panel", 4.5}, {"secondary/panel", 7.36}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(hex(c.accent));
        PaletteCheck r = checkPalette(c.accent);
        EXPECT_TRUE(r.ok);
        EXPECT_FALSE(r.err) << r.err.text();
        EXPECT_EQ(r.colors, c.colors);
        EXPECT_EQ(r.contrast, c.ratios); // exact: the ratios are rounded to two decimals
        EXPECT_EQ(r.floors, contrastFloors());
    }
}

// Pairs under their floor are joined by "; " in one error after a prefix naming the accent, as in
// "palette #0078f5: accent/panel 4.49 < 4.5". The text is taken apart again so that the order of
// pairs does not matter.
TEST(CheckPalette, FailuresListEveryPair) {
    struct Case {
        Colour accent;
        std::vector<std::string> messages; // in any order
    } cases[] = {
        {0x000000, {"accent/panel 1.12 < 4.5", "secondary/panel 2.59 < 4.5"}},
        {0x0078f5, {"accent/panel 4.49 < 4.5"}}, // one hundredth under the floor
    };
    for (const auto &c : cases) {
        PaletteCheck r = checkPalette(c.accent);
        SCOPED_TRACE(hex(c.accent));
        EXPECT_FALSE(r.ok);
        ASSERT_TRUE(r.err);
        const std::string prefix = "palette " + hex(c.accent) + ": ";
        const std::string &text = r.err.text();
        // rfind from position 0 can match only at the start, so this means "begins with prefix".
        // It must hold before the prefix is cut off by length below.
        ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
        std::string joined = text.substr(prefix.size());
        std::vector<std::string> got;
        // For the last piece sep is npos; the count npos - at then reaches past the end and substr
        // stops at the end of the text. An error without a separator gives one piece.
        for (size_t at = 0;;) {
            size_t sep = joined.find("; ", at);
            got.push_back(joined.substr(at, sep - at));
            if (sep == std::string::npos) break;
            at = sep + 2;
        }
        std::sort(got.begin(), got.end());
        std::vector<std::string> want = c.messages;
        std::sort(want.begin(), want.end());
        EXPECT_EQ(got, want);
        // Failing or not, the tables are complete.
        EXPECT_EQ(r.colors.size(), 8u);
        // Pairs that passed keep their ratios too: with 0x0078f5 only one of the four is in the
        // message.
        EXPECT_EQ(r.contrast.size(), 4u);
    }
    // Black is darker than its own panel, so the panel is the lighter side: #121212 has luminance
    // 0.00605, and 0.05605 / 0.05 = 1.12.
    PaletteCheck black = checkPalette(0x000000);
    EXPECT_EQ(black.contrast.at("accent/panel"), 1.12);
    EXPECT_EQ(black.contrast.at("secondary/panel"), 2.59);
    EXPECT_EQ(black.colors.at("panel"), "#121212");
}

} // namespace
