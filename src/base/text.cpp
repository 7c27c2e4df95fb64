#include "base/text.h"

#include <glib.h>

#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// Decodes one character at p (n bytes left). Returns the character and its length,
// or (unsigned)-1 with length 1 for a byte that does not start valid UTF-8.
struct Decoded {
    gunichar rune;
    size_t len;
};

inline Decoded decode(const char *p, size_t n) {
    constexpr Decoded bad{static_cast<gunichar>(-1), 1};
    auto b = static_cast<unsigned char>(p[0]);
    if (b < 0x80) return {b, 1};
    size_t len;
    gunichar c, min;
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

constexpr gunichar kInvalid = static_cast<gunichar>(-1);

// Letters, marks, numbers, punctuation, symbols and the ASCII space: what %q leaves as is.
bool printable(gunichar c) {
    if (c == ' ') return true;
    switch (g_unichar_type(c)) {
    case G_UNICODE_CONTROL:
    case G_UNICODE_FORMAT:
    case G_UNICODE_UNASSIGNED:
    case G_UNICODE_PRIVATE_USE:
    case G_UNICODE_SURROGATE:
    case G_UNICODE_SPACE_SEPARATOR:
    case G_UNICODE_LINE_SEPARATOR:
    case G_UNICODE_PARAGRAPH_SEPARATOR:
        return false;
    default:
        return true;
    }
}

void appendHex(std::string &out, unsigned long v, int digits) {
    static const char hexdig[] = "0123456789abcdef";
    for (int s = (digits - 1) * 4; s >= 0; s -= 4)
        out += hexdig[(v >> s) & 0xf];
}

} // namespace

bool isSpaceRune(unsigned int rune) {
    switch (rune) {
    case '\t':
    case '\n':
    case '\v':
    case '\f':
    case '\r':
    case ' ':
    case 0x85:
    case 0xa0:
    case 0x1680:
    case 0x2028:
    case 0x2029:
    case 0x202f:
    case 0x205f:
    case 0x3000:
        return true;
    default:
        if (rune < 0x80) return false;
        if (rune >= 0x2000 && rune <= 0x200a) return true;
        return g_unichar_isspace(rune);
    }
}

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

inline bool blockStays(gunichar c) {
    std::atomic<unsigned char> &slot = blockState[c >> 6];
    unsigned char v = slot.load(std::memory_order_relaxed);
    if (v == 0) {
        v = 1;
        const gunichar first = c & ~gunichar{63};
        for (gunichar k = first; k < first + 64; ++k)
            if (g_unichar_tolower(k) != k) {
                v = 2;
                break;
            }
        slot.store(v, std::memory_order_relaxed);
    }
    return v == 1;
}

} // namespace

