// Character classes taken from GLib's Unicode data at build time (tools/unicode), so that the
// launcher can quote and trim text without loading GLib.
#pragma once

#include <cstdint>

// GLib's general category of c is control, format, unassigned, private use, surrogate or a
// space, line or paragraph separator.
bool unicodeUnprintable(uint32_t c);
// g_unichar_isspace(c).
bool unicodeGlibSpace(uint32_t c);
