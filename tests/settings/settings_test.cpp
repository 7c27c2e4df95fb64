/*
 * Checks where the settings file lives, how it is read and what is written back. Two readers are
 * compared: loadSettings returns usable settings whatever the file holds, while readSettings
 * returns the same kind of value together with an error when the file itself cannot be used. Files
 * are written into a temporary directory, either as raw text to try odd input or through
 * saveSettings for the round trips. The exact text is pinned once, on settingsJson, and the save
 * test compares the file with that. Another test covers the numbered values behind the switch and
 * language rows.
 */
#include "settings/settings.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// The fields the shared cases vary. Remembering recent faces and the language have tests of their
// own, so expectSettings does not look at them.
struct Want {
    std::string accent;
    bool paste, top, tags;
};

// The label tells which case failed, since the loops below all report from these same lines.
void expectSettings(const Settings &s, const Want &w, const std::string &label) {
    EXPECT_EQ(s.Accent, w.accent) << label;
    EXPECT_EQ(s.PasteAfterPick, w.paste) << label;
    EXPECT_EQ(s.AlwaysOnTop, w.top) << label;
    EXPECT_EQ(s.ShowTags, w.tags) << label;
}

TEST(SettingsPath, LivesInTheConfigDirectory) {
    {
        EnvGuard x("XDG_CONFIG_HOME", std::nullopt);
        EnvGuard h("HOME", "/home/u");
        EXPECT_EQ(settingsPath(), "/home/u/.config/zelvorn-picker/settings.json");
    }
    // With neither variable usable the path is empty, not one relative to the working directory.
    // loadSettings answers an empty path with the defaults, and saveSettings with an error.
    EnvGuard x("XDG_CONFIG_HOME", std::nullopt);
    EnvGuard h("HOME", "");
    EXPECT_EQ(settingsPath(), "");
}

