/*
 * Builds JSON text by appending to a string, with no tree behind it. jsonQuote makes one pass,
 * taking ASCII byte by byte and the rest a code point at a time, so its output is valid UTF-8
 * whatever the input; jsonStringArray relies on it for each item.
 */
#include "base/json_write.h"

#include <charconv>
#include <cmath>
#include <glib.h>

std::string jsonQuote(std::string_view s) {
    static const char hexdig[] = "0123456789abcdef";
    std::string out;
    out.reserve(s.size() + 2);
    out += '"';
    size_t i = 0;
    while (i < s.size()) {
        auto b = static_cast<unsigned char>(s[i]);
        if (b < 0x80) {
            switch (b) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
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
            default:
                if (b < 0x20 || b == '<' || b == '>' || b == '&') {
                    out += "\\u00";
                    out += hexdig[b >> 4];
                    out += hexdig[b & 0xf];
                } else {
                    out += static_cast<char>(b);
                }
            }
            ++i;
            continue;
        }
        gunichar c = g_utf8_get_char_validated(s.data() + i, static_cast<gssize>(s.size() - i));
        if (c == static_cast<gunichar>(-1) || c == static_cast<gunichar>(-2)) {
            out += "\\ufffd";
            ++i;
            continue;
        }
        size_t len = static_cast<size_t>(g_utf8_skip[b]);
        if (c == 0x2028)
            out += "\\u2028";
        else if (c == 0x2029)
            out += "\\u2029";
        else
            out.append(s.data() + i, len);
        i += len;
    }
    out += '"';
    return out;
}

std::string jsonNumber(double v) {
    if (!std::isfinite(v)) return "null";
    char buf[64];
    double a = std::fabs(v);
    // Zero is kept out of the exponent form, which its size would otherwise choose. The upper
    // bound holds fixed notation to 21 digits before the point, well within buf.
    bool exp = a != 0 && (a < 1e-6 || a >= 1e21);
    auto res = std::to_chars(buf, buf + sizeof buf, v,
                             exp ? std::chars_format::scientific : std::chars_format::fixed);
    std::string out(buf, res.ptr);
    if (exp) {
        // Small numbers drop the padding zero of a two-digit exponent: 1e-07 -> 1e-7.
        size_t e = out.find('e');
        // The four characters counted are those of "e-07"; 1e-10 has no zero to drop, and 1e+21
        // fails the test for a minus.
        if (e != std::string::npos && out.size() - e == 4 && out[e + 1] == '-' && out[e + 2] == '0')
            out.erase(e + 2, 1);
    }
    return out;
}

std::string jsonStringArray(const std::vector<std::string> &items) {
    std::string out = "[";
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += ',';
        out += jsonQuote(items[i]);
    }
    out += ']';
    return out;
}
