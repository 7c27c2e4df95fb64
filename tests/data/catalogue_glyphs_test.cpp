// Every face of the built-in catalogue must show: each glyph drawn by an installed font,
// nearly every face narrow enough for a tile at the smallest face size, no text that
// would break a tile's single line, and nothing invisible.
#include "data/catalogue.h"
#include "support/test_catalogue.h"

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The painter draws faces in this family and shrinks them from 22 px down to 12 px.
constexpr const char *kFaceFamily = "Noto Sans Mono CJK JP";
constexpr int kLargestPx = 22;
constexpr int kSmallestPx = 12;
// Width left for the face inside a tile of the default 1100 x 700 panel.
constexpr int kFaceAreaPx = 137;

class FaceLayout {
  public:
    FaceLayout() {
        surface_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
        cr_ = cairo_create(surface_);
        layout_ = pango_cairo_create_layout(cr_);
        font_ = pango_font_description_from_string(kFaceFamily);
    }
    ~FaceLayout() {
        pango_font_description_free(font_);
        g_object_unref(layout_);
        cairo_destroy(cr_);
        cairo_surface_destroy(surface_);
    }
    FaceLayout(const FaceLayout &) = delete;
    FaceLayout &operator=(const FaceLayout &) = delete;

    void set(std::string_view text, int px) {
        pango_font_description_set_absolute_size(font_, px * PANGO_SCALE);
        pango_layout_set_font_description(layout_, font_);
        pango_layout_set_text(layout_, text.data(), static_cast<int>(text.size()));
    }
    int unknownGlyphs(std::string_view text) {
        set(text, kLargestPx);
        return pango_layout_get_unknown_glyphs_count(layout_);
    }
    int logicalWidth(std::string_view text, int px) {
        set(text, px);
        PangoRectangle logical{};
        pango_layout_get_pixel_extents(layout_, nullptr, &logical);
        return logical.width;
    }

  private:
    cairo_surface_t *surface_ = nullptr;
    cairo_t *cr_ = nullptr;
    PangoLayout *layout_ = nullptr;
    PangoFontDescription *font_ = nullptr;
};

// A line break, tab or other control character (C0, DEL, C1, line and paragraph separators),
// or bytes that are not UTF-8 at all.
bool hasBreakOrControl(std::string_view text) {
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return true;
    for (const char *p = text.data(); p < text.data() + text.size(); p = g_utf8_next_char(p)) {
        gunichar c = g_utf8_get_char(p);
        if (c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x2028 || c == 0x2029) return true;
    }
    return false;
}

// Invisible format characters (Unicode category Cf: zero-width spaces, byte order marks,
// soft hyphens, joiners) copy along unseen and make a face differ from the same face typed.
// A joiner that a face needs to be drawn right is named here with that face; none is today.
struct NeededFormatCharacter {
    gunichar c;
    const char *why;
    const char *face;
};
const std::vector<NeededFormatCharacter> kNeededFormatCharacters = {};

bool needed(gunichar c) {
    return std::any_of(kNeededFormatCharacters.begin(), kNeededFormatCharacters.end(),
                       [c](const NeededFormatCharacter &n) { return n.c == c; });
}

// The invisible format characters of text that no face needs, as U+XXXX.
std::string strayFormatCharacters(std::string_view text) {
    std::string out;
    if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) return out;
    for (const char *p = text.data(); p < text.data() + text.size(); p = g_utf8_next_char(p)) {
        gunichar c = g_utf8_get_char(p);
        if (g_unichar_type(c) == G_UNICODE_FORMAT && !needed(c)) {
            char code[16];
            g_snprintf(code, sizeof code, "%sU+%04X", out.empty() ? "" : " ", c);
            out += code;
        }
    }
    return out;
}

const Index &builtin() {
    return builtinCatalogue();
}

std::string listed(const std::vector<std::string> &faces, size_t most = 25) {
    std::string out;
    for (size_t i = 0; i < faces.size() && i < most; ++i)
        out += "\n  " + faces[i];
    if (faces.size() > most) out += "\n  ... and " + std::to_string(faces.size() - most) + " more";
    return out;
}

} // namespace

