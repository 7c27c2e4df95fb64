// Decoding one UTF-8 character, shared by the text helpers.
#pragma once

#include <cstddef>
#include <cstdint>

namespace utf8 {

struct Decoded {
    uint32_t rune;
    size_t len;
};

inline constexpr uint32_t kInvalid = static_cast<uint32_t>(-1);

// Decodes one character at p (n bytes left). Returns the character and its length,
// or kInvalid with length 1 for a byte that does not start valid UTF-8.
inline Decoded decode(const char *p, size_t n) {
    constexpr Decoded bad{kInvalid, 1};
    auto b = static_cast<unsigned char>(p[0]);
    if (b < 0x80) return {b, 1};
    size_t len;
    uint32_t c, min;
    if (b >= 0xc2 && b <= 0xdf)
        len = 2, c = b & 0x1f, min = 0x80;
    else if (b >= 0xe0 && b <= 0xef)
        len = 3, c = b & 0x0f, min = 0x800;
    else if (b >= 0xf0 && b <= 0xf4)
        len = 4, c = b & 0x07, min = 0x10000;
    else
        return bad;
    if (n < len) return bad;
    for (size_t k = 1; k < len; ++k) {
        auto cb = static_cast<unsigned char>(p[k]);
        if ((cb & 0xc0) != 0x80) return bad;
        c = (c << 6) | (cb & 0x3f);
    }
    // Overlong forms, UTF-16 surrogates and values past U+10FFFF are not characters.
    if (c < min || (c >= 0xd800 && c <= 0xdfff) || c > 0x10ffff) return bad;
    return {c, len};
}

} // namespace utf8
