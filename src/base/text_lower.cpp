#include "base/text.h"

#include "base/utf8.h"

#include <glib.h>

#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>

using utf8::decode;
using utf8::Decoded;
using utf8::kInvalid;

namespace {

// One bit (the top one) for each of the eight bytes in x (read little-endian) that lowering
// may change: 'A' to 'Z' and every byte of a non-ASCII character. The seven low bits of a
// byte are added to without a carry into the next byte, so the bytes are tested apart.
inline uint64_t bytesToLower(uint64_t x) {
    constexpr uint64_t ones = 0x0101010101010101ull, high = ones * 0x80;
    const uint64_t low = x & ~high;
    const uint64_t upper = (low + ones * (0x80 - 'A')) & ~(low + ones * (0x80 - 'Z' - 1));
    return (x | upper) & high;
}

// Whether lowering leaves every character of a block of 64 in the BMP as it is, asked of
// GLib once per block and then kept: 0 not known yet, 1 all stay, 2 some change. Faces draw
// on a few such blocks (kana, box drawing, marks) over and over. A race only asks twice.
std::atomic<unsigned char> blockState[0x10000 / 64];

inline bool blockStays(uint32_t c) {
    std::atomic<unsigned char> &slot = blockState[c >> 6];
    unsigned char v = slot.load(std::memory_order_relaxed);
    if (v == 0) {
        v = 1;
        const uint32_t first = c & ~uint32_t{63};
        for (uint32_t k = first; k < first + 64; ++k)
            if (g_unichar_tolower(k) != k) {
                v = 2;
                break;
            }
        slot.store(v, std::memory_order_relaxed);
    }
    return v == 1;
}

// How many bytes from p on, at most eight, are ASCII that lowering leaves as it is. When there
// are any, all eight bytes are stored at o at once (the ones past the run are overwritten
// later), so o must have room for eight.
inline size_t keptAsciiRun(const char *p, const char *end, char *o) {
    if constexpr (std::endian::native != std::endian::little) {
        return 0;
    } else {
        if (end - p < 8) return 0;
        uint64_t x;
        std::memcpy(&x, p, 8);
        const uint64_t hit = bytesToLower(x);
        const size_t run = hit ? static_cast<size_t>(std::countr_zero(hit)) / 8 : 8;
        if (run) std::memcpy(o, &x, 8);
        return run;
    }
}

// The character at p (not ASCII). The usual case in faces, three bytes for U+0800..U+FFFF, is
// decoded here: not overlong (E0 80..9F) and not a surrogate (ED A0..BF); the rest by utf8.
inline Decoded decodeAt(const char *p, const char *end) {
    const auto b = static_cast<unsigned char>(p[0]);
    if (b >= 0xe0 && b <= 0xef && end - p >= 3) {
        const auto c1 = static_cast<unsigned char>(p[1]), c2 = static_cast<unsigned char>(p[2]);
        if ((c1 & 0xc0) == 0x80 && (c2 & 0xc0) == 0x80 && (b != 0xe0 || c1 >= 0xa0) &&
            (b != 0xed || c1 < 0xa0))
            return {(uint32_t{b} & 0x0f) << 12 | (uint32_t{c1} & 0x3f) << 6 | (uint32_t{c2} & 0x3f), 3};
    }
    return decode(p, static_cast<size_t>(end - p));
}

// Stores the lower case of the character d read at p into o, which has room for six bytes,
// and returns how many bytes it took. Only characters outside the blocks known to stay go to
// GLib, which keeps the simple Unicode mapping exact.
inline size_t putLower(char *o, const char *p, const char *end, Decoded d) {
    uint32_t lower = d.rune;
    if (d.rune != kInvalid && (d.rune >= 0x10000 || !blockStays(d.rune))) lower = g_unichar_tolower(d.rune);
    if (lower != d.rune) return static_cast<size_t>(g_unichar_to_utf8(lower, o));
    if (end - p >= 4) {
        std::memcpy(o, p, 4); // within the room of six
    } else {
        for (size_t k = 0; k < d.len; ++k)
            o[k] = p[k];
    }
    return d.len;
}

} // namespace

void appendLower(std::string &out, std::string_view text) {
    // Written through a raw pointer into room made beforehand: this runs over every byte of
    // the catalogue at each load. The room is always at least the bytes still to read, plus
    // some slack: ASCII keeps its length, and before each non-ASCII character, which lowering
    // may lengthen (U+023A has two bytes, its lower case three), the slack is checked again.
    // Runs of ASCII that stays as it is are found and stored eight bytes at a time.
    size_t used = out.size();
    out.resize(used + text.size() + 8);
    char *o = out.data();
    const char *p = text.data();
    const char *end = p + text.size();
    while (p < end) {
        const auto b = static_cast<unsigned char>(*p);
        if (b < 0x80) {
            // room: at least the eight bytes still to read
            if (const size_t run = keptAsciiRun(p, end, o + used)) {
                used += run;
                p += run;
            } else {
                o[used++] = static_cast<char>((b >= 'A' && b <= 'Z') ? b + 32 : b);
                ++p;
            }
            continue;
        }
        if (used + 6 + static_cast<size_t>(end - p) > out.size()) {
            out.resize(out.size() + static_cast<size_t>(end - p) + 16);
            o = out.data();
        }
        const Decoded d = decodeAt(p, end);
        used += putLower(o + used, p, end, d);
        p += d.len;
    }
    out.resize(used);
}

std::string lowerText(std::string_view text) {
    std::string out;
    appendLower(out, text);
    return out;
}