TEST(CatalogueGlyphs, ChecksTellGoodTextFromBad) {
    FaceLayout layout;
    // An unassigned codepoint has no glyph in any font; a plain face has all of them.
    EXPECT_GT(layout.unknownGlyphs("(\xcd\xb8_\xcd\xb8)"), 0);
    EXPECT_EQ(layout.unknownGlyphs("(^_^)"), 0);
    EXPECT_GT(layout.logicalWidth(std::string(40, 'W'), kSmallestPx), kFaceAreaPx);

    struct Case {
        std::string text;
        bool bad;
    } cases[] = {
        {"(^_^)", false},         {"\xc2\xaf\\_(\xe3\x83\x84)_/\xc2\xaf", false},
        {"(^_^)\n", true},        {"a\tb", true},
        {"\x7f", true},           {"(\xc2\x85)", true}, // NEL
        {"x\xe2\x80\xa8y", true}, {"\xff\xfe", true},   // line separator; not UTF-8
    };
    for (const auto &c : cases)
        EXPECT_EQ(hasBreakOrControl(c.text), c.bad) << c.text;

    struct Invisible {
        std::string text, stray;
    } invisible[] = {
        {"(^_^)", ""},
        {"( \xcd\xa1\xc2\xb0 \xcd\x9c\xca\x96 \xcd\xa1\xc2\xb0)", ""},               // lenny: combining marks
        {"\xe2\x94\xac\xe2\x94\x80\xe2\x94\xac\xef\xbb\xbf \xe3\x83\x8e", "U+FEFF"}, // byte order mark
        {"(^\xe2\x80\x8b_^)", "U+200B"},                                             // zero-width space
        {"(^_^)\xc2\xad", "U+00AD"},                                                 // soft hyphen
        {"\xe2\x80\x8d(^_^)\xe2\x81\xa0", "U+200D U+2060"},                          // joiners no face needs
    };
    for (const auto &c : invisible)
        EXPECT_EQ(strayFormatCharacters(c.text), c.stray) << c.text;
}

TEST(CatalogueGlyphs, EveryFaceHasAGlyphForEveryCharacter) {
    const Index &index = builtin();
    ASSERT_FALSE(index.Entries.empty());
    FaceLayout layout;
    std::vector<std::string> missing;
    for (const Entry &e : entriesOf(index))
        if (layout.unknownGlyphs(e.T) > 0) missing.push_back(e.T + "   (" + e.C + ")");
    EXPECT_TRUE(missing.empty()) << missing.size() << " faces draw empty boxes:" << listed(missing);
}

TEST(CatalogueGlyphs, NearlyEveryFaceFitsATileAtTheSmallestSize) {
    const Index &index = builtin();
    ASSERT_FALSE(index.Entries.empty());
    FaceLayout layout;
    std::vector<std::string> wide;
    for (const Entry &e : entriesOf(index)) {
        int w = layout.logicalWidth(e.T, kSmallestPx);
        if (w > kFaceAreaPx) wide.push_back(e.T + "   " + std::to_string(w) + " px");
    }
    // A face wider than the tile is cut with an ellipsis; a handful of long classics may be.
    EXPECT_LE(wide.size() * 100, index.Entries.size())
        << wide.size() << " of " << index.Entries.size() << " faces are wider than " << kFaceAreaPx
        << " px at " << kSmallestPx << " px:" << listed(wide);
}

TEST(CatalogueGlyphs, NoFaceHoldsAnInvisibleFormatCharacterItDoesNotNeed) {
    const Index &index = builtin();
    ASSERT_FALSE(index.Entries.empty());
    std::vector<std::string> bad;
    for (const Entry &e : entriesOf(index)) {
        std::string stray = strayFormatCharacters(e.T);
        if (!stray.empty()) bad.push_back(e.T + "   " + stray + "   (" + e.C + ")");
    }
    EXPECT_TRUE(bad.empty()) << bad.size() << " faces hold invisible format characters:" << listed(bad);
    // Each needed joiner is still needed: the face named for it is in the catalogue and holds it.
    for (const NeededFormatCharacter &n : kNeededFormatCharacters) {
        ASSERT_FALSE(index.positionsOf(n.face).empty())
            << n.face << " (" << n.why << ") is not in the catalogue";
        EXPECT_NE(g_utf8_strchr(n.face, -1, n.c), nullptr)
            << n.face << " does not hold U+" << std::hex << n.c;
    }
}

TEST(CatalogueGlyphs, NoFaceHoldsALineBreakTabOrControlCharacter) {
    const Index &index = builtin();
    ASSERT_FALSE(index.Entries.empty());
    std::vector<std::string> bad;
    for (const Entry &e : entriesOf(index))
        if (e.T.empty() || hasBreakOrControl(e.T)) {
            std::string shown;
            for (unsigned char ch : e.T)
                shown += (ch < 0x20 || ch == 0x7f) ? '?' : static_cast<char>(ch);
            bad.push_back("[" + shown + "]   (" + e.C + ")");
        }
    EXPECT_TRUE(bad.empty()) << bad.size() << " faces are empty or hold control characters:" << listed(bad);
}
