// The colour text parser: a text parses exactly when, blanks and one "#" removed, six
// hexadecimal digits remain, to their value; the normal form of a parsed colour parses back.
#include "oracle.h"
#include "theme/palette.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

const char *const fuzz::kOracle = "hex";

namespace {

using fuzz::require;

int digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::string_view text = fuzz::text(data, size);
    Result<Colour> r = parseHex(text);
    if (r.err) {
        require(r.value == 0, "a failed parse gave a colour");
        require(r.err.text().find("is not #rrggbb") != std::string::npos, "an unexpected complaint");
    } else {
        require(r.value <= 0xffffff, "a colour beyond 24 bits");
        const std::string normal = hex(r.value);
        require(normal.size() == 7 && normal[0] == '#', "the normal form is not #rrggbb");
        Result<Colour> back = parseHex(normal);
        require(!back.err && back.value == r.value, "the normal form does not parse back");
    }
    // Plain ASCII texts, where blanks are only ASCII blanks, against a scan written out here.
    bool ascii = true;
    for (char c : text)
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (!ascii) return 0;
    size_t b = 0, e = text.size();
    while (b < e && std::isspace(static_cast<unsigned char>(text[b])))
        ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1])))
        --e;
    std::string_view core = text.substr(b, e - b);
    if (!core.empty() && core[0] == '#') core.remove_prefix(1);
    bool ok = core.size() == 6;
    Colour want = 0;
    for (char c : core) {
        const int d = digit(c);
        ok = ok && d >= 0;
        want = want << 4 | static_cast<Colour>(d < 0 ? 0 : d);
    }
    require(ok == !r.err, "accepted where the scan rejects, or the other way round");
    if (ok) require(r.value == want, "a value other than the digits say");
    return 0;
}
