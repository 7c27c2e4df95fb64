// Colours: parsing, formatting, and the palette derived from one accent.
#pragma once

#include "base/colour.h"
#include "base/error.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

struct HSL {
    double h = 0, s = 0, l = 0;
};

struct Palette {
    Colour accent = 0, accent_dim = 0, panel = 0, bg = 0, text = 0, secondary = 0, selected = 0, hover = 0;
};

struct PaletteCheck {
    std::map<std::string, std::string> colors; // role -> "#rrggbb"
    std::map<std::string, double> contrast;    // pair -> ratio rounded to two decimals
    std::map<std::string, double> floors;      // pair -> minimum ratio
    bool ok = false;
    Error err;
};

// An accent as the user wrote it: "#rrggbb" or "rrggbb" with white space around it.
Result<Colour> parseHex(std::string_view text);
Colour mix(Colour a, Colour b, double t);
HSL toHSL(Colour c);
Colour fromHSL(double h, double s, double l);
Palette derivePalette(Colour accent);
double luminance(Colour c);
double contrast(Colour a, Colour b);
std::string css(const Palette &p);
const std::map<std::string, double> &contrastFloors();
PaletteCheck checkPalette(Colour accent);
