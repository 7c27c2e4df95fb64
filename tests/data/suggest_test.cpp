#include "data/catalogue.h"
#include "data/search.h"
#include "data/suggest.h"
#include "support/catalogue.h"

#include <gtest/gtest.h>

#include <map>

namespace {

std::u32string runes(std::string_view s) {
    return runesOf(s);
}

TEST(EditDistance, CountsCharactersAndNeighbourExchanges) {
    struct Case {
        const char *a, *b;
        int bound, want;
    } cases[] = {
        {"hapy", "happy", 3, 1},       // a letter left out
        {"cta", "cat", 3, 1},          // two neighbours exchanged: one edit
        {"slepe", "sleep", 3, 1},      // the exchange at the end
        {"kitten", "sitting", 5, 3},   // two changes and one insertion
        {"kitten", "sitting", 2, 3},   // past the bound: bound + 1
        {"ca", "abc", 5, 3},           // no edit of a substring twice (optimal string alignment)
        {"", "abc", 5, 3},             // all insertions
        {"same", "same", 0, 0},        //
        {"café", "cafe", 3, 1},        // one character, though two bytes
        {"привет", "пирвет", 3, 1},    // exchanged Cyrillic letters
        {"abcdefgh", "ab", 3, 4},      // lengths alone rule it out
        {"\xff\xfe", "\xfe\xff", 3, 1} // stray bytes are characters of their own
    };
    for (const Case &c : cases)
        EXPECT_EQ(editDistance(runes(c.a), runes(c.b), c.bound), c.want) << c.a << " / " << c.b;
}

TEST(AllowedDistance, GrowsWithTheWord) {
    const int want[] = {0, 0, 0, 1, 1, 1, 2, 2, 2, 2, 3, 3};
    for (size_t n = 0; n < std::size(want); ++n)
        EXPECT_EQ(allowedDistance(n), want[n]) << n << " characters";
}

// happy is on three faces, haply and harpy on one each, so a tie among them goes to happy.
std::vector<Entry> fixture() {
    return {
        {"(^_^)", "happy", {"happy", "smile"}, {"Smile & Grin"}},
        {"(^o^)", "happy", {"happy", "cheerful"}, {"Smile & Grin"}},
        {"(=^▽^=)", "cat", {"cat", "happy"}, {"Cat"}},
        {"(=^･ω･^=)", "cat", {"cat", "kitty", "meow"}, {"Cat"}},
        {"(vv)", "myth", {"harpy"}, {"Myth"}},
        {"(._.)", "old", {"haply"}, {"Old"}},
        {"(-_-)zzz", "sleepy", {"sleepy", "tired"}, {"Sleepy"}},
        {"(>_<)", "angry", {"angry", "grumpy"}, {"Angry"}},
        {"c[_]", "food", {"café", "coffee"}, {"Food"}},
        {"(•_•)/", "hello", {"привет"}, {"Hello"}},
    };
}

IndexPtr fixtureIndex() {
    Result<IndexPtr> idx = loadIndex(catalogueJson(fixture()));
    EXPECT_FALSE(idx.err) << idx.err.text();
    return idx.value;
}

TEST(Vocabulary, NearestWordsByDistanceThenFaces) {
    const IndexPtr idx = fixtureIndex();
    const Vocabulary vocab(*idx);
    struct Case {
        const char *word;
        std::vector<std::string> want;
    } cases[] = {
        {"hapy", {"happy", "haply", "harpy"}}, // all one edit: the word of more faces first
        {"harpy", {"happy"}},                  // itself is not offered
        {"slepy", {"sleepy"}},
        {"cafe", {"café"}},
        {"grin", {}},     // labels count: but "grin" is a word already, and nothing is one edit off
        {"&", {}},        // not a word
        {"ct", {}},       // too short to correct
        {"qqqqqqqq", {}}, // nothing near
    };
    for (const Case &c : cases)
        EXPECT_EQ(vocab.nearest(c.word, 8), c.want) << c.word;
    EXPECT_EQ(vocab.nearest("hapy", 1), std::vector<std::string>{"happy"});
    for (const char *word : {"happy", "café", "grin", "привет"})
        EXPECT_TRUE(vocab.has(word)) << word;
    for (const char *word : {"hap", "happyy", "cafe", "", "zzzzzzzzzzzzzzzzzzzzzzzzzzzzzz"})
        EXPECT_FALSE(vocab.has(word)) << word;
}

// A stand-in for a thesaurus: the related words it knows.
WordSource related(std::map<std::string, std::vector<std::string>> table) {
    return [table = std::move(table)](std::string_view word) {
        auto it = table.find(std::string(word));
        return it == table.end() ? std::vector<std::string>{} : it->second;
    };
}

TEST(Suggester, OffersOnlyWhatFindsFaces) {
    const IndexPtr idx = fixtureIndex();
    Suggester s(idx);
    s.addSource(SuggestionKind::related, related({{"kitteh", {"cat"}},
                                                  {"sloth", {"lazy", "slow"}}, // neither finds a face
                                                  {"mat", {"tired"}}}));
    auto findsIn = [&idx](std::string_view category) {
        return [&idx, category](std::string_view q) { return !Filter(*idx, q, category).empty(); };
    };
    struct Case {
        const char *query;
        const char *category;
        std::string want;
        SuggestionKind kind = SuggestionKind::spelling;
    } cases[] = {
        {"hapy", "", "happy"},
        {"HAPY", "", "happy"},
        {"  slepy ", "", "sleepy"},
        {"cta", "", "cat"},
        {"cafe", "", "café"},
        {"пирвет", "", "привет"},
        {"hapy cta", "", "happy cat"}, // each word corrected, and the two together find a face
        {"cat hapy", "", "cat happy"}, // the word that finds faces stays where it was
        // Each corrected, the two find faces together or, as here, those of one of them.
        {"slepy cta", "", "sleepy cat"},
        // Each word finds faces, though no face has both: nothing to replace.
        {"sleepy cat", "", ""},
        {"sleepycat", "", "sleepy cat"}, // words run together, offered apart
        {"happycafé", "", "happy café"},
        {"catsleepy cat", "", "cat sleepy cat"},
        {"hapy sloth", "", ""},                         // one word with nothing near
        {"sloth", "", ""},                              // the thesaurus's words find nothing either
        {"kitteh", "", "cat", SuggestionKind::related}, // though kitty is two edits off
        {"kitteh hapy", "", "cat happy", SuggestionKind::related},
        {"mat", "", "tired", SuggestionKind::related}, // asked before the spelling (cat is one edit off)
        {"hapy", "angry", ""},                         // happy and harpy are not in the category
        {"grumpu", "angry", "grumpy"},                 // ("grumpi" is grumpy's own stem: it finds faces)
        {"happy", "", ""},                             // finds faces already
        {"", "", ""},
        {"   ", "", ""},
        {"qz", "", ""},   // too short to correct
        {"日本", "", ""}, // nothing near
        {"\xff\xfe", "", ""},
    };
    for (const Case &c : cases) {
        const Suggestion got = s.suggest(c.query, findsIn(c.category));
        EXPECT_EQ(got.query, c.want) << '"' << c.query << "\" in \"" << c.category << '"';
        if (!c.want.empty()) {
            EXPECT_EQ(got.kind, c.kind) << c.query;
        }
    }
}

TEST(Suggester, WithoutSourcesSpellingAloneAnswers) {
    const IndexPtr idx = fixtureIndex();
    const Suggester s(idx);
    auto finds = [&idx](std::string_view q) { return !Filter(*idx, q, "").empty(); };
    EXPECT_EQ(s.suggest("kitteh", finds).query, "kitty");
    EXPECT_EQ(s.suggest("mat", finds).query, "cat");
    EXPECT_EQ(s.index(), idx);
}

} // namespace