void appendLower(std::string &out, std::string_view text) {
    // Written through a raw pointer into room made beforehand: this runs over every byte of
    // the catalogue at each load. The room is always at least the bytes still to read, plus
    // some slack: ASCII keeps its length, and before each non-ASCII character, which lowering
    // may lengthen (U+023A has two bytes, its lower case three), the slack is checked again.
    // Runs of ASCII that stays as it is are found eight bytes at a time and stored eight at a
    // time (the bytes past the run are overwritten later); only non-ASCII characters go to
    // GLib, which keeps the simple Unicode mapping exact.
    size_t used = out.size();
    out.resize(used + text.size() + 8);
    char *o = out.data();
    const char *p = text.data();
    const char *end = p + text.size();
    while (p < end) {
        auto b = static_cast<unsigned char>(*p);
        if (b < 0x80) {
            if constexpr (std::endian::native == std::endian::little) {
                if (end - p >= 8) {
                    uint64_t x;
                    std::memcpy(&x, p, 8);
                    uint64_t hit = bytesToLower(x);
                    size_t run = hit ? static_cast<size_t>(std::countr_zero(hit)) / 8 : 8;
                    if (run) {
                        std::memcpy(o + used, &x, 8); // room: at least the 8 bytes still to read
                        used += run;
                        p += run;
                        continue;
                    }
                }
            }
            o[used++] = static_cast<char>((b >= 'A' && b <= 'Z') ? b + 32 : b);
            ++p;
            continue;
        }
        if (used + 6 + static_cast<size_t>(end - p) > out.size()) {
            out.resize(out.size() + static_cast<size_t>(end - p) + 16);
            o = out.data();
        }
        Decoded d{kInvalid, 0};
        if (b >= 0xe0 && b <= 0xef && end - p >= 3) {
            // The usual case in faces, three bytes for U+0800..U+FFFF, decoded here: not
            // overlong (E0 80..9F) and not a surrogate (ED A0..BF).
            const auto c1 = static_cast<unsigned char>(p[1]), c2 = static_cast<unsigned char>(p[2]);
            if ((c1 & 0xc0) == 0x80 && (c2 & 0xc0) == 0x80 && (b != 0xe0 || c1 >= 0xa0) &&
                (b != 0xed || c1 < 0xa0))
                d = {(gunichar{b} & 0x0f) << 12 | (gunichar{c1} & 0x3f) << 6 | (gunichar{c2} & 0x3f), 3};
        }
        if (d.len == 0) d = decode(p, static_cast<size_t>(end - p));
        gunichar lower = d.rune;
        if (d.rune != kInvalid && (d.rune >= 0x10000 || !blockStays(d.rune)))
            lower = g_unichar_tolower(d.rune);
        if (lower == d.rune) {
            if (end - p >= 4) {
                std::memcpy(o + used, p, 4); // within the slack of six just made sure of
                used += d.len;
            } else {
                for (size_t k = 0; k < d.len; ++k)
                    o[used++] = p[k];
            }
        } else {
            used += static_cast<size_t>(g_unichar_to_utf8(lower, o + used));
        }
        p += d.len;
    }
    out.resize(used);
}

std::string lowerText(std::string_view text) {
    std::string out;
    appendLower(out, text);
    return out;
}

std::vector<std::string_view> splitFields(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0, start = 0;
    bool inWord = false;
    while (i < text.size()) {
        Decoded d = decode(text.data() + i, text.size() - i);
        bool space = d.rune != kInvalid && isSpaceRune(d.rune);
        if (space && inWord) {
            words.push_back(text.substr(start, i - start));
            inWord = false;
        } else if (!space && !inWord) {
            start = i;
            inWord = true;
        }
        i += d.len;
    }
    if (inWord) words.push_back(text.substr(start));
    return words;
}

std::string_view trimSpace(std::string_view text) {
    size_t begin = 0;
    while (begin < text.size()) {
        Decoded d = decode(text.data() + begin, text.size() - begin);
        if (d.rune == kInvalid || !isSpaceRune(d.rune)) break;
        begin += d.len;
    }
    // Walk forward remembering where the last non-space character ended: UTF-8 cannot be
    // decoded backwards safely when it may hold invalid bytes.
    size_t end = begin;
    for (size_t i = begin; i < text.size();) {
        Decoded d = decode(text.data() + i, text.size() - i);
        i += d.len;
        if (d.rune == kInvalid || !isSpaceRune(d.rune)) end = i;
    }
    return text.substr(begin, end - begin);
}

std::string quoteGo(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (size_t i = 0; i < text.size();) {
        Decoded d = decode(text.data() + i, text.size() - i);
        if (d.rune == kInvalid) {
            out += "\\x";
            appendHex(out, static_cast<unsigned char>(text[i]), 2);
            i += 1;
            continue;
        }
        gunichar c = d.rune;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (printable(c)) {
            out.append(text.data() + i, d.len);
        } else {
            switch (c) {
            case '\a':
                out += "\\a";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\v':
                out += "\\v";
                break;
            default:
                if (c < ' ' || c == 0x7f) {
                    out += "\\x";
                    appendHex(out, c, 2);
                } else if (c < 0x10000) {
                    out += "\\u";
                    appendHex(out, c, 4);
                } else {
                    out += "\\U";
                    appendHex(out, c, 8);
                }
            }
        }
        i += d.len;
    }
    out += '"';
    return out;
}
