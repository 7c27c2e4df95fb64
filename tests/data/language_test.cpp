#include "base/text.h"
#include "data/catalogue.h"
#include "data/language.h"
#include "data/language_words.h"
#include "data/search.h"
#include "data/words.h"
#include "support/test_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Sets the search language for one test and puts English back after it.
struct InLanguage {
    explicit InLanguage(std::string_view code) { setSearchLanguage(code); }
    ~InLanguage() { setSearchLanguage(""); }
};

TEST(Language, ChosenFromTheEnvironmentAsGettextWould) {
    struct Case {
        const char *override, *language, *lcAll, *lcMessages, *lang, *want;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, nullptr, nullptr, ""},               // nothing set: the C locale
        {nullptr, nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},       // LANG
        {nullptr, nullptr, nullptr, "ja_JP.UTF-8", "de_DE.UTF-8", "ja"}, // LC_MESSAGES before LANG
        {nullptr, nullptr, "ru_RU.UTF-8", "ja_JP.UTF-8", "de_DE", "ru"}, // LC_ALL before both
        {nullptr, nullptr, "", "pt_BR.UTF-8", nullptr, "pt"},            // an empty value is unset
        {nullptr, "fr:de", nullptr, nullptr, "de_DE.UTF-8", "fr"},       // LANGUAGE's first entry
        {nullptr, "sv:it", nullptr, nullptr, "de_DE.UTF-8", "it"},       // ... that is known
        {nullptr, "en:de", nullptr, nullptr, "de_DE.UTF-8", ""},         // English is known
        {nullptr, "sv:fi", nullptr, nullptr, "es_ES.UTF-8", "es"},       // none known: the locale
        {nullptr, "de", nullptr, nullptr, "C.UTF-8", ""},                // C: LANGUAGE is not read
        {nullptr, "de", "POSIX", nullptr, "ja_JP.UTF-8", ""},            // nor under POSIX
        {nullptr, nullptr, nullptr, nullptr, "sv_SE.UTF-8", ""},         // a language search lacks
        {nullptr, nullptr, nullptr, nullptr, "zh_CN.UTF-8", "zh"},       // Simplified Chinese
        {nullptr, nullptr, nullptr, nullptr, "de_AT@euro", "de"},        // modifiers
        {"ja", nullptr, nullptr, nullptr, "C", "ja"},                    // the override decides
        {"en", nullptr, nullptr, nullptr, "de_DE.UTF-8", ""},            // ... English too
        {"C", "fr", nullptr, nullptr, "de_DE.UTF-8", ""},                // ... the C locale too
        {"klingon", nullptr, nullptr, nullptr, "it_IT.UTF-8", "it"},     // unknown: ignored
        {"ru_RU.UTF-8", nullptr, nullptr, nullptr, "de_DE.UTF-8", "ru"}, // a locale name
    };
    for (const Case &c : cases) {
        const LanguageEnv env{c.override, c.language, c.lcAll, c.lcMessages, c.lang};
        EXPECT_EQ(chooseLanguage(env), c.want)
            << (c.override ? c.override : "-") << " " << (c.language ? c.language : "-") << " "
            << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-") << " "
            << (c.lang ? c.lang : "-");
    }
}

TEST(Language, LowersAndFoldsAsTheKeysAreWritten) {
    const std::pair<const char *, const char *> lowered[] = {
        {"Überrascht", "überrascht"},
        {"КОШКА", "кошка"},
        {"ÉTOILE", "étoile"},
        {"ÑANDÚ", "ñandú"},
        {"Ёлка", "ёлка"},
        {"ネコ", "ネコ"},
        {"ǅ", "ǆ"},
    };
    for (const auto &[in, want] : lowered)
        EXPECT_EQ(lowerText(in), want) << in;
    const std::pair<const char *, const char *> folded[] = {
        {"überrascht", "uberrascht"},
        {"straße", "strasse"},
        {"cœur", "coeur"},
        {"pájaro", "pajaro"},
        {"ёлка", "елка"},
        {"йод", "йод"}, // й is a letter of its own
        {"ネコ", "ねこ"},
        {"ねこ", "ねこ"},
        {"猫", "猫"},
        {"cat", "cat"},
    };
    for (const auto &[in, want] : folded)
        EXPECT_EQ(foldWord(in), want) << in;
}

bool reaches(std::string_view lang, std::string_view typed, std::string_view english) {
    const std::string stem = stemWord(english);
    for (const std::string &key : languageKeys(lang, lowerText(typed)))
        for (std::string_view t : languageTargets(lang, key))
            if (t == stem) return true;
    return false;
}

