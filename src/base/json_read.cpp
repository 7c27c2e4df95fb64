/*
 * Takes JSON text through two stages: a byte scan that knows only quotes, backslashes and brackets
 * bounds the nesting, then simdjson parses what passed and the decoders turn its elements into
 * strings, flags and lists. Decoded text is copied out, because the elements point into the
 * JsonDoc that parsed them. Failures come back as Error values, and a decoder that fails has not
 * touched its output.
 */
#include "base/json_read.h"

#include <glib.h>

#include <algorithm>

using simdjson::dom::element;
using simdjson::dom::element_type;

namespace {

// Steps over the byte c of a JSON text, keeping whether it is inside a string; true when c is
// outside one and no quote.
bool outsideString(char c, bool &inString, bool &escaped) {
    // Bytes must come in order, each once, with both flags starting false. The bytes of a
    // multi-byte UTF-8 character are all 0x80 or above, so none passes for a quote or a bracket.
    if (inString) {
        if (escaped)
            escaped = false;
        else if (c == '\\')
            escaped = true;
        else if (c == '"')
            inString = false;
        return false;
    }
    if (c == '"') inString = true;
    return !inString;
}

} // namespace

std::string jsonPlace(std::string_view bytes, size_t at) {
    // The byte at the offset itself is left out. For "{\n  [" and offset 4 the last newline is at
    // 1, so the line starts at 2 and the result is "2:3".
    const std::string_view before = bytes.substr(0, at);
    const size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    const auto line = std::count(before.begin(), before.end(), '\n') + 1;
    return std::to_string(line) + ":" + std::to_string(at - lineStart + 1);
}

Error jsonDepthError(std::string_view bytes, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (!outsideString(c, inString, escaped)) continue;
        if (c == '[' || c == '{') {
            if (++depth > limit)
                return Error(jsonPlace(bytes, i) + ": nested deeper than " + std::to_string(limit) +
                             " levels");
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Without the test for depth > 0 a stray closer would push the count below zero and
            // let later brackets nest past limit. Whether the kinds of bracket pair up is left to
            // the parser.
            --depth;
        }
    }
    return {};
}

size_t jsonGlibDeparture(std::string_view bytes) {
    bool inString = false, escaped = false;
    for (size_t i = 0; i < bytes.size(); ++i)
        if (outsideString(bytes[i], inString, escaped) && (bytes[i] == '\'' || bytes[i] == '/')) return i;
    return std::string_view::npos;
}

Error JsonDoc::parse(std::string_view bytes) {
    if (Error deep = jsonDepthError(bytes)) return Error("json: " + deep.text());
    // The bytes are copied into the parser's padded buffer, so any view will do.
    auto res = parser_.parse(bytes.data(), bytes.size(), true);
    if (res.error()) {
        std::string why = simdjson::error_message(res.error());
        // Lower-cases the first letter to read on from "json: ", but only when a lower-case one
        // follows, so a word such as "UTF-8" keeps its capitals.
        if (why.size() > 1 && why[0] >= 'A' && why[0] <= 'Z' && why[1] >= 'a' && why[1] <= 'z')
            why[0] = static_cast<char>(why[0] + 32);
        return Error("json: " + why);
    }
    // Set only on success, so root() must not be used after an error. Elements of an earlier parse
    // are invalid by now too, as the parser reuses its buffers.
    root_ = res.value_unsafe();
    return {};
}

const char *jsonKind(element v) {
    switch (v.type()) {
    case element_type::ARRAY:
        return "array";
    case element_type::OBJECT:
        return "object";
    case element_type::STRING:
        return "string";
    case element_type::BOOL:
        return "bool";
    case element_type::NULL_VALUE:
        return "null";
    default:
        return "number";
    }
}

namespace {

// Upper-case of the lower-case: the fold that makes K (Kelvin) and k, or ſ and s, equal.
gunichar foldRune(gunichar c) {
    if (c < 0x80) return (c >= 'a' && c <= 'z') ? c - 32 : c;
    // Both steps are needed: the Kelvin sign is already upper-case and reaches K only by way of k,
    // while the long s is already lower-case and meets s only at S.
    return g_unichar_toupper(g_unichar_tolower(c));
}

} // namespace