// Each member is judged alone: one with the wrong type or an unusable accent keeps its default
// while the others apply. Keys match in any letter case, and the last of two equal keys wins. An
// accent may lack the # or have spaces around it and is kept that way. A syntax error discards
// everything, even members that came before it.
TEST(LoadSettings, ReadsLenientlyOnTopOfTheDefaults) {
    struct Case {
        std::string content;
        Want want;
    };
    const Want defaults{"#ff6fae", true, true, true};
    const Case cases[] = {
        {R"({"accent":"#3fa9f5","paste_after_pick":false,"always_on_top":true,"show_tags":false})",
         {"#3fa9f5", false, true, false}},
        {R"({"accent":"nope"})", defaults},
        {R"({"accent":"nope","show_tags":false})", {"#ff6fae", true, true, false}},
        {R"({"accent":"FF6FAE"})", {"FF6FAE", true, true, true}}, // kept as written
        {R"({"accent":" #3FA9F5 "})", {" #3FA9F5 ", true, true, true}},
        {R"({"paste_after_pick":"yes","always_on_top":false})", {"#ff6fae", true, false, true}},
        {R"({"accent":7,"show_tags":false})", {"#ff6fae", true, true, false}},
        {R"({"accent":["#3fa9f5"],"always_on_top":0})", defaults},
        {R"({"Accent":"#3fa9f5","SHOW_TAGS":false,"Paste_After_Pick":false})",
         {"#3fa9f5", false, true, false}},
        {R"({"accent":null,"paste_after_pick":null})", defaults},
        {R"({"accent":"#000000","other":[1,{"x":2}],"accent2":"#111111"})", {"#000000", true, true, true}},
        {R"({"accent":"#3fa9f5","accent":"#000000"})", {"#000000", true, true, true}},
        {R"({"accent":"#3fa9f5","paste_after_pick":false,})", defaults}, // trailing comma: nothing applies
        {R"({"accent":"#3fa9f5")", defaults},
        {R"(["#3fa9f5"])", defaults},
        {R"(null)", defaults},
        {"", defaults},
    };
    TempDir tmp;
    // Every case overwrites the same file, so nothing from the previous one may carry over into
    // the next result.
    for (const Case &c : cases) {
        putFile(tmp.file("settings.json"), c.content);
        expectSettings(loadSettings(tmp.file("settings.json")), c.want, c.content);
    }
    expectSettings(loadSettings(tmp.file("missing.json")), defaults, "missing");
    expectSettings(loadSettings(""), defaults, "empty path");
}

// Only a real false turns this off. A missing key, a string or null leaves it on.
TEST(LoadSettings, RemembersRecentFacesUnlessTheFileSaysNot) {
    struct Case {
        const char *content;
        bool want;
    };
    const Case cases[] = {
        // A file of an older version, without the key: on.
        {R"({"accent":"#3fa9f5","paste_after_pick":false,"always_on_top":true,"show_tags":false})", true},
        {R"({"remember_recent":false})", false},
        {R"({"Remember_Recent":false,"later_key":{"x":1}})", false},
        {R"({"remember_recent":"no"})", true},
        {R"({"remember_recent":null})", true},
    };
    TempDir tmp;
    for (const Case &c : cases) {
        putFile(tmp.file("settings.json"), c.content);
        EXPECT_EQ(loadSettings(tmp.file("settings.json")).RememberRecent, c.want) << c.content;
    }
    EXPECT_TRUE(Settings{}.RememberRecent);
    // The fifth value is RememberRecent. It is saved as false because true is also the default and
    // would read back even if it had not been written.
    ASSERT_FALSE(saveSettings(tmp.file("settings.json"), {"#ff6fae", true, true, true, false}));
    EXPECT_FALSE(loadSettings(tmp.file("settings.json")).RememberRecent) << "round trip";
}

// Unlike the keys, the codes are matched exactly: "de" is taken, but "DE" falls back to auto, as
// do unknown codes and values that are not strings.
TEST(LoadSettings, TheLanguageIsAutomaticUnlessTheFileNamesOneThisBuildKnows) {
    struct Case {
        const char *content;
        const char *want;
    };
    const Case cases[] = {
        // A file of an older version, without the key.
        {R"({"accent":"#3fa9f5","remember_recent":false})", "auto"},
        {R"({"language":"de"})", "de"},
        {R"({"language":"ja","later_key":1})", "ja"},
        {R"({"language":"en"})", "en"},
        {R"({"language":"xx"})", "auto"},
        {R"({"language":"DE"})", "auto"},
        {R"({"language":7})", "auto"},
        {R"({"language":null})", "auto"},
    };
    TempDir tmp;
    for (const Case &c : cases) {
        putFile(tmp.file("settings.json"), c.content);
        EXPECT_EQ(loadSettings(tmp.file("settings.json")).Language, c.want) << c.content;
    }
    Settings ru;
    ru.Language = "ru";
    ASSERT_FALSE(saveSettings(tmp.file("settings.json"), ru));
    EXPECT_EQ(loadSettings(tmp.file("settings.json")).Language, "ru") << "round trip";
}

// Rows are counted from kFirstSwitch, so the setting's own number has to be shifted. A choice row
// holds an index into kLanguageCodes while Settings stores the code itself; the loop checks that
// each index survives the way there and back.
TEST(SwitchValue, TheLanguageRowStepsThroughItsCodes) {
    const int row = setting_language - kFirstSwitch;
    ASSERT_EQ(switchField(row).kind, SettingKind::choice);
    Settings s;
    EXPECT_EQ(switchValue(s, row), 0); // Automatic
    for (int v = 0; v < kLanguageChoices; v++) {
        setSwitchValue(s, row, v);
        EXPECT_EQ(s.Language, kLanguageCodes[v]);
        EXPECT_EQ(switchValue(s, row), v);
    }
    // Valid indices end at kLanguageChoices - 1, so this is the first one past the end.
    setSwitchValue(s, row, kLanguageChoices); // out of range: the default
    EXPECT_EQ(s.Language, "auto");
    setSwitchValue(s, 0, 0); // a switch keeps 0 and 1
    EXPECT_FALSE(s.PasteAfterPick);
    EXPECT_EQ(switchValue(s, 0), 0);
}

// An error still comes with the default settings, so the value can be used either way.
TEST(ReadSettings, AFileThatIsThereButUnreadableIsAnError) {
    TempDir tmp;
    const std::string path = tmp.file("settings.json");
    // In order: an object cut short, an array, a bare string, an empty file, and a byte that
    // cannot occur in UTF-8.
    const std::string broken[] = {
        R"({"accent":"#3fa9f5")", R"(["#3fa9f5"])", "\"#3fa9f5\"", "", "{\"accent\":\"\xff\"}",
    };
    for (const std::string &content : broken) {
        putFile(path, content);
        Result<Settings> r = readSettings(path);
        EXPECT_TRUE(r.err) << content;
        expectSettings(r.value, {"#ff6fae", true, true, true}, content);
    }
    // Nesting beyond any settings file's is refused before parsing, naming the file and the place.
    putFile(path, "{\"accent\":\n" + std::string(30000, '[') + std::string(30000, ']') + "}");
    EXPECT_EQ(readSettings(path).err.text(), path + ": json: 2:64: nested deeper than 64 levels");
    putFile(path, std::string(100000, '[') + std::string(100000, ']'));
    // These 200000 bytes are also nested too deeply, but the size is refused first.
    EXPECT_EQ(readSettings(path).err.text(), "read " + path + ": larger than the limit of 64 KiB");
    // One byte over the limit is enough, even when it is all spaces.
    putFile(path, std::string(kSettingsLimit + 1, ' '));
    EXPECT_EQ(readSettings(path).err.text(), "read " + path + ": larger than the limit of 64 KiB");
    unlink(path.c_str());
    // The name was freed just before because mkfifo fails on an existing one. Nothing writes to
    // this FIFO, so a plain blocking open would hang the test; the file type has to be noticed
    // without waiting for a writer.
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    EXPECT_EQ(readSettings(path).err.text(), "read " + path + ": is a FIFO, not a regular file");
    unlink(path.c_str());

    // Lenient reading stays lenient: a wrong member or a bad accent is no reason to keep the
    // file aside, and a missing file is simply the defaults.
    for (const std::string &fine : {std::string(R"({"accent":7})"), std::string(R"({"accent":"nope"})"),
                                    std::string("null"), std::string("{}")}) {
        putFile(path, fine);
        EXPECT_FALSE(readSettings(path).err) << fine;
    }
    unlink(path.c_str());
    // The file has just been removed: having none yet is not an error, and neither is an empty
    // path.
    EXPECT_FALSE(readSettings(path).err);
    EXPECT_FALSE(readSettings("").err);
}

TEST(SaveSettings, WritesSevenLinesThatReadBack) {
    TempDir tmp;
    // Neither a nor zelvorn-picker exists yet, so saving has to create both.
    std::string path = tmp.file("a/zelvorn-picker/settings.json");
    // Fixes the mask so the modes checked below, 0644 for the file and 0755 for the directory, do
    // not depend on the environment.
    UmaskGuard mask(022);
    // Neighbouring flags differ, so two of them swapped on the way to the file would show in the
    // round trip.
    Error e = saveSettings(path, {"#3fa9f5", false, true, false, true});
    ASSERT_FALSE(e) << e.text();
    // The text itself is settingsJson's, checked line by line in SettingsJson.
    EXPECT_EQ(slurp(path), settingsJson({"#3fa9f5", false, true, false, true}));
    expectSettings(loadSettings(path), {"#3fa9f5", false, true, false}, "round trip");
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    ASSERT_EQ(stat(tmp.file("a").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);

    // The accent and the first three flags all change, so a value left over from the first save
    // would be seen.
    ASSERT_FALSE(saveSettings(path, {"#ff6fae", true, false, true, true}));
    expectSettings(loadSettings(path), {"#ff6fae", true, false, true}, "overwritten");
}

TEST(SaveSettings, ReportsFailures) {
    EXPECT_EQ(saveSettings("", {"#ff6fae", true, true, true, true}).text(),
              "open : no such file or directory");
    TempDir tmp;
    putFile(tmp.file("f"), "x");
    // A plain file stands where the directory should be, so the save fails before the settings
    // file is opened, and the error names the parent.
    EXPECT_EQ(saveSettings(tmp.file("f/settings.json"), {"#ff6fae", true, true, true, true}).text(),
              "mkdir " + tmp.file("f") + ": not a directory");
}

// The language is not among the initialisers and keeps its default, hence auto in both texts.
TEST(SettingsJson, HasEightLinesAndAFinalLineFeed) {
    EXPECT_EQ(settingsJson({"#3fa9f5", false, true, false, true}), "{\n"
                                                                   "  \"accent\": \"#3fa9f5\",\n"
                                                                   "  \"paste_after_pick\": false,\n"
                                                                   "  \"always_on_top\": true,\n"
                                                                   "  \"show_tags\": false,\n"
                                                                   "  \"remember_recent\": true,\n"
                                                                   "  \"language\": \"auto\"\n"
                                                                   "}\n");
    EXPECT_EQ(settingsJson({"<&>", true, false, true, false}), "{\n"
                                                               "  \"accent\": \"\\u003c\\u0026\\u003e\",\n"
                                                               "  \"paste_after_pick\": true,\n"
                                                               "  \"always_on_top\": false,\n"
                                                               "  \"show_tags\": true,\n"
                                                               "  \"remember_recent\": false,\n"
                                                               "  \"language\": \"auto\"\n"
                                                               "}\n");
}

} // namespace
