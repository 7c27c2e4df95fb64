#include "base/text.h"

#include <glib.h>
#include <gtest/gtest.h>

namespace {

TEST(LowerText, MapsEveryCharacterAndKeepsInvalidBytes) {
    struct Case {
        std::string in, want;
    };
    const Case cases[] = {
        {"", ""},
        {"Hello WORLD 123", "hello world 123"},
        {"ПРИВЕТ Мир", "привет мир"},       // Cyrillic capitals
        {"ÄÖÜ ÉÈ", "äöü éè"},               // Latin-1 range
        {"ΣΟΦΙΑ", "σοφια"},                 // simple mapping: no final-sigma rule
        {"(ツ)_/¯ ʕ•ᴥ•ʔ", "(ツ)_/¯ ʕ•ᴥ•ʔ"}, // nothing to lower
        {"ＡＢＣ", "ａｂｃ"},               // full-width letters
        {"𐐀", "𐐨"},                         // outside the BMP (Deseret)
        {"A\xff"
         "B\xc3",
         "a\xff"
         "b\xc3"},                        // stray and truncated bytes stay
        {"\u212a", "k"},                  // Kelvin sign: three bytes become one
        {"ȺȾȺȾȺȾȺȾȺȾȺȾ", "ⱥⱦⱥⱦⱥⱦⱥⱦⱥⱦⱥⱦ"}, // two bytes become three, again and again
        {"abc ȺX\u212aY", "abc ⱥxky"},
        {"\xc0\xaf\xf4\x90\x80\x80Z", "\xc0\xaf\xf4\x90\x80\x80z"}, // overlong, past U+10FFFF
        {"\xed\xa0\x80Q", "\xed\xa0\x80q"},                         // an encoded surrogate is not a character
    };
    for (const Case &c : cases)
        EXPECT_EQ(lowerText(c.in), c.want) << c.in;
}

TEST(AppendLower, KeepsWhatIsAlreadyThere) {
    std::string out = "Keep ";
    appendLower(out, "ÄB");
    appendLower(out, "");
    appendLower(out, " ȺȺ");
    EXPECT_EQ(out, "Keep äb ⱥⱥ");
}

// Plain runs are scanned eight bytes at a time: every byte that lowering touches (and the
// ASCII neighbours of 'A' and 'Z', which it must not) is tried at each offset around the
// eight- and sixteen-byte boundaries, after plain text and after a capital.
TEST(LowerText, FindsEveryChangedByteAtAnyOffset) {
    struct Piece {
        std::string in, want;
    };
    const Piece pieces[] = {
        {"A", "a"},
        {"Z", "z"},
        {"@", "@"},
        {"[", "["},
        {"`", "`"},
        {"{", "{"},
        {"\x7f", "\x7f"},
        {"Ä", "ä"},
        {"Ⱥ", "ⱥ"},
        {"・", "・"},
        {"\u212a", "k"},
        {"\xff", "\xff"},
        {"𐐀", "𐐨"},
        {"\xc3", "\xc3"},
        // three-byte forms that are not characters, and the last one before the surrogates
        {"\xe0\x9f\xbf", "\xe0\x9f\xbf"},
        {"\xed\xa0\x80", "\xed\xa0\x80"},
        {"\xe2\x82", "\xe2\x82"},
        {"\xed\x9f\xbf", "\xed\x9f\xbf"},
        {"\xef\xbc\xa1", "ａ"},
    };
    const std::string lead[] = {"", "Q"};
    for (const std::string &l : lead)
        for (const Piece &pc : pieces)
            for (size_t before = 0; before <= 18; ++before)
                for (size_t after : {size_t{0}, size_t{1}, size_t{7}, size_t{9}}) {
                    std::string in = l + std::string(before, 'x') + pc.in + std::string(after, 'y') + "B";
                    std::string want = (l.empty() ? "" : "q") + std::string(before, 'x') + pc.want +
                                       std::string(after, 'y') + "b";
                    EXPECT_EQ(lowerText(in), want) << "piece " << pc.in << " at " << before << ", " << after;
                    std::string tail = l + std::string(before, 'x') + pc.in; // ends on the piece
                    std::string tailWant = (l.empty() ? "" : "q") + std::string(before, 'x') + pc.want;
                    EXPECT_EQ(lowerText(tail), tailWant) << "piece " << pc.in << " ending at " << before;
                }
}

// GLib's simple mapping is the reference for every character, each one alone and between a
// plain and a capital ASCII letter, so that whatever is kept between calls never stands in
// for the mapping itself.
TEST(LowerText, AgreesWithGLibOnEveryCharacter) {
    for (gunichar c = 0x80; c <= 0x10ffff; ++c) {
        if (c >= 0xd800 && c <= 0xdfff) continue;
        char in[8] = {}, want[8] = {};
        in[g_unichar_to_utf8(c, in)] = '\0';
        want[g_unichar_to_utf8(g_unichar_tolower(c), want)] = '\0';
        ASSERT_EQ(lowerText(in), want) << "U+" << std::hex << c;
        ASSERT_EQ(lowerText(std::string("x") + in + "Q"), std::string("x") + want + "q")
            << "U+" << std::hex << c;
    }
}

// The launcher quotes and trims without GLib, from classes taken from GLib at build time;
// those must say what GLib says about every character.
TEST(CharacterClasses, AgreeWithGLibOnEveryCharacter) {
    int printableDiffers = 0, spaceDiffers = 0;
    for (gunichar c = 0; c <= 0x10ffff; ++c) {
        const GUnicodeType type = g_unichar_type(c);
        const bool printable =
            c == ' ' || !(type == G_UNICODE_CONTROL || type == G_UNICODE_FORMAT ||
                          type == G_UNICODE_UNASSIGNED || type == G_UNICODE_PRIVATE_USE ||
                          type == G_UNICODE_SURROGATE || type == G_UNICODE_SPACE_SEPARATOR ||
                          type == G_UNICODE_LINE_SEPARATOR || type == G_UNICODE_PARAGRAPH_SEPARATOR);
        if (isPrintableRune(c) != printable && ++printableDiffers <= 5)
            ADD_FAILURE() << "printable U+" << std::hex << c;
        // isSpaceRune adds \v, U+0085 and the rest of White_Space to GLib's spaces.
        const bool listed = c == '\v' || c == 0x85 || c == 0xa0 || c == 0x1680 ||
                            (c >= 0x2000 && c <= 0x200a) || c == 0x2028 || c == 0x2029 || c == 0x202f ||
                            c == 0x205f || c == 0x3000;
        const bool space = listed || g_unichar_isspace(c);
        if (isSpaceRune(c) != space && ++spaceDiffers <= 5) ADD_FAILURE() << "space U+" << std::hex << c;
    }
    EXPECT_EQ(printableDiffers, 0);
    EXPECT_EQ(spaceDiffers, 0);
    // A few known answers, so that a table of nothing cannot pass.
    EXPECT_TRUE(isPrintableRune('a'));
    EXPECT_TRUE(isPrintableRune(0x30c4));  // ツ
    EXPECT_FALSE(isPrintableRune(0x200b)); // zero width space: format
    EXPECT_FALSE(isPrintableRune(0xe000)); // private use
    EXPECT_FALSE(isPrintableRune(0x3000)); // ideographic space
    EXPECT_TRUE(isSpaceRune(0x3000));
    EXPECT_FALSE(isSpaceRune(0x200b));
}

TEST(SplitFields, SplitsAtRunsOfUnicodeWhiteSpace) {
    struct Case {
        std::string in;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"", {}},
        {"   \t\n ", {}},
        {"one", {"one"}},
        {"  creepy   smile  ", {"creepy", "smile"}},
        {"a\tb\nc\vd\fe\rf", {"a", "b", "c", "d", "e", "f"}},
        {"a\u00a0b\u3000c\u2028d\u2029e\u0085f", {"a", "b", "c", "d", "e", "f"}},
        {"a\u1680b\u2000c\u200ad\u202fe\u205ff", {"a", "b", "c", "d", "e", "f"}},
        {"a\u200bb", {"a\u200bb"}}, // zero-width space is not white space
        {"x\xff y", {"x\xff", "y"}},
    };
    for (const Case &c : cases) {
        std::vector<std::string> got;
        for (std::string_view w : splitFields(c.in))
            got.emplace_back(w);
        EXPECT_EQ(got, c.want) << c.in;
    }
}

