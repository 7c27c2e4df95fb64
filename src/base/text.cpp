/*
 * Classifies, splits, trims and quotes text one decoded character at a time. An invalid byte comes
 * back from decode as kInvalid with length 1, so the loops still advance, and it counts as part of
 * a word rather than as space. splitFields and trimSpace return views into the caller's text,
 * which must outlive them, while quoteGo builds a new string.
 */
#include "base/text.h"

#include "base/unicode_tables.h"
#include "base/utf8.h"

using utf8::decode;
using utf8::Decoded;
using utf8::kInvalid;

namespace {

// Writes exactly that many digits, the highest first: 10 in two digits gives "0a".
void appendHex(std::string &out, unsigned long v, int digits) {
    static const char hexdig[] = "0123456789abcdef";
    for (int s = (digits - 1) * 4; s >= 0; s -= 4)
        out += hexdig[(v >> s) & 0xf];
}

} // namespace

// The space is named apart because its category, space separator, counts as unprintable in the
// table.
bool isPrintableRune(unsigned int rune) {
    return rune == ' ' || !unicodeUnprintable(rune);
}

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
        // The cases above hold the whole ASCII set, so the table is asked only about higher
        // characters.
        if (rune < 0x80) return false;
        if (rune >= 0x2000 && rune <= 0x200a) return true;
        return unicodeGlibSpace(rune);
    }
}

std::vector<std::string_view> splitFields(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0, start = 0;
    bool inWord = false;
    while (i < text.size()) {
        Decoded d = decode(text.data() + i, text.size() - i);
        // kInvalid is ruled out first, so that it never reaches the table lookup as if it were a
        // character.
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
    // A word that runs to the end of the text has no space after it to close it.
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
    // For " a b " begin is 1 and end is 4, which gives "a b". Text of nothing but space leaves
    // both at its size, so the view is empty.
    return text.substr(begin, end - begin);
}

std::string quoteGo(std::string_view text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    for (size_t i = 0; i < text.size();) {
        Decoded d = decode(text.data() + i, text.size() - i);
        // Escapes one byte and resumes at the next, so a cut-off sequence E2 82 becomes \xe2\x82.
        if (d.rune == kInvalid) {
            out += "\\x";
            appendHex(out, static_cast<unsigned char>(text[i]), 2);
            i += 1;
            continue;
        }
        const uint32_t c = d.rune;
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (isPrintableRune(c)) {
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
