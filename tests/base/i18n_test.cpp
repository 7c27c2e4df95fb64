// The program's words through the catalogues this build compiled (build/share/locale): each
// language chosen speaks its own, a text a catalogue lacks stays English, and plurals take
// the form of their number in the language's own rule.
#include "base/i18n.h"

#include <gtest/gtest.h>
#include <libintl.h>

namespace {

class Messages : public ::testing::Test {
  protected:
    void SetUp() override { ::bindtextdomain(kTextDomain, ZV_BUILD_LOCALEDIR); }
    void TearDown() override { useMessageLanguage(""); }
};

TEST_F(Messages, FollowTheLanguageChosenAndFallBackToEnglish) {
    struct Case {
        const char *code, *english, *want;
    };
    const Case cases[] = {
        {"de", "Settings", "Einstellungen"},
        {"ja", "Settings", "設定"},
        {"ru", "Settings", "Настройки"},
        {"pt", "Settings", "Configurações"},            // Brazil's catalogue for Portuguese
        {"zh", "Save", "保存"},                         // China's for Chinese
        {"es", "could not save: ", "could not save: "}, // not (yet) in Spanish: English
        {"", "Settings", "Settings"},
        {"en", "Settings", "Settings"},
    };
    for (const Case &c : cases) {
        useMessageLanguage(c.code);
        EXPECT_STREQ(tr(c.english), c.want) << c.code;
    }
}

TEST_F(Messages, PluralsTakeTheLanguagesForms) {
    struct Case {
        const char *code;
        unsigned long n;
        const char *want;
    };
    const char *one = "%d match · showing %d", *many = "%d matches · showing %d";
    const Case cases[] = {
        {"", 1, "%d match · showing %d"},          {"", 2, "%d matches · showing %d"},
        {"", 0, "%d matches · showing %d"},        {"ja", 1, "%d 件一致 · %d 件表示"},
        {"ja", 7, "%d 件一致 · %d 件表示"},        {"ru", 1, "%d совпадение · показано %d"},
        {"ru", 3, "%d совпадения · показано %d"},  {"ru", 5, "%d совпадений · показано %d"},
        {"ru", 21, "%d совпадение · показано %d"}, {"ru", 12, "%d совпадений · показано %d"},
        {"fr", 0, "%d résultat · %d affiché"}, // French counts zero as one
    };
    for (const Case &c : cases) {
        useMessageLanguage(c.code);
        EXPECT_STREQ(trn(one, many, c.n), c.want) << c.code << " " << c.n;
    }
}

TEST(MessageLanguages, AreTheCataloguesOfEachCode) {
    EXPECT_EQ(messageLanguages(""), "en");
    EXPECT_EQ(messageLanguages("de"), "de");
    EXPECT_EQ(messageLanguages("pt"), "pt_BR:pt");
    EXPECT_EQ(messageLanguages("zh"), "zh_CN:zh");
}

TEST(Printed, FillsAndReordersItsArguments) {
    EXPECT_EQ(printed("%s in %s", "a", "b"), "a in b");
    EXPECT_EQ(printed("%2$s / %1$s", "a", "b"), "b / a");
    EXPECT_EQ(printed("%d / %d", 3, 4), "3 / 4");
    EXPECT_EQ(printed("%s", std::string(500, 'x').c_str()), std::string(500, 'x'));
    EXPECT_EQ(printed("%s", ""), "");
}

} // namespace