// Walks both texts one code point at a time. Byte lengths are not compared first, because equal
// names can differ in them: the Kelvin sign takes three bytes, k one.
bool jsonFoldEqual(std::string_view name, std::string_view key) {
    const char *p = name.data(), *end = name.data() + name.size();
    const char *q = key.data(), *qend = key.data() + key.size();
    while (p < end && q < qend) {
        gunichar a, b;
        if (static_cast<unsigned char>(*p) < 0x80) {
            a = static_cast<unsigned char>(*p++);
        } else {
            a = g_utf8_get_char_validated(p, end - p);
            // Malformed or cut-off UTF-8 equals nothing here, not even the same bytes;
            // jsonMemberKey finds identical names before it folds.
            if (a == static_cast<gunichar>(-1) || a == static_cast<gunichar>(-2)) return false;
            p = g_utf8_next_char(p);
        }
        if (static_cast<unsigned char>(*q) < 0x80) {
            b = static_cast<unsigned char>(*q++);
        } else {
            b = g_utf8_get_char_validated(q, qend - q);
            if (b == static_cast<gunichar>(-1) || b == static_cast<gunichar>(-2)) return false;
            q = g_utf8_next_char(q);
        }
        if (a != b && foldRune(a) != foldRune(b)) return false;
    }
    return p == end && q == qend;
}

int jsonMemberKey(std::string_view name, std::initializer_list<std::string_view> keys) {
    return jsonMemberKey(name, std::span<const std::string_view>(keys.begin(), keys.size()));
}

// The exact pass covers all keys before any folding, so with keys "Name" and "name" a member
// "name" gives 1, where a single pass would stop at 0.
int jsonMemberKey(std::string_view name, std::span<const std::string_view> keys) {
    int i = 0;
    for (std::string_view k : keys) {
        if (k == name) return i;
        ++i;
    }
    i = 0;
    for (std::string_view k : keys) {
        if (jsonFoldEqual(name, k)) return i;
        ++i;
    }
    return -1;
}

Error jsonTypeError(element v, std::string_view where, std::string_view want) {
    std::string text = "json: cannot unmarshal ";
    text += jsonKind(v);
    text += " into ";
    text += where;
    if (!want.empty()) {
        text += " of type ";
        text += want;
    }
    return Error(std::move(text));
}

Error jsonGetString(element v, std::string &out, std::string_view where) {
    std::string_view s;
    if (!v.get(s)) {
        out.assign(s);
        return {};
    }
    if (v.is_null()) return {};
    return jsonTypeError(v, where, "string");
}

Error jsonGetBool(element v, bool &out, std::string_view where) {
    bool b = false;
    if (!v.get(b)) {
        out = b;
        return {};
    }
    if (v.is_null()) return {};
    return jsonTypeError(v, where, "bool");
}

Error jsonGetStringList(element v, std::vector<std::string> &out, std::string_view where) {
    if (v.is_null()) {
        out.clear();
        return {};
    }
    simdjson::dom::array arr;
    if (v.get(arr)) return jsonTypeError(v, where, "[]string");
    // Gathered apart from out, so a wrong element costs the caller nothing: ["a", 3, true] reports
    // the number and leaves the old list in place.
    std::vector<std::string> items;
    items.reserve(arr.size());
    Error first;
    for (element item : arr) {
        std::string_view s;
        if (!item.get(s)) {
            items.emplace_back(s);
        } else {
            // A null element is an empty string; the classic decoder also keeps going after a
            // wrong element and reports the first one.
            items.emplace_back();
            if (!item.is_null() && !first) first = jsonTypeError(item, where, "string");
        }
    }
    if (first) return first;
    out = std::move(items);
    return {};
}

Result<std::vector<std::string>> jsonReadStringArray(std::string_view bytes) {
    JsonDoc doc;
    if (Error e = doc.parse(bytes)) return fail(std::move(e));
    Result<std::vector<std::string>> r;
    if (Error e = jsonGetStringList(doc.root(), r.value, "value")) return fail(std::move(e));
    return r;
}
