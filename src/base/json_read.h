// Lenient JSON decoding on simdjson, in the manner of the classic encoding/json rules:
// member names match their keys regardless of letter case (an exact match preferred),
// members with other names are ignored, a missing member or null keeps what was there,
// and a value of the wrong type is an error that names the member.
#pragma once

#include "base/error.h"

#include <simdjson.h>

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// How deep arrays and objects may nest in any file this program reads: the deepest it writes
// is three, and json-glib (which words the catalogue's syntax errors) recurses once per level,
// so a file of a hundred thousand brackets would end the process on its stack.
inline constexpr int kJsonMaxDepth = 64;

// "L:C: nested deeper than 64 levels" at the first bracket beyond limit (counted outside
// strings, lines and columns from 1, columns in bytes), or no error. A loop over the bytes, cheap
// beside any parse, so that it can go before every parser that recurses.
Error jsonDepthError(std::string_view bytes, int limit = kJsonMaxDepth);

// "L:C" of the byte at offset at, as jsonDepthError places its fault: lines and columns from 1,
// columns in bytes.
std::string jsonPlace(std::string_view bytes, size_t at);

// The offset of the first single quote or slash outside a JSON string; npos when there is none.
// Neither is JSON there, but json-glib takes them for a string or a comment of its own, and may
// then see brackets where a reading of JSON (jsonDepthError's) sees text, or the other way round.
size_t jsonGlibDeparture(std::string_view bytes);

// One parsed JSON text. The elements handed out live as long as this object and must not
// outlive it; the whole text is checked before any element is seen.
class JsonDoc {
  public:
    // Refuses nesting beyond kJsonMaxDepth before simdjson sees the text.
    Error parse(std::string_view bytes);
    simdjson::dom::element root() const { return root_; }

  private:
    simdjson::dom::parser parser_;
    simdjson::dom::element root_;
};

// "string", "number", "bool", "array", "object" or "null", as error texts name them.
const char *jsonKind(simdjson::dom::element v);

// True when name and key are equal after case folding (ASCII case, and characters such as
// the Kelvin sign or the long s that fold to a key's ASCII letter).
bool jsonFoldEqual(std::string_view name, std::string_view key);

// The position in keys of the key a member called name sets: an exact match wins, else the
// first case-folded match; -1 when the member belongs to no key.
int jsonMemberKey(std::string_view name, std::span<const std::string_view> keys);
int jsonMemberKey(std::string_view name, std::initializer_list<std::string_view> keys);

// The error for a value of the wrong kind: "json: cannot unmarshal number into Entry.t of type string".
Error jsonTypeError(simdjson::dom::element v, std::string_view where, std::string_view want);

// Field decoders. null leaves a string or a flag alone and empties a list; any other kind
// of value than the one wanted is an error and leaves out unchanged.
Error jsonGetString(simdjson::dom::element v, std::string &out, std::string_view where);
Error jsonGetBool(simdjson::dom::element v, bool &out, std::string_view where);
Error jsonGetStringList(simdjson::dom::element v, std::vector<std::string> &out, std::string_view where);

// A whole text that must be an array of strings (null counts as an empty array; a null
// element as an empty string).
Result<std::vector<std::string>> jsonReadStringArray(std::string_view bytes);
