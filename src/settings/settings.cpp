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
        else if (id == setting_language)
            (void)jsonGetString(field.value, s.Language, where);
        else
            (void)jsonGetBool(field.value, s.*kSwitchMembers[id - kFirstSwitch], where);
    }
    // Kept as written when it parses; every consumer runs it through parseHex again.
    if (parseHex(s.Accent).err) s.Accent = Settings{}.Accent;
    // A language this build does not know (a newer one's, a typing mistake) is the automatic one.
    s.Language = kLanguageCodes[languageChoice(s.Language)];
    return r;
}

int languageChoice(std::string_view code) {
    for (int i = 0; i < kLanguageChoices; i++)
        if (code == kLanguageCodes[i]) return i;
    return 0;
}

int switchValue(const Settings &s, int j) {
    if (!kSwitchMembers[j]) return languageChoice(s.Language);
    return s.*kSwitchMembers[j] ? 1 : 0;
}

void setSwitchValue(Settings &s, int j, int value) {
    if (!kSwitchMembers[j])
        s.Language = kLanguageCodes[value >= 0 && value < kLanguageChoices ? value : 0];
    else
        s.*kSwitchMembers[j] = value != 0;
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
        if (!kSwitchMembers[j])
            out += jsonQuote(settings.Language);
        else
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
