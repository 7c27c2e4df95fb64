// The settings reader: any bytes give settings with a valid accent (or an error and the
// defaults), and the settings written out and read back are the same settings.
#include "base/json_write.h"
#include "oracle.h"
#include "settings/settings.h"
#include "theme/palette.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

const char *const fuzz::kOracle = "settings";

namespace {

using fuzz::require;

bool same(const Settings &a, const Settings &b) {
    return a.Accent == b.Accent && a.PasteAfterPick == b.PasteAfterPick && a.AlwaysOnTop == b.AlwaysOnTop &&
           a.ShowTags == b.ShowTags && a.RememberRecent == b.RememberRecent;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Result<Settings> r = decodeSettings(fuzz::text(data, size));
    if (r.err) {
        require(same(r.value, Settings{}), "a failed decode changed the defaults");
        return 0;
    }
    const Settings &s = r.value;
    require(!parseHex(s.Accent).err, "the accent is not a colour");
    // A save stores the parsed colour in its normal form.
    const std::string accent = hex(parseHex(s.Accent).value);
    Settings saved = s;
    saved.Accent = accent;
    const std::string written = settingsJson(saved);
    Result<Settings> again = decodeSettings(written);
    require(!again.err, "the written settings do not read");
    Settings want = s;
    want.Accent = accent;
    require(same(again.value, want), "write then read changed the settings");
    return 0;
}