TEST(Language, EachLanguageReachesTheEnglishWordOfAConcept) {
    struct Case {
        const char *lang, *typed, *english;
    };
    const Case cases[] = {
        {"de", "Katze", "cat"},     {"de", "Katzen", "cat"}, // stemmed
        {"de", "Geschenk", "gift"}, {"de", "traurig", "sad"},  {"es", "gato", "cat"},
        {"es", "pájaro", "bird"},   {"es", "pajaro", "bird"}, // accents fold
        {"fr", "chat", "cat"},      {"fr", "cœur", "heart"},   {"fr", "coeur", "heart"},
        {"it", "gatto", "cat"},     {"it", "uccello", "bird"}, {"pt", "gato", "cat"},
        {"ja", "ねこ", "cat"},      {"ja", "ネコ", "cat"},     {"ja", "猫", "cat"}, // kana and kanji
        {"ja", "雨", "rain"},       {"zh", "猫", "cat"},       {"zh", "生日", "birthday"},
        {"ru", "кошка", "cat"},     {"ru", "Кошки", "cat"},    {"ru", "птица", "bird"},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(reaches(c.lang, c.typed, c.english)) << c.lang << " " << c.typed << " -> " << c.english;
    // A language's words are its own: German's Katze is no Japanese word, and English words
    // are not keys of a language.
    EXPECT_FALSE(reaches("ja", "Katze", "cat"));
    EXPECT_TRUE(languageTargets("de", languageKeys("de", "xqzvw").at(0)).empty());
}

TEST(Language, AKeywordSharedByOtherEmojiDoesNotPullInTheirConcepts) {
    // ねこ is on the cat emoji, which CLDR also calls pets; "pet" is on the dogs too.
    EXPECT_FALSE(reaches("ja", "ねこ", "pet"));
    // The German stemmer folds umlauts itself: Bär and Bar are one stem. The word as written
    // decides first, the folded stem after ("baer").
    EXPECT_TRUE(reaches("de", "Bär", "bear"));
    EXPECT_FALSE(reaches("de", "Bär", "drink"));
    EXPECT_TRUE(reaches("de", "Bar", "drink"));
    EXPECT_TRUE(reaches("de", "baer", "bear"));
    // Portuguese com is "with": no English function word is a translation.
    EXPECT_TRUE(languageTargets("pt", "com").empty());
    // German Bank is on the bank and on the banknote with wings.
    EXPECT_TRUE(reaches("de", "Bank", "bank"));
    EXPECT_FALSE(reaches("de", "Bank", "wing"));
    // 動物 (animal) is on a hundred animals: it is none of them.
    EXPECT_FALSE(reaches("ja", "動物", "cat"));
    EXPECT_FALSE(reaches("ja", "動物", "dog"));
    // Face is on every face emoji: Spanish cara is face, not the smile of one of them.
    EXPECT_TRUE(reaches("es", "cara", "face"));
    EXPECT_FALSE(reaches("es", "cara", "smile"));
}

TEST(Language, JapaneseAndChineseAreCutIntoTheLongestKeys) {
    struct Case {
        const char *lang, *typed;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"ja", "ねこ", {"ねこ"}},                     // a whole key
        {"ja", "黒猫", {"黒猫"}},                     // a whole key before its parts
        {"ja", "誕生日ケーキ", {"誕生日", "けーき"}}, // two keys run together
        {"ja", "猫と犬", {"猫", "犬"}},               // a particle no key starts with is skipped
        {"ja", "ねこの顔", {"ねこの顔"}},             // CLDR's own phrase
        {"ja", "ん", {}},                             // a lone kana is no word
        {"zh", "生日蛋糕", {"生日蛋糕"}},             // CLDR's own word for the birthday cake
        {"zh", "猫蛋糕", {"猫", "蛋糕"}},
        {"zh", "猫", {"猫"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(languageKeys(c.lang, c.typed), c.want) << c.lang << " " << c.typed;
}

// Faces for the words above, and one whose only tag is the broader word the cat emoji share.
IndexPtr languageCatalogue() {
    return loadEntries({
        {"(=^･ω･^=)", "cat", {"cat", "kitty"}, {"Cat"}}, // 0
        {"U・ᴥ・U", "dog", {"dog", "pet"}, {"Dog"}},     // 1
        {"(T_T)", "sad", {"sad", "crying"}, {"Sad"}},    // 2
        {"(っ˘ڡ˘ς)", "food", {"birthday", "cake"}, {}},  // 3
        {"(っ˘ڡ˘ς)♪", "food", {"cake"}, {}},             // 4
        {"ヽ(ﾟДﾟ)ﾉ", "surprised", {"surprised"}, {}},    // 5
        {"(=;ω;=)", "cat", {"cat", "sad"}, {}},          // 6
    });
}

TEST(Language, SearchFindsByTheLanguageWhatItsEnglishWordsFind) {
    const IndexPtr idx = languageCatalogue();
    struct Case {
        const char *lang, *query, *english;
    };
    const Case cases[] = {
        {"de", "Katze", "cat"},
        {"de", "KATZE", "cat"},
        {"de", "cat", "cat"}, // English at once
        {"de", "traurig", "sad"},
        {"de", "Katze traurig", "cat sad"}, // words AND as in English
        {"ja", "ねこ", "cat"},
        {"ja", "ネコ", "cat"},
        {"ja", "猫", "cat"},
        {"ja", "誕生日ケーキ", "birthday cake"}, // both keys
        {"zh", "生日蛋糕", "birthday cake"},
        {"ru", "КОШКА", "cat"},
        {"fr", "chat", "cat"},
    };
    for (const Case &c : cases) {
        const std::vector<int> english = Filter(*idx, c.english, "");
        ASSERT_FALSE(english.empty()) << c.english;
        InLanguage in(c.lang);
        EXPECT_EQ(Filter(*idx, c.query, ""), english) << c.lang << " " << c.query;
    }
    // Without the language, its words find nothing here.
    EXPECT_TRUE(Filter(*idx, "Katze", "").empty());
    EXPECT_TRUE(Filter(*idx, "ねこ", "").empty());
    // And in another language's neither.
    InLanguage in("es");
    EXPECT_TRUE(Filter(*idx, "Katze", "").empty());
}

TEST(Language, AWordBeingTypedReachesTheKeysItStarts) {
    const IndexPtr idx = languageCatalogue();
    InLanguage in("de");
    // "Kat" is no German key; it starts katz (and others that reach no face here).
    const auto tiers = FilterByTier(*idx, "Kat", "");
    EXPECT_NE(std::find(tiers[kStart].begin(), tiers[kStart].end(), 0), tiers[kStart].end());
    EXPECT_TRUE(tiers[kWhole].empty());
}

} // namespace
