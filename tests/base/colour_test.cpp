/*
 * Checks the conversions between colour texts, packed 0xRRGGBB numbers and channel fractions. A
 * table fixes which texts parse and how they are written back; a loop then sends every byte value
 * through each channel and back.
 */
#include "base/colour.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

namespace {

TEST(Colour, HexTextsParseAndWriteBack) {
    // An empty want means the text must be refused, and written is then not looked at. Accepted
    // texts come back in lower case with the hash, whether or not they had one.
    struct Case {
        const char *text;
        std::optional<Colour> want;
        const char *written; // hex() of the value
    } cases[] = {
        {"#ff6fae", 0xff6fae, "#ff6fae"}, {"3fa9f5", 0x3fa9f5, "#3fa9f5"},  {"#ABCDEF", 0xabcdef, "#abcdef"},
        {"#000000", 0x000000, "#000000"}, {"#ffffff", 0xffffff, "#ffffff"}, {"#0a0b0c", 0x0a0b0c, "#0a0b0c"},
        {"", std::nullopt, ""},           {"#", std::nullopt, ""},          {"#fffff", std::nullopt, ""},
        {"#fffffff", std::nullopt, ""},   {"##ffffff", std::nullopt, ""},   {"#ff6fa g", std::nullopt, ""},
        {" #ff6fae", std::nullopt, ""}, // white space is the caller's to trim
        {"0xff6fa", std::nullopt, ""},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(hexColour(c.text), c.want) << c.text;
        if (c.want) {
            EXPECT_EQ(hex(*c.want), c.written) << c.text;
        }
    }
}

TEST(Colour, EveryChannelValueSurvivesBothWays) {
    for (Colour v = 0; v <= 0xff; ++v) {
        // The three channels differ for most v, so swapped channels would show: v = 1 gives
        // 0x01fe25, from 1, 254 and 37.
        const Colour c = v << 16 | (0xff - v) << 8 | (v * 37 & 0xff);
        EXPECT_EQ(hexColour(hex(c)), c);
        const Rgb rgb = rgbOf(c);
        // Rounding matters: a product a hair under a whole number would lose one in a plain cast.
        const Colour back = static_cast<Colour>(std::lround(rgb.r * 255)) << 16 |
                            static_cast<Colour>(std::lround(rgb.g * 255)) << 8 |
                            static_cast<Colour>(std::lround(rgb.b * 255));
        EXPECT_EQ(back, c) << hex(c);
    }
    const Rgb orange = rgbOf(0xff8000);
    EXPECT_DOUBLE_EQ(orange.r, 1.0);
    EXPECT_DOUBLE_EQ(orange.g, 128 / 255.0);
    EXPECT_DOUBLE_EQ(orange.b, 0.0);
    EXPECT_EQ(channelByte(0x123456, 16), 0x12);
    EXPECT_EQ(channelByte(0x123456, 8), 0x34);
    EXPECT_EQ(channelByte(0x123456, 0), 0x56);
}

} // namespace
