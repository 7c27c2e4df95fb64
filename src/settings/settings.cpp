#include "settings/settings.h"

#include "base/files.h"
#include "base/json_read.h"
#include "base/json_write.h"
#include "data/catalogue.h"
#include "theme/palette.h"

#include <array>

std::string settingsPath() {
    Result<std::string> dir = configDir();
    if (dir.err) return "";
    return joinPath(dir.value, "settings.json");
}

namespace {

constexpr std::array<std::string_view, kSettingCount> settingKeys() {
    std::array<std::string_view, kSettingCount> keys{};
    for (int i = 0; i < kSettingCount; i++)
        keys[i] = kSettingFields[i].key;
    return keys;
}
constexpr std::array<std::string_view, kSettingCount> kSettingKeys = settingKeys();

std::string memberPath(std::string_view key) {
    return "Settings." + std::string(key);
}

} // namespace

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
        const int id = jsonMemberKey(field.key, kSettingKeys);
        if (id < 0) continue;
        const std::string where = memberPath(kSettingFields[id].key);
        if (id == setting_accent)
            (void)jsonGetString(field.value, s.Accent, where);
        else
            (void)jsonGetBool(field.value, s.*kSwitchMembers[id - kFirstSwitch], where);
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

std::string settingsJson(const Settings &settings) {
    std::string out = "{\n  \"";
    out += kSettingFields[setting_accent].key;
    out += "\": ";
    out += jsonQuote(settings.Accent);
    for (int j = 0; j < kSwitchCount; j++) {
        out += ",\n  \"";
        out += switchField(j).key;
        out += "\": ";
        out += settings.*kSwitchMembers[j] ? "true" : "false";
    }
    out += "\n}\n";
    return out;
}

Error saveSettings(const std::string &path, const Settings &settings) {
    std::string data = settingsJson(settings);
    if (Error e = makeDirs(dirName(path), 0755)) return e;
    return writeFileAtomic(path, data, 0644);
}
