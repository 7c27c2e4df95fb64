#include "base/text.h"

#include <glib.h>

namespace {

// Decodes one character at p (n bytes left). Returns the character and its length,
// or (unsigned)-1 with length 1 for a byte that does not start valid UTF-8.
struct Decoded {
    gunichar rune;
    size_t len;
};

Decoded decode(const char *p, size_t n) {
    auto b = static_cast<unsigned char>(*p);
    if (b < 0x80) return {b, 1};
    gunichar c = g_utf8_get_char_validated(p, static_cast<gssize>(n));
    if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) return {static_cast<gunichar>(-1), 1};
    return {c, static_cast<size_t>(g_utf8_skip[b])};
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
    for (int s = (digits - 1) * 4; s >= 0; s -= 4) out += hexdig[(v >> s) & 0xf];
}

} // namespace

bool isSpaceRune(unsigned int rune) {
    switch (rune) {
    case '\t': case '\n': case '\v': case '\f': case '\r': case ' ':
    case 0x85: case 0xa0: case 0x1680: case 0x2028: case 0x2029: case 0x202f: case 0x205f: case 0x3000:
        return true;
    default:
        if (rune < 0x80) return false;
        if (rune >= 0x2000 && rune <= 0x200a) return true;
        return g_unichar_isspace(rune);
    }
}

std::string lowerText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const char *p = text.data();
    size_t n = text.size();
    while (n > 0) {
        auto b = static_cast<unsigned char>(*p);
        if (b < 0x80) {
            out += (b >= 'A' && b <= 'Z') ? static_cast<char>(b + 32) : static_cast<char>(b);
            ++p, --n;
            continue;
        }
        Decoded d = decode(p, n);
        if (d.rune == kInvalid) {
            out += *p;
        } else {
            gunichar lower = g_unichar_tolower(d.rune);
            if (lower == d.rune) {
                out.append(p, d.len);
            } else {
                char buf[6];
                out.append(buf, static_cast<size_t>(g_unichar_to_utf8(lower, buf)));
            }
        }
        p += d.len, n -= d.len;
    }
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
            case '\a': out += "\\a"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\v': out += "\\v"; break;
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
