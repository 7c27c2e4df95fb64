// Colours as the program writes them: 0xRRGGBB numbers, "#rrggbb" texts and channels of 0..1
// for cairo. Header-only and free of any toolkit, for the core and the window layer alike.
#pragma once

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

using Colour = uint32_t; // 0xRRGGBB

// The channels as fractions of 255, as cairo takes them.
struct Rgb {
    double r = 0, g = 0, b = 0;
};

constexpr int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb" or "rrggbb", digits of either case, nothing around them; nullopt otherwise.
constexpr std::optional<Colour> hexColour(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6) return std::nullopt;
    Colour v = 0;
    for (char c : text) {
        const int d = hexDigitValue(c);
        if (d < 0) return std::nullopt;
        v = v << 4 | static_cast<Colour>(d);
    }
    return v;
}

// "#rrggbb" in lower case.
inline std::string hex(Colour c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%06x", static_cast<unsigned>(c & 0xffffff));
    return buf;
}

constexpr uint8_t channelByte(Colour c, int shift) {
    return static_cast<uint8_t>((c >> shift) & 0xff);
}

constexpr Rgb rgbOf(Colour c) {
    return {channelByte(c, 16) / 255.0, channelByte(c, 8) / 255.0, channelByte(c, 0) / 255.0};
}
