#include "base/text.h"
#include "data/catalogue.h"
#include "data/search.h"
#include "data/thesaurus.h"
#include "data/words.h"
#include "support/reference_filter.h"
#include "support/test_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

namespace {

// Whether thesaurus targets (catalogue stems) hold the stem of word.
bool holdsStemOf(const TextList &targets, const char *word) {
    const std::string s = stemWord(word);
    return std::find(targets.begin(), targets.end(), s) != targets.end();
}

// Whether the typed word's stem reaches the catalogue word target.
bool reaches(const char *word, const char *target) {
    return holdsStemOf(thesaurusTargets(stemWord(word)), target);
}

TEST(Words, CutAtWhatIsNotALetterOrDigit) {
    struct Case {
        std::string text;
        std::vector<std::string_view> want;
    };
    const Case cases[] = {
        {"", {}},
        {"  ", {}},
        {"thumbs-up!", {"thumbs", "up"}},
        {"see you", {"see", "you"}},
        {"café_au lait", {"café", "au", "lait"}},
        {"привет,мир", {"привет", "мир"}},
        {"2cute4u", {"2cute4u"}},
        {"(ಠ_ಠ)", {"ಠ", "ಠ"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(wordsOf(c.text), c.want) << '"' << c.text << '"';
}

TEST(Words, StemmedAsSnowballsEnglish) {
    // The hand-made singular turned "fries" into "frie", which found friends.
    struct Case {
        const char *word, *stem;
    };
    const Case cases[] = {
        {"fries", "fri"},       {"fry", "fri"},
        {"friends", "friend"},  {"ponies", "poni"},
        {"pony", "poni"},       {"tickling", "tickl"},
        {"tickle", "tickl"},    {"hiking", "hike"},
        {"hike", "hike"},       {"cats", "cat"},
        {"happiness", "happi"}, {"kitten", "kitten"},
        {"sleeping", "sleep"},  {"", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(stemWord(c.word), c.stem) << c.word;
}

TEST(Words, JoinedTagsSplitIntoTheirParts) {
    auto none = [](std::string_view) { return false; };
    auto withYou = [](std::string_view p) { return p == "you"; };
    auto withSup = [](std::string_view p) { return p == "sup" || p == "struck"; };
    struct Case {
        std::string word;
        bool knowsYou;
        std::vector<std::string_view> want;
    };
    // The catalogue's own slang does not win a tie against words in common use; a common
    // word's irregular form counts as one.
    EXPECT_EQ(partsOf("thumbsup", withSup), (std::vector<std::string_view>{"thumbs", "up"}));
    EXPECT_EQ(partsOf("starstruck", withSup), (std::vector<std::string_view>{"star", "struck"}));
    const Case cases[] = {
        {"thumbsup", false, {"thumbs", "up"}},
        {"bubbletea", false, {"bubble", "tea"}},
        {"seeyou", false, {}},            // "you" is no dictionary word...
        {"seeyou", true, {"see", "you"}}, // ...but one of the catalogue's own
        {"sunglasses", false, {}},        // a word of its own stays whole
        {"carpet", false, {}},            // not car and pet
        {"happy", false, {}},
        {"xqzv", false, {}},
        {"cat", false, {}}, // too short to be two words
    };
    for (const Case &c : cases)
        if (c.knowsYou)
            EXPECT_EQ(partsOf(c.word, withYou), c.want) << c.word;
        else
            EXPECT_EQ(partsOf(c.word, none), c.want) << c.word;
}

TEST(Thesaurus, ReachesTheCatalogueWordsAWordStandsFor) {
    EXPECT_TRUE(reaches("kitten", "cat"));    // its gloss: young domestic cat
    EXPECT_TRUE(reaches("poodle", "dog"));    // a kind of dog
    EXPECT_TRUE(reaches("kittens", "cat"));   // the stem is the key
    EXPECT_TRUE(reaches("wolves", "wolf"));   // an irregular form reaches its lemma
    EXPECT_TRUE(reaches("gf", "girlfriend")); // the slang table
    EXPECT_TRUE(reaches("frightened", "scared"));
    // A kind of something whose stem Snowball would cut again (coffe -> coff, diseas -> disea).
    EXPECT_TRUE(reaches("espresso", "coffee"));
    EXPECT_TRUE(reaches("diphtheria", "disease"));
    // Senses few mean stay out: the date palm's fruit, the crane that is a bird or a machine,
    // the computer's mouse.
    EXPECT_FALSE(reaches("date", "fruit"));
    EXPECT_FALSE(reaches("date", "food"));
    EXPECT_FALSE(reaches("crane", "bird"));
    EXPECT_FALSE(reaches("mouse", "instrument"));
    // A verb's looser hypernym only when nothing nearer is known: frightened is not excited.
    EXPECT_FALSE(reaches("frightened", "excited"));
    // A gloss that names a thing by a relation says no kind of it: an aunt is "the sister of
    // your father or mother", no sister, and a relative; a nephew no son. A kind qualified by
    // where it lives is still that kind ("doglike nocturnal mammal of Africa").
    EXPECT_FALSE(reaches("aunt", "sister"));
    EXPECT_TRUE(reaches("aunt", "relatives"));
    EXPECT_FALSE(reaches("nephew", "son"));
    EXPECT_TRUE(reaches("hyena", "mammal"));
    EXPECT_TRUE(thesaurusTargets(stemWord("xqzvw")).empty());
}

TEST(Thesaurus, FeelingsReachTheCatalogueThroughWordNetsIndirectLinks) {
    struct Case {
        const char *word, *target;
        bool want;
    } cases[] = {
        // Similar to ill-natured, which the catalogue lacks, whose own similar words it has.
        {"surly", "grumpy", true},
        {"surly", "glum", true},
        // See also unhappy, whose see-also is sad.
        {"joyless", "sad", true},
        // One sense of high (in high spirits) leads to happy, but few of its uses mean it.
        {"high", "happy", false},
        // A gloss that negates its head ("beyond hope") is not followed to it.
        {"hopeless", "hope", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(reaches(c.word, c.target), c.want) << c.word << " -> " << c.target;
}

// The search shows a word's first target's faces first, so the order is what it finds.
TEST(Thesaurus, AWordsTargetsComeInTheOrderTheyStandForIt) {
    auto at = [](const std::vector<std::string> &t, const char *word) {
        return std::find(t.begin(), t.end(), stemWord(word)) - t.begin();
    };
    struct Case {
        const char *word, *first, *later;
    } cases[] = {
        // The stem is cheering's too, whose shout weighs more; happy names a category.
        {"cheerfulness", "happy", "shout"},
        // The stronger first, though far more faces carry content.
        {"jeering", "mock", "content"},
        // Equally strong (one synset): the word more faces carry.
        {"accusatory", "guilty", "criminal"},
        // Nearer first: sorrow at the first step; sad, though a category, only beyond.
        {"bereft", "sorrow", "sad"},
        // A category's name comes first only in the sense its faces are about: baffle shares
        // a synset with amaze (bewilder), and the amazed faces are astonished...
        {"baffled", "confused", "amazed"},
        {"mystified", "puzzled", "amazed"},
        // ...which is what astonishment reaches them through.
        {"stunned", "amazed", "astonish"},
        // A category of things of many kinds is no concept of its name: pain and terror are
        // kinds of activity, but the activities' faces (pushing, biting, massages) do not come
        // first for them.
        {"pain", "hurt", "activities"},
        {"terror", "panic", "activities"},
    };
    for (const Case &c : cases) {
        const std::vector<std::string> t = thesaurusTargets(stemWord(c.word)).strings();
        ASSERT_LT(at(t, c.later), static_cast<std::ptrdiff_t>(t.size())) << c.word << " -> " << c.later;
        EXPECT_LT(at(t, c.first), at(t, c.later)) << c.word << ": " << c.first << " before " << c.later;
    }
}

// Lemmas that share a stem shared one entry: a word typed is looked up as typed first, and
// reaches its own lemma's words, not those of a stranger to it that only shares the stem.
TEST(Thesaurus, ATypedWordReachesItsOwnLemmasWordsNotThoseOfAStrangerOfItsStem) {
    struct Case {
        const char *word, *own, *stranger; // stranger: a word of the stem's entry it must not reach
    } cases[] = {
        // Revolve and revolver share a stem; a revolver is no form of revolving.
        {"revolve", "turn", "pistol"},
        {"revolver", "pistol", nullptr},
        // The verb's form is the verb's: complaining, not the fish.
        {"carping", "disapprove", "seafood"},
        // A form of a lone lemma has no entry of its own: its stem answers for it.
        {"spaniels", "dog", nullptr},
        {"stallions", "horse", nullptr},
    };
    for (const Case &c : cases) {
        const std::string stem = stemWord(c.word);
        const TextList typed = typedWordTargets(c.word, stem);
        EXPECT_TRUE(holdsStemOf(typed, c.own)) << c.word << " -> " << c.own;
        if (c.stranger) {
            // The stem's entry holds the stranger's word: the typed word's own entry does not.
            EXPECT_TRUE(holdsStemOf(thesaurusTargets(stem), c.stranger))
                << c.word << " (stem) -> " << c.stranger;
            EXPECT_FALSE(holdsStemOf(typed, c.stranger)) << c.word << " -> " << c.stranger;
        }
    }
    EXPECT_EQ(typedWordTargets("spaniels", stemWord("spaniels")).strings(),
              thesaurusTargets(stemWord("spaniels")).strings());
    EXPECT_TRUE(typedWordTargets("xqzvw", stemWord("xqzvw")).empty());
}

TEST(Thesaurus, AFeelingReachedIndirectlyFindsItsFacesInTheBuiltInCatalogue) {
    const Index &idx = builtinCatalogue();
    struct Case {
        const char *query;
        std::vector<std::string_view> words; // a fitting face carries one of them
    } cases[] = {
        {"crestfallen", {"sad", "gloomy", "glum", "depressed", "downcast", "down", "lonely", "sorrow"}},
        {"surly", {"angry", "mad", "grumpy", "glum", "irritated", "annoyed", "cross", "sulk"}},
        {"joyless", {"sad", "gloomy", "glum", "depressed", "downcast", "down", "sorrow", "unhappy"}},
    };
    for (const Case &c : cases) {
        const std::vector<int> found = Filter(idx, c.query, "");
        ASSERT_GE(found.size(), 10u) << c.query;
        for (size_t k = 0; k < 10; ++k) {
            const EntryRef e = idx.Entries[static_cast<size_t>(found[k])];
            bool fits = std::find(c.words.begin(), c.words.end(), e.C) != c.words.end();
            for (std::string_view g : e.G)
                fits = fits || std::find(c.words.begin(), c.words.end(), g) != c.words.end();
            EXPECT_TRUE(fits) << c.query << ": " << e.T;
        }
    }
}

// Shorthand WordNet knows nothing of finds its faces through the slang table alone, the faces
// of the table's first word for it first; a phrase typed apart, through its key written joined.
TEST(Thesaurus, ShorthandFindsFittingFacesFirstInTheBuiltInCatalogue) {
    const Index &idx = builtinCatalogue();
    struct Case {
        const char *query, *key, *first;     // key: the table's word the query reaches
        std::vector<std::string_view> words; // a fitting face carries one of them
    } cases[] = {
        {"lmaooo", "lmaooo", "laugh", {"laugh", "laughing", "haha", "lol", "funny"}},
        {"hahaha", "hahaha", "haha", {"laugh", "laughing", "haha", "lol", "funny"}},
        {"byee", "byee", "bye", {"bye", "goodbye", "farewell", "later", "byebye"}},
        {"l8r", "l8r", "later", {"bye", "goodbye", "farewell", "later", "seeya"}},
        {"hiya", "hiya", "hi", {"hi", "hello", "hey", "greeting"}},
        {"gnight", "gnight", "goodnight", {"goodnight", "nightnight", "sweetdreams", "gn"}},
        {"tysm", "tysm", "thanks", {"thanks", "thank", "thankyou", "grateful"}},
        {"sry", "sry", "sorry", {"sorry", "apologize", "apology"}},
        {"yup", "yup", "yes", {"yes", "ok", "okay", "nod", "agree"}},
        {"nooo", "nooo", "nope", {"no", "nope", "refuse", "deny"}},
        {"wut", "wut", "huh", {"huh", "confused", "what", "puzzled"}},
        {"ilysm", "ilysm", "loveyou", {"loveyou", "love", "heart", "hearts"}},
        {"ffs", "ffs", "annoyed", {"annoyed", "frustrated", "ugh", "facepalm"}},
        {"omfg", "omfg", "shocked", {"shocked", "surprised", "surprise", "wow", "gasp"}},
        {"oh my god", "ohmygod", "shocked", {"shocked", "surprised", "surprise", "wow", "gasp"}},
    };
    for (const Case &c : cases) {
        const std::vector<std::string> t = thesaurusTargets(stemWord(c.key)).strings();
        EXPECT_EQ(t.empty() ? "" : t.front(), stemWord(c.first)) << c.key;
        const std::vector<int> found = Filter(idx, c.query, "");
        EXPECT_GE(found.size(), 10u) << c.query;
        for (size_t k = 0; k < std::min<size_t>(10, found.size()); ++k) {
            const EntryRef e = idx.Entries[static_cast<size_t>(found[k])];
            bool fits = std::find(c.words.begin(), c.words.end(), e.C) != c.words.end();
            for (std::string_view g : e.G)
                fits = fits || std::find(c.words.begin(), c.words.end(), g) != c.words.end();
            EXPECT_TRUE(fits) << c.query << ": " << e.T;
        }
    }
}

TEST(Thesaurus, RelatedWordsAreTheNearestCategoryOfWhatAWordNames) {
    const Index &idx = builtinCatalogue();
    struct Case {
        const char *word;
        std::vector<std::string> want;
    } cases[] = {
        {"tapir", {"animals"}}, {"pelican", {"bird"}},
        {"smallpox", {"sick"}}, // a disease is a sickness, whose stem the category's is
        {"sloth", {}},          // the thesaurus reaches lazy: searched, not suggested
        {"wombat", {}},         // a marsupial, as the kangaroo's faces are: searched too
        {"happy", {}},          // the catalogue's own word
        {"franchise", {}},      // a document, which the category "writing" is not
        {"thessaloniki", {}},   // a city is an instance of one, no kind of anything
        {"xqzvw", {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(relatedWords(stemWord(c.word)).strings(), c.want) << c.word;
        // Spelt as the category is, so that the offer, once taken, finds its faces.
        for (const std::string &w : c.want)
            EXPECT_FALSE(Filter(idx, w, "").empty()) << w;
    }
}

TEST(Thesaurus, KittenFindsCatFacesInTheBuiltInCatalogue) {
    const Index &idx = builtinCatalogue();
    const std::vector<int> found = Filter(idx, "kitten", "");
    ASSERT_GE(found.size(), 10u);
    for (size_t k = 0; k < 10; ++k) {
        const EntryRef e = idx.Entries[static_cast<size_t>(found[k])];
        bool cat = e.C == "cat";
        for (std::string_view g : e.G)
            cat = cat || g == "cat" || g == "kitten" || g == "kitty";
        EXPECT_TRUE(cat) << e.T;
    }
    // The slang table still widens what a word finds (the self-test's check).
    EXPECT_GT(Filter(idx, "gf", "").size(), Filter(idx, "girlfriend", "").size());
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
        {"cat", "", {1, 5, 4}}, // whole words (a tag, the capital category), then catch
        {"cats", "", {1, 5}},   // through the stem; no word starts with "cats"
        {"CAT", "cat", {1}},    // upper-case input, exact category
        {"cat", "CAT", {}},     // category differs in letter case only
        {"cat", "dog", {}},
        {"creepy smile", "", {2}}, // AND between words
        {"smile creepy", "", {2}},
        {"smile", "", {2, 6}},
        {"girlfriend", "", {10}},
        {"gf", "", {10, 3}}, // the slang table's words, its first (girlfriend) first
        {"gf", "love", {3}},
        {"lmaooo", "", {5}}, // shorthand no face carries: its table words' faces
        {"hiya", "", {7}},
        {"ilysm", "", {3}},
        {"xd", "", {5}}, // a capital face found by its lower-case form
        {"привет", "", {7}},
        {"ПРИВЕТ", "", {7}},
        {"‿", "", {2, 3, 6}}, // a piece of the face text
        {"┻━┻", "", {8}},
        {"flip", "", {8}},
        {"e", "", {}}, // a letter inside words is no word start
        {"sm", "", {2, 6}},
        {"creepy nothere", "", {}},
        {"xyzzy", "", {}},
        {"cr sm", "creepy", {2}},
        {"cr ha", "creepy", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Filter(*idx, c.query, c.category), c.want)
            << '"' << c.query << "\" in \"" << c.category << '"';
}

TEST(Filter, RanksWholeWordsThenPartsThenStartsThenTheThesaurus) {
    IndexPtr idx = loadEntries({
        {"(a)", "food", {"fries", "snack"}, {}},    // 0
        {"(b)", "friends", {"friends", "hug"}, {}}, // 1
        {"(c)", "drink", {"bubbletea"}, {}},        // 2
        {"(d)", "drink", {"tea", "cup"}, {}},       // 3
        {"(e)", "pony", {"pony"}, {}},              // 4
        {"(f)", "sleepy", {"sleepy"}, {}},          // 5
        {"(g)", "sleep", {"sleeping"}, {}},         // 6
        {"(h)", "animal", {"cat"}, {}},             // 7
        {"(i)", "hand", {"thumbsup"}, {}},          // 8
        {"(j)", "walk", {"hikes", "mountain"}, {}}, // 9
        {"(k)", "laugh", {"tickling"}, {}},         // 10
        {"(l)", "food", {"box", "lunch"}, {}},      // 11
        {"(m)", "sport", {"boxing", "glove"}, {}},  // 12
    });
    ASSERT_TRUE(idx);
    struct Case {
        std::string query;
        std::array<std::vector<int>, kTiers> want; // whole, part, start, thesaurus, some words
    };
    const Case cases[] = {
        {"fries", {{{0}, {}, {}, {}}}}, // not friends
        // A word as typed before a word that only shares its stem, catalogue order else.
        {"boxing", {{{12, 11}, {}, {}, {}}}},
        {"box", {{{11, 12}, {}, {}, {}}}},
        {"boxes", {{{11, 12}, {}, {}, {}}}},
        {"fry", {{{0}, {}, {}, {}}}},
        {"ponies", {{{4}, {}, {}, {}}}},
        {"tickling", {{{10}, {}, {}, {}}}},
        {"tickle", {{{10}, {}, {}, {}}}},
        {"tick", {{{}, {}, {10}, {}}}},
        {"hiking", {{{9}, {}, {}, {}}}},
        {"hike", {{{9}, {}, {}, {}}}},
        {"tea", {{{3}, {2}, {}, {}}}},
        {"bubble tea", {{{2}, {}, {}, {}}}}, // the words joined are a tag
        {"bubbletea", {{{2}, {}, {}, {}}}},
        {"thumbs up", {{{8}, {}, {}, {}}}},
        {"bubble-tea", {{{2}, {}, {}, {}}}}, // hyphenated, the words joined as well
        {"up thumbs", {{{}, {8}, {}, {}}}},  // each word a part
        {"up", {{{}, {8}, {}, {}}}},
        {"sleep", {{{6}, {}, {5}, {}}}},
        {"kitten", {{{}, {}, {}, {7}}}},
        {"kitten cat", {{{}, {}, {}, {7}}}},       // a face ranks by its worst word
        {"hug fries", {{{}, {}, {}, {}, {1, 0}}}}, // no face has both: those of either
        {"the tea", {{{3}, {2}, {}, {}}}},         // a function word among others carries nothing
        {"i'm so much tea", {{{3}, {2}, {}, {}}}}, // nor a contraction's pieces, nor degree
        {"dont tea", {{{3}, {2}, {}, {}}}},
        {"pony's", {{{4}, {}, {}, {}}}}, // a possessive's s carries nothing
        {"of", {{}}},                    // alone it is looked for
    };
    for (const Case &c : cases)
        EXPECT_EQ(FilterByTier(*idx, c.query, ""), c.want) << '"' << c.query << '"';
}

TEST(Filter, FacesWithSomeOfTheWordsWhenNoFaceHasThemAll) {
    // Words of no meaning to the thesaurus, so that only the faces' own words link them.
    IndexPtr idx = loadEntries({
        {"(a)", "animal", {"cats"}, {}},        // 0
        {"(b)", "animal", {"cat", "zorb"}, {}}, // 1
        {"(c)", "dog", {"quib"}, {}},           // 2
        {"(d)", "dog", {"quib", "frell"}, {}},  // 3
        {"(e)", "party", {"blick"}, {}},        // 4
        {"(f)", "party", {"blick"}, {}},        // 5
        {"(g)", "party", {"blick"}, {}},        // 6
        {"(h)", "animal", {"frell"}, {}},       // 7
    });
    ASSERT_TRUE(idx);
    struct Case {
        const char *query;
        const char *category;
        std::vector<int> want;
        bool some = true; // found in the tier of some words
    } cases[] = {
        {"quib blick", "", {2, 3, 4, 5, 6}}, // the word of fewer faces first, whatever its place
        {"blick quib", "", {2, 3, 4, 5, 6}},
        {"quib cat", "", {2, 3, 1, 0}}, // as many: the earlier word first; cat as typed before cats
        {"cat quib", "", {1, 0, 2, 3}},
        {"frell zorb", "", {1, 3, 7}},
        {"frell zorb", "animal", {7, 1}},
        {"kitten blick", "", {4, 5, 6, 0, 1}}, // a word the face carries before a thesaurus's
        {"zorb cat blick", "", {1}},           // only the faces with the most of the words
        {"blick zorb cat quib frell", "", {1, 3}},
        {"quib xyzzy", "", {}, false},      // a word that finds nothing is not left out
        {"quib blick", "party", {}, false}, // nor one that finds nothing in the category
        {"quib", "party", {}, false},
        {"zorb cat", "", {1}, false}, // a face with all of them: nothing else
    };
    for (const Case &c : cases) {
        const auto tiers = FilterByTier(*idx, c.query, c.category);
        EXPECT_EQ(Filter(*idx, c.query, c.category), c.want)
            << '"' << c.query << "\" in \"" << c.category << '"';
        EXPECT_EQ(!tiers[kSome].empty(), c.some) << '"' << c.query << "\" in \"" << c.category << '"';
    }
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

TEST(Filter, FaceTextIsFoundInEveryBlockOfSixtyFourEntries) {
    // The face signatures are kept a bit at a time over blocks of 64 entries: faces at the
    // edges of the blocks, and texts of no word (punctuation) that only the face's own text
    // can hold; the same texts in a label reach nothing.
    std::vector<Entry> entries(200, Entry{"x", "c", {}, {}});
    const size_t faces[] = {0, 63, 64, 127, 128, 199};
    for (size_t at : faces)
        entries[at].T = at % 2 ? "(;_;)" : ";_; /";
    for (size_t at : {1u, 65u, 130u})
        entries[at].L = {";_; / ("};
    IndexPtr idx = loadEntries(entries);
    ASSERT_TRUE(idx);
    struct Case {
        const char *query;
        std::vector<int> want;
    };
    const Case cases[] = {
        {";_;", {0, 63, 64, 127, 128, 199}},
        {"_", {0, 63, 64, 127, 128, 199}},
        {"(", {63, 127, 199}},
        {"/", {0, 64, 128}},
        {";_; /", {0, 64, 128}},
        {"(;", {63, 127, 199}},
        {";;", {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Filter(*idx, c.query, ""), c.want) << '"' << c.query << '"';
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
    "cat's",
    "ab-ba",
    "t's ab",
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
    "( )",
    ") _ (",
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
        std::sort(w.begin(), w.end());
        std::sort(n.begin(), n.end());
        EXPECT_TRUE(std::includes(w.begin(), w.end(), n.begin(), n.end())) << narrow;
    }
}

} // namespace
