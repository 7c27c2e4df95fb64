/*
 * Builds a palette of dark surfaces and light text from one accent and measures how readable it
 * is. User text becomes a Colour in parseHex; derivePalette makes the surfaces through HSL and the
 * other roles by mixing, and css writes five of the roles into a GTK stylesheet. checkPalette
 * derives the palette itself and reports on it without changing a colour. The functions share no
 * state beyond a constant table of contrast floors.
 */
#include "theme/palette.h"

#include "base/text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

double channel(Colour c, int shift) {
    return static_cast<double>(channelByte(c, shift));
}

// Rounds halves away from zero, as every colour computation here does. Out-of-range values
// are clamped so that a channel can never spill into its neighbour.
Colour toByte(double v) {
    return static_cast<Colour>(std::clamp(std::round(v), 0.0, 255.0));
}

// Undoes the sRGB curve of a channel scaled to 0..1, because luminance weights hold only for
// linear light.
double linear(double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double round2(double v) {
    return std::round(v * 100) / 100;
}

// fmt must consume a string and then two doubles, in that order; text beyond 127 bytes is cut.
std::string format(const char *fmt, const std::string &key, double ratio, double floor) {
    char buf[128];
    std::snprintf(buf, sizeof buf, fmt, key.c_str(), ratio, floor);
    return buf;
}

} // namespace

Result<Colour> parseHex(std::string_view text) {
    std::string_view s = trimSpace(text);
    const std::optional<Colour> v = hexColour(s);
    if (!v) {
        // Dropped for the message only: "#12" is reported as 12.
        if (!s.empty() && s.front() == '#') s.remove_prefix(1);
        return fail(Error("accent " + quoteGo(s) + " is not #rrggbb"));
    }
    return {*v, {}};
}

// Moves each channel the fraction t from a to b: 0 gives a, 1 gives b. Mixing 0xff6fae with black
// at 0.55 keeps 45% of each channel and gives 0x73324e.
Colour mix(Colour a, Colour b, double t) {
    Colour out = 0;
    for (int shift : {0, 8, 16}) {
        double ca = channel(a, shift), cb = channel(b, shift);
        out |= toByte(ca + (cb - ca) * t) << shift;
    }
    return out;
}

HSL toHSL(Colour c) {
    double r = channel(c, 16) / 255, g = channel(c, 8) / 255, b = channel(c, 0) / 255;
    double max = std::max({r, g, b}), min = std::min({r, g, b});
    double d = max - min;
    double l = (max + min) / 2;
    // Greys leave here: d divides below, and for black and white the divisor of s would be zero
    // too.
    if (d == 0) return {0, 0, l};
    double s = d / (1 - std::fabs(2 * l - 1));
    double h;
    // Ties for the maximum go to red, then green.
    if (max == r)
        h = std::fmod((g - b) / d, 6);
    else if (max == g)
        h = (b - r) / d + 2;
    else
        h = (r - g) / d + 4;
    // Adding a full turn wraps the negative hues of reds leaning to blue: 0xff6fae has -26.25
    // degrees, returned as 333.75.
    return {std::fmod(h * 60 + 360, 360), s, l};
}

// Expects h in degrees from 0 to 360, as toHSL returns it. c is the gap between the largest and
// smallest channel, x places the middle one, and m lifts all three to the lightness.
Colour fromHSL(double h, double s, double l) {
    double c = (1 - std::fabs(2 * l - 1)) * s;
    double x = c * (1 - std::fabs(std::fmod(h / 60, 2) - 1));
    double m = l - c / 2;
    double r, g, b;
    if (h < 60)
        r = c, g = x, b = 0;
    else if (h < 120)
        r = x, g = c, b = 0;
    else if (h < 180)
        r = 0, g = c, b = x;
    else if (h < 240)
        r = 0, g = x, b = c;
    else if (h < 300)
        r = x, g = 0, b = c;
    else
        r = c, g = 0, b = x;
    auto byte = [m](double v) { return toByte(std::clamp(v + m, 0.0, 1.0) * 255); };
    return byte(r) << 16 | byte(g) << 8 | byte(b);
}

