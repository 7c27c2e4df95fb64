#include "settings/settings.h"

#include "base/files.h"
#include "base/json_read.h"
#include "base/json_write.h"
#include "data/catalogue.h"
#include "theme/palette.h"

std::string settingsPath() {
    Result<std::string> dir = configDir();
    if (dir.err) return "";
    return joinPath(dir.value, "settings.json");
}

// Members of the wrong type keep their defaults while the others still apply; a text that
// is not JSON at all changes nothing, since the parser checks all of it first.
Result<Settings> decodeSettings(std::string_view bytes) {
    JsonDoc doc;
    if (Error e = doc.parse(bytes)) return fail(e);
    Result<Settings> r;
    Settings &s = r.value;
    simdjson::dom::object obj;
    if (doc.root().is_null()) return r; // says nothing, so there is nothing to lose either
    if (doc.root().get(obj)) return fail(jsonTypeError(doc.root(), "Settings", ""));
    for (auto field : obj) {
        switch (jsonMemberKey(
            field.key, {"accent", "paste_after_pick", "always_on_top", "show_tags", "remember_recent"})) {
        case 0:
            (void)jsonGetString(field.value, s.Accent, "Settings.accent");
            break;
        case 1:
            (void)jsonGetBool(field.value, s.PasteAfterPick, "Settings.paste_after_pick");
            break;
        case 2:
            (void)jsonGetBool(field.value, s.AlwaysOnTop, "Settings.always_on_top");
            break;
        case 3:
            (void)jsonGetBool(field.value, s.ShowTags, "Settings.show_tags");
            break;
        case 4:
            (void)jsonGetBool(field.value, s.RememberRecent, "Settings.remember_recent");
            break;
        default:
            break;
        }
    }
    // Kept as written when it parses; every consumer runs it through parseHex again.
    if (parseHex(s.Accent).err) s.Accent = Settings{}.Accent;
    return r;
}

Result<Settings> readSettings(const std::string &path) {
    return readOptionalFile<Settings>(path, kSettingsLimit, decodeSettings);
}

Settings loadSettings(const std::string &path) {
    return readSettings(path).value;
}

Error saveSettings(const std::string &path, const std::string &accent, bool pasteAfterPick, bool alwaysOnTop,
                   bool showTags, bool rememberRecent) {
    std::string data = settingsJson(accent, pasteAfterPick, alwaysOnTop, showTags, rememberRecent);
    if (Error e = makeDirs(dirName(path), 0755)) return e;
    return writeFileAtomic(path, data, 0644);
}
