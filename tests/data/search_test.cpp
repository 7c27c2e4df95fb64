#include "data/catalogue.h"
#include "data/search.h"
#include "support/reference_filter.h"
#include "support/test_catalogue.h"

#include <gtest/gtest.h>

#include <random>

namespace {

TEST(QueryGroups, ExpandsWordsShorthandAndSingular) {
    struct Case {
        std::string query;
        std::vector<QueryGroup> want;
    };
    const Case cases[] = {
        {"", {}},
        {" \t\u3000 ", {}},
        {"gf", {{"gf", "girlfriend", "love", "heart", "kiss", "dating"}}},
        {"GF", {{"gf", "girlfriend", "love", "heart", "kiss", "dating"}}},
        {"shrug", {{"shrug", "whatever", "meh"}}}, // itself listed once
        {"meh", {{"meh", "bored", "indifferent", "shrug"}}},
        {"kiss", {{"kiss", "kissing", "love", "heart", "kis"}}},
        {"cats", {{"cats", "cat"}}},
        {"pls", {{"pls", "please", "begging", "apologize"}}}, // three bytes: no singular
        {"hugs", {{"hugs", "hug"}}},                          // the singular is not expanded
        {"yes", {{"yes"}}},
        {"s", {{"s"}}},
        {"ss", {{"ss"}}},
        {"bass", {{"bass", "bas"}}},
        {"cafés", {{"cafés", "café"}}},
        {"ПРИВЕТ", {{"привет"}}},
        {"  creepy   smile ", {{"creepy"}, {"smile"}}},
        {"Table FLIP", {{"table"}, {"flip", "table", "flipping", "rage"}}},
        {"cry cats", {{"cry", "crying", "tears", "sad"}, {"cats", "cat"}}},
        {"gf gf",
         {{"gf", "girlfriend", "love", "heart", "kiss", "dating"},
          {"gf", "girlfriend", "love", "heart", "kiss", "dating"}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(queryGroups(c.query), c.want) << '"' << c.query << '"';
}

TEST(Shorthand, HasTheTwentyFourKeys) {
    const auto &table = shorthand();
    std::vector<std::string> keys;
    for (const auto &[key, expansion] : table) {
        keys.push_back(key);
        EXPECT_FALSE(expansion.empty());
        EXPECT_EQ(expansion.find("  "), std::string::npos);
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"bf",  "brb", "cry",  "dunno", "flip", "gf",  "gg",   "hug",
                                              "idk", "ily", "kiss", "lmao",  "lol",  "meh", "nsfw", "omg",
                                              "owo", "pls", "plz",  "shrug", "ty",   "uwu", "wtf",  "yawn"}));
    EXPECT_EQ(table.at("lol"), "laugh laughing haha joy");
    EXPECT_EQ(table.at("yawn"), "tired sleeping bored");
}

// A catalogue that exercises the rules: capitals in faces, words inside longer words,
// categories that differ only in letter case, shorthand targets.
IndexPtr smallCatalogue() {
    return loadEntries({
        {"(ಠ_ಠ)", "angry", {"angry", "stare"}, {"Disapproval"}},             // 0
        {"(=^･ω･^=)", "cat", {"cat", "kitty"}, {"Cat"}},                     // 1
        {"(¬‿¬)", "creepy", {"creepy", "smile", "smirk"}, {"Creepy Smile"}}, // 2
        {"(♥‿♥)", "love", {"love", "heart"}, {"Love"}},                      // 3
        {"ʕ•ᴥ•ʔ", "bear", {"bear", "catch"}, {}},                            // 4: catch holds cat
        {"XD", "Cat", {"laugh"}, {}},                                  // 5: capital category, capital face
        {"(◕‿◕)", "happy", {"smile", "happy"}, {"Happy"}},             // 6
        {"ПРИВЕТ", "greeting", {"hello"}, {}},                         // 7
        {"(╯°□°)╯︵ ┻━┻", "table", {"table", "flip"}, {"Table Flip"}}, // 8
        {"(>_<)", "creepy", {"creepy"}, {}},                           // 9
        {"♥_♥", "girlfriend", {"girlfriend"}, {}},                     // 10
    });
}

TEST(Filter, FollowsTheDefinition) {
    IndexPtr idx = smallCatalogue();
    ASSERT_TRUE(idx);
    struct Case {
        std::string query, category;
        std::vector<int> want;
    };
    const Case cases[] = {
        {"", "", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"  \t", "", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {"", "creepy", {2, 9}},
        {" ", "Cat", {5}},
        {"cat", "", {1, 4, 5}},  // catch and the capital category match too
        {"cats", "", {1, 4, 5}}, // through the singular
        {"CAT", "cat", {1}},     // upper-case input, exact category
        {"cat", "CAT", {}},      // category differs in letter case only
        {"cat", "dog", {}},
        {"creepy smile", "", {2}}, // AND between words
        {"smile creepy", "", {2}},
        {"smile", "", {2, 6}},
        {"girlfriend", "", {10}},
        {"gf", "", {3, 10}}, // OR within the shorthand group
        {"gf", "love", {3}},
        {"xd", "", {5}}, // a capital face found by its lower-case form
        {"привет", "", {7}},
        {"ПРИВЕТ", "", {7}},
        {"‿", "", {2, 3, 6}}, // a piece of the face text
        {"┻━┻", "", {8}},
        {"flip", "", {8}},
        {"e", "", {0, 2, 3, 4, 6, 7, 8, 9, 10}},
        {"creepy nothere", "", {}},
        {"xyzzy", "", {}},
        {"e p", "creepy", {2, 9}},
        {"e a", "creepy", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Filter(*idx, c.query, c.category), c.want)
            << '"' << c.query << "\" in \"" << c.category << '"';
}

TEST(Filter, PreparedFiltersNeverStandInForTheSubstringTest) {
    // Every byte and byte pair of the word occurs in these entries, yet the word does not.
    IndexPtr idx = loadEntries({
        {"ab ba", "", {}, {}}, // a b, ab, ba present; aba absent
        {"a b", "", {}, {}},   // bytes of ab present, the pair absent
        {"aba", "", {}, {}},
        {"abab", "", {}, {}},
        {"ツ", "", {}, {}},
        {"ソツ", "", {}, {}},
    });
    ASSERT_TRUE(idx);
    EXPECT_EQ(Filter(*idx, "aba", ""), (std::vector<int>{2, 3}));
    EXPECT_EQ(Filter(*idx, "ab", ""), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(Filter(*idx, "baba", ""), std::vector<int>{});
    EXPECT_EQ(Filter(*idx, "ツ", ""), (std::vector<int>{4, 5}));
    EXPECT_EQ(Filter(*idx, "ソ", ""), std::vector<int>{5});
}

TEST(Filter, AnEntryHoldingEveryOtherPairIsNoMatch) {
    // Tags of every two-letter word but "ab": whatever summary of its pairs is kept, this
    // entry looks like a candidate for ab, and only the substring test can say no.
    Entry full{"x", "c", {}, {}};
    for (char a = 'a'; a <= 'z'; ++a)
        for (char b = 'a'; b <= 'z'; ++b)
            if (!(a == 'a' && b == 'b')) full.G.push_back(std::string{a, b});
    IndexPtr idx = loadEntries({full, {"ab", "c", {}, {}}});
    ASSERT_TRUE(idx);
    EXPECT_EQ(Filter(*idx, "ab", ""), std::vector<int>{1});
    EXPECT_EQ(Filter(*idx, "AB", "c"), std::vector<int>{1});
    EXPECT_EQ(Filter(*idx, "zab", ""), std::vector<int>{});
    EXPECT_EQ(Filter(*idx, "ba", ""), std::vector<int>{0});
    EXPECT_EQ(Filter(*idx, "b a", ""), (std::vector<int>{0, 1}));
}

// Many entries built from few letters, so that most byte pairs occur everywhere and the
// prepared filters let through many entries the substring test must throw out.
std::vector<Entry> generated(size_t n) {
    std::mt19937 rng(12345);
    const std::vector<std::string> pieces = {"a", "b", "c", "s", "t", "ツ", "é",
                                             "П", "(", ")", "_", "‿", "A",  "S"};
    const std::vector<std::string> cats = {"cat", "bass", "", "Sad", "tab"};
    auto word = [&](int maxLen) {
        std::string w;
        int len = 1 + static_cast<int>(rng() % static_cast<unsigned>(maxLen));
        for (int k = 0; k < len; ++k)
            w += pieces[rng() % pieces.size()];
        return w;
    };
    std::vector<Entry> out;
    for (size_t i = 0; i < n; ++i) {
        Entry e{word(6), cats[rng() % cats.size()], {}, {}};
        for (unsigned k = rng() % 4; k > 0; --k)
            e.G.push_back(word(5));
        for (unsigned k = rng() % 3; k > 0; --k)
            e.L.push_back(word(4) + " " + word(3));
        out.push_back(std::move(e));
    }
    return out;
}

const char *const kQueries[] = {
    "",
    " ",
    "a",
    "s",
    "A",
    "ab",
    "ba",
    "abc",
    "aba",
    "cats",
    "tabs",
    "ab ba",
    "abc s",
    "sad",
    "ツ",
    "ツ‿",
    "é",
    "éa",
    "П",
    "пa",
    "(_)",
    "a b c t",
    "gf",
    "kiss",
    "shrug",
    "cry",
    "xyz",
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa",
    "e",
    "cat",
    "creepy smile",
    "table flip",
    "xyzzy",
    "happy cat",
    "(",
    "tt ss",
    "sss",
};

TEST(Filter, AgreesWithThePlainDefinitionOnAGeneratedCatalogue) {
    // 3001: the last block of 64 entries is partly filled, with an odd count.
    std::vector<Entry> entries = generated(3001);
    IndexPtr idx = loadEntries(entries);
    ASSERT_TRUE(idx);
    for (const char *q : kQueries)
        for (const char *cat : {"", "cat", "Sad", "nope"})
            EXPECT_EQ(Filter(*idx, q, cat), referenceFilter(*idx, q, cat))
                << '"' << q << "\" in \"" << cat << '"';
}

TEST(Filter, AgreesWithThePlainDefinitionOnTheBuiltInCatalogue) {
    const Index &idx = builtinCatalogue();
    ASSERT_FALSE(idx.Entries.empty());
    for (const char *q : kQueries)
        EXPECT_EQ(Filter(idx, q, ""), referenceFilter(idx, q, "")) << q;
    for (const Category &c : idx.Cats)
        EXPECT_EQ(Filter(idx, "a", c.Name), referenceFilter(idx, "a", c.Name)) << c.Name;
}

TEST(Filter, FindsWordsAtEveryOffsetAndLength) {
    // The word at each offset of face texts of many lengths, so that it falls inside, across
    // and after any block a substring search may test at once.
    const std::string word = "abcdefghijklmnopqrstu";
    std::vector<Entry> entries;
    for (size_t before = 0; before < 40; ++before)
        for (size_t len : {2u, 3u, 5u, 15u, 16u, 17u, 21u}) {
            entries.push_back(
                {std::string(before, '.') + word.substr(0, len) + std::string(before % 7, ','), "", {}, {}});
            // A label comes last in the hay string: the word then ends it.
            entries.push_back({"x", "", {}, {std::string(before, '.') + word.substr(0, len)}});
        }
    IndexPtr idx = loadEntries(entries);
    ASSERT_TRUE(idx);
    for (size_t len = 1; len <= word.size(); ++len)
        for (size_t from : {0u, 1u, 3u}) {
            if (from + len > word.size()) continue;
            std::string q = word.substr(from, len);
            EXPECT_EQ(Filter(*idx, q, ""), referenceFilter(*idx, q, "")) << q;
            EXPECT_EQ(Filter(*idx, q + ",", ""), referenceFilter(*idx, q + ",", "")) << q << ",";
        }
    EXPECT_EQ(Filter(*idx, word + "v", ""), std::vector<int>{});
}

TEST(Filter, ANarrowerQueryNeverFindsMore) {
    IndexPtr idx = loadEntries(generated(2000));
    ASSERT_TRUE(idx);
    const std::pair<const char *, const char *> pairs[] = {{"ab", "ab ba"}, {"s", "abc s"}, {"tt", "tt ss"}};
    for (const auto &[wide, narrow] : pairs) {
        std::vector<int> w = Filter(*idx, wide, ""), n = Filter(*idx, narrow, "");
        EXPECT_LE(n.size(), w.size()) << narrow;
        EXPECT_TRUE(std::includes(w.begin(), w.end(), n.begin(), n.end())) << narrow;
    }
}

} // namespace