// Order matters: secondary reads text, while selected and hover read panel. Scaling the accent's
// saturation keeps a grey accent's surfaces grey; 0xff6fae gives the panel 0x180c11.
Palette derivePalette(Colour accent) {
    HSL hsl = toHSL(accent);
    Palette p;
    p.accent = accent;
    p.accent_dim = mix(accent, 0x000000, 0.55);
    p.panel = fromHSL(hsl.h, 0.35 * hsl.s, 0.07);
    p.bg = fromHSL(hsl.h, 0.30 * hsl.s, 0.04);
    p.text = mix(accent, 0xffffff, 0.85);
    p.secondary = mix(accent, p.text, 0.4);
    p.selected = mix(p.panel, accent, 0.2);
    p.hover = mix(p.panel, accent, 0.1);
    return p;
}

double luminance(Colour c) {
    return 0.2126 * linear(channel(c, 16) / 255) + 0.7152 * linear(channel(c, 8) / 255) +
           0.0722 * linear(channel(c, 0) / 255);
}

// The order of a and b does not matter. Equal colours give 1, black on white 1.05 / 0.05 = 21.
double contrast(Colour a, Colour b) {
    double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// %[n]s is the n-th of accent, bg, text, selected and hover. The third and fourth lines are one
// rule whose selector list goes on over the line break.
constexpr std::string_view cssTemplate = R"(
* { color: %[3]s; border-radius: 0; box-shadow: none; text-shadow: none; -gtk-icon-shadow: none; outline: none; background-image: none; }
window, .background { background-color: %[2]s; color: %[3]s; }
#zv-root, #zv-root.background, #zv-root > *, #zv-root overlay, #zv-root drawingarea,
overlay, drawingarea, box { background: transparent; background-image: none; box-shadow: none; border: none; }
selection, *:selected { background-color: %[4]s; color: %[3]s; }
#zv-search, #zv-search:focus, #zv-hex, #zv-hex:focus { background: none; border: none; box-shadow: none; padding: 0; min-height: 0; color: %[3]s; caret-color: %[1]s; font-size: 14px; }
menu, .menu, menuitem { background-color: %[2]s; color: %[3]s; }
menuitem:hover { background-color: %[5]s; }
)";

std::string css(const Palette &p) {
    const std::string args[] = {hex(p.accent), hex(p.bg), hex(p.text), hex(p.selected), hex(p.hover)};
    std::string out;
    std::string_view rest = cssTemplate;
    for (size_t at; (at = rest.find("%[")) != std::string_view::npos;) {
        out += rest.substr(0, at);
        out += args[rest[at + 2] - '1']; // "%[n]s", n from 1 to 5
        // Skips the five characters of the placeholder; inserted colours are never scanned again.
        rest.remove_prefix(at + 5);
    }
    out += rest;
    return out;
}

// Both halves of a key must be role names listed in checkPalette, where an unknown name is
// measured as black.
const std::map<std::string, double> &contrastFloors() {
    static const std::map<std::string, double> floors = {
        {"text/panel", 7.0},
        {"text/bg", 7.0},
        {"accent/panel", 4.5},
        {"secondary/panel", 4.5},
    };
    return floors;
}

PaletteCheck checkPalette(Colour accent) {
    const Palette p = derivePalette(accent);
    const std::pair<const char *, Colour> roles[] = {
        {"accent", p.accent}, {"accent_dim", p.accent_dim}, {"panel", p.panel},       {"bg", p.bg},
        {"text", p.text},     {"secondary", p.secondary},   {"selected", p.selected}, {"hover", p.hover},
    };
    PaletteCheck out;
    for (const auto &[name, colour] : roles)
        out.colors[name] = hex(colour);
    out.floors = contrastFloors();

    auto colourOf = [&](std::string_view role) {
        for (const auto &[name, colour] : roles)
            if (role == name) return colour;
        return Colour{0};
    };
    std::string messages;
    auto add = [&messages](const std::string &m) {
        if (!messages.empty()) messages += "; ";
        messages += m;
    };
    for (const auto &[pair, floor] : out.floors) {
        size_t slash = pair.find('/');
        double ratio = round2(contrast(colourOf(std::string_view(pair).substr(0, slash)),
                                       colourOf(std::string_view(pair).substr(slash + 1))));
        out.contrast[pair] = ratio;
        // Compares the rounded ratio, so 4.496 counts as 4.50 and meets a floor of 4.5. Failures
        // are collected, so one error lists them all.
        if (ratio < floor) add(format("%s %.2f < %.1f", pair, ratio, floor));
    }
    double lbg = luminance(p.bg), lpanel = luminance(p.panel);
    if (!(lbg < lpanel && lpanel < 0.02)) add("panel/bg not dark or not ordered");

    out.ok = messages.empty();
    if (!out.ok) out.err = Error("palette " + hex(accent) + ": " + messages);
    return out;
}