TEST(TrimSpace, TrimsUnicodeWhiteSpaceAtBothEnds) {
    struct Case {
        std::string in, want;
    };
    const Case cases[] = {
        {"", ""},          {" \t ", ""},        {"  #ff6fae\n", "#ff6fae"}, {"\u3000x y\u00a0", "x y"},
        {"\xff ", "\xff"}, {" a\xc3", "a\xc3"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(trimSpace(c.in), c.want) << c.in;
}

TEST(QuoteGo, EscapesLikePercentQ) {
    struct Case {
        std::string in, want;
    };
    const Case cases[] = {
        {"", R"("")"},
        {"nope", R"("nope")"},
        {"a\"b\\c", R"("a\"b\\c")"},
        {"\a\b\f\n\r\t\v", R"("\a\b\f\n\r\t\v")"},
        {std::string("\x00\x1b\x7f", 3), R"("\x00\x1b\x7f")"},
        {"ツ ¯\\_(ツ)_/¯", R"j("ツ ¯\\_(ツ)_/¯")j"},
        {"\xff", R"("\xff")"},
        {"a\xe2\x82", R"("a\xe2\x82")"},
        {"\u00a0", R"("\u00a0")"}, // no-break space is not printable
        {"\u200b", R"("\u200b")"}, // format character
        {"\u2028", R"("\u2028")"},
        {"\ue000", R"("\ue000")"},         // private use
        {"\U000f0000", R"("\U000f0000")"}, // private use beyond the BMP
        {"\U0001f600", "\"\U0001f600\""},  // printable beyond the BMP
    };
    for (const Case &c : cases)
        EXPECT_EQ(quoteGo(c.in), c.want) << c.in;
}

} // namespace
