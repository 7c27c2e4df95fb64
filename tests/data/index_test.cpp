#include "base/files.h"
#include "data/catalogue.h"
#include "data/search.h"
#include "support/fixtures.h"
#include "support/test_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(ConfigDir, FollowsTheEnvironment) {
    struct Case {
        std::optional<std::string> xdg, home;
        std::string want; // "" when an error is wanted
    };
    const Case cases[] = {
        {"/x/conf", "/home/u", "/x/conf/zelvorn-picker"},
        {"/x//conf/./", "/home/u", "/x/conf/zelvorn-picker"},
        {"/x/a/../conf", std::nullopt, "/x/conf/zelvorn-picker"},
        // A relative base is ignored as if unset (the start says so).
        {"conf", "/home/u", "/home/u/.config/zelvorn-picker"},
        {"./conf", "/home/u", "/home/u/.config/zelvorn-picker"},
        {"conf", std::nullopt, ""},
        {"", "/home/u", "/home/u/.config/zelvorn-picker"},
        {std::nullopt, "/home/u/", "/home/u/.config/zelvorn-picker"},
        {std::nullopt, "/", "/.config/zelvorn-picker"},
        {std::nullopt, "", ""},
        {std::nullopt, std::nullopt, ""},
        {"", std::nullopt, ""},
    };
    for (const Case &c : cases) {
        EnvGuard x("XDG_CONFIG_HOME", c.xdg);
        EnvGuard h("HOME", c.home);
        Result<std::string> r = configDir();
        std::string label = c.xdg.value_or("(unset)") + " / " + c.home.value_or("(unset)");
        if (c.want.empty()) {
            EXPECT_TRUE(r.err) << label << " gave " << r.value;
        } else {
            EXPECT_FALSE(r.err) << label << ": " << r.err.text();
            EXPECT_EQ(r.value, c.want) << label;
        }
    }
}

TEST(LoadIndex, DecodesLeniently) {
    // Members in capitals, unknown members, nulls, a null element, duplicate members.
    Result<IndexPtr> r = loadIndex(R"j([
        {"T":"(=^･ω･^=)","C":"cat","G":["cat","kitty"],"L":["Cat"],"extra":{"x":[1,2]}},
        null,
        {"t":"x","c":null,"g":null,"l":["A", "B"]},
        {"t":"first","t":"second","Tag":"ignored"},
        {"\u0074":"escaped name"}
    ])j");
    ASSERT_FALSE(r.err) << r.err.text();
    const Index &idx = *r.value;
    ASSERT_EQ(idx.Entries.size(), 5u);
    EXPECT_EQ(idx.Entries[0].T, "(=^･ω･^=)");
    EXPECT_EQ(idx.Entries[0].C, "cat");
    EXPECT_EQ(idx.Entries[0].G, (std::vector<std::string>{"cat", "kitty"}));
    EXPECT_EQ(idx.Entries[0].L, std::vector<std::string>{"Cat"});
    EXPECT_EQ(idx.Entries[1].T, "");
    EXPECT_EQ(idx.Entries[1].C, "");
    EXPECT_TRUE(idx.Entries[1].G.empty());
    EXPECT_EQ(idx.Entries[2].C, "");
    EXPECT_TRUE(idx.Entries[2].G.empty());
    EXPECT_EQ(idx.Entries[2].L, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(idx.Entries[3].T, "second");
    EXPECT_EQ(idx.Entries[4].T, "escaped name");
}

TEST(LoadIndex, RejectsWhatDoesNotFit) {
    struct Case {
        std::string json, want; // want: the exact error, or "json: " for any reader error
    };
    const Case cases[] = {
        {"[]", "zelvorn data is empty"},
        {"null", "zelvorn data is empty"},
        {" null ", "zelvorn data is empty"},
        {R"([{"t":"a"},])", "json: "},
        {R"([{"t":"a"})", "json: "},
        {R"([{"t":"a"}] [])", "json: "},
        {"", "json: "},
        {"[\"\xff\"]", "json: "},
        {R"({"t":"a"})", "json: cannot unmarshal object into value of type []Entry"},
        {R"("faces")", "json: cannot unmarshal string into value of type []Entry"},
        {R"([{"t":"a"},"b"])", "json: cannot unmarshal string into Entry"},
        {R"([{"t":"a"},[]])", "json: cannot unmarshal array into Entry"},
        {R"([{"t":1}])", "json: cannot unmarshal number into Entry.t of type string"},
        {R"([{"C":true}])", "json: cannot unmarshal bool into Entry.c of type string"},
        {R"([{"g":"cat"}])", "json: cannot unmarshal string into Entry.g of type []string"},
        {R"([{"l":["a",2]}])", "json: cannot unmarshal number into Entry.l of type string"},
        {R"([{"t":"ok"},{"t":"ok","g":{}}])", "json: cannot unmarshal object into Entry.g of type []string"},
    };
    for (const Case &c : cases) {
        Result<IndexPtr> r = loadIndex(c.json);
        ASSERT_TRUE(r.err) << c.json;
        EXPECT_FALSE(r.value) << c.json;
        if (c.want == "json: ") {
            EXPECT_EQ(r.err.text().rfind("json: ", 0), 0u) << c.json << " -> " << r.err.text();
            EXPECT_GT(r.err.text().size(), 6u);
            EXPECT_EQ(r.err.text().find('\n'), std::string::npos);
        } else {
            EXPECT_EQ(r.err.text(), c.want) << c.json;
        }
    }
}

TEST(LoadIndex, BuildsHayCountsAndLookups) {
    IndexPtr idx = loadEntries({
        {"(ПРИВЕТ)", "Greet", {"Hello", "wave"}, {"Big Hello", "x"}},
        {"o_O", "", {}, {}},
        {"dup", "b", {}, {}},
        {"solo", "a", {}, {"L"}},
        {"dup", "b", {}, {}},
        {"o_O", "", {}, {}},
    });
    ASSERT_TRUE(idx);
    EXPECT_EQ(idx->hay, (std::vector<std::string>{
                            "(привет) greet hello wave big hello x",
                            "o_o   ", // three separating spaces around the empty parts
                            "dup b  ",
                            "solo a  l",
                            "dup b  ",
                            "o_o   ",
                        }));
    auto positions = [&idx](std::string_view face) {
        std::span<const int32_t> p = idx->positionsOf(face);
        return std::vector<int>(p.begin(), p.end());
    };
    // The four faces and every position, each face's ascending.
    EXPECT_EQ(positions("dup"), (std::vector<int>{2, 4}));
    EXPECT_EQ(positions("o_O"), (std::vector<int>{1, 5}));
    EXPECT_EQ(positions("(ПРИВЕТ)"), std::vector<int>{0});
    EXPECT_EQ(positions("solo"), std::vector<int>{3});
    EXPECT_TRUE(positions("o_o").empty()); // the lookup keeps the face as written
    EXPECT_TRUE(positions("").empty());
    EXPECT_TRUE(positions("zzz").empty());

    std::vector<std::pair<std::string, int>> cats;
    for (const Category &c : idx->Cats)
        cats.emplace_back(c.Name, c.Count);
    // The empty name counts like any other; equal counts go by byte order.
    EXPECT_EQ(cats, (std::vector<std::pair<std::string, int>>{{"", 2}, {"b", 2}, {"Greet", 1}, {"a", 1}}));
}

TEST(LoadIndex, EqualCountsFollowByteOrder) {
    std::vector<Entry> entries;
    auto add = [&](const std::string &cat, int n) {
        for (int i = 0; i < n; ++i)
            entries.push_back({cat + std::to_string(i), cat, {}, {}});
    };
    add("writing", 3);
    add("ärger", 3);
    add("big", 4);
    add("friend", 3);
    add("Zoo", 3);
    add("friends", 3);
    IndexPtr idx = loadEntries(entries);
    ASSERT_TRUE(idx);
    std::vector<std::string> names;
    for (const Category &c : idx->Cats)
        names.push_back(c.Name);
    EXPECT_EQ(names, (std::vector<std::string>{"big", "Zoo", "friend", "friends", "writing", "ärger"}));
}

TEST(LoadIndex, BuiltInCatalogueKeepsTheInvariants) {
    const Index &idx = builtinCatalogue();
    ASSERT_FALSE(idx.Entries.empty());
    EXPECT_EQ(idx.hay.size(), idx.Entries.size());
    int total = 0;
    for (size_t k = 0; k < idx.Cats.size(); ++k) {
        total += idx.Cats[k].Count;
        if (k) {
            const Category &a = idx.Cats[k - 1], &b = idx.Cats[k];
            EXPECT_TRUE(a.Count > b.Count || (a.Count == b.Count && a.Name < b.Name))
                << a.Name << " / " << b.Name;
        }
    }
    EXPECT_EQ(total, static_cast<int>(idx.Entries.size()));
    // Each face leads to its own entries, in ascending order, this one among them.
    for (size_t i = 0; i < idx.Entries.size(); ++i) {
        const std::string_view text = idx.Entries[i].T;
        std::span<const int32_t> list = idx.positionsOf(text);
        EXPECT_TRUE(std::binary_search(list.begin(), list.end(), static_cast<int32_t>(i))) << text;
        for (size_t k = 0; k < list.size(); ++k) {
            EXPECT_EQ(idx.Entries[static_cast<size_t>(list[k])].T, text);
            if (k) {
                EXPECT_LT(list[k - 1], list[k]);
            }
        }
    }
}

// The built-in catalogue is prepared at build time; it must give what loading its JSON gives.
TEST(LoadIndex, BuiltInFormEqualsLoadingTheJson) {
    Result<std::string> json = readFile(ZV_CATALOGUE_JSON);
    ASSERT_FALSE(json.err) << json.err.text();
    Result<IndexPtr> loaded = loadIndex(json.value);
    ASSERT_FALSE(loaded.err) << loaded.err.text();
    const Index &want = *loaded.value, &got = builtinCatalogue();

    ASSERT_EQ(got.Entries.size(), want.Entries.size());
    const std::vector<Entry> gotEntries = entriesOf(got), wantEntries = entriesOf(want);
    for (size_t i = 0; i < wantEntries.size(); ++i) {
        ASSERT_EQ(gotEntries[i], wantEntries[i]) << "entry " << i << ": " << wantEntries[i].T;
        ASSERT_EQ(got.hay[i], want.hay[i]) << "entry " << i;
        const std::span<const int32_t> a = got.positionsOf(wantEntries[i].T),
                                       b = want.positionsOf(wantEntries[i].T);
        ASSERT_TRUE(std::equal(a.begin(), a.end(), b.begin(), b.end())) << "entry " << i;
    }
    ASSERT_EQ(got.Cats.size(), want.Cats.size());
    for (size_t k = 0; k < want.Cats.size(); ++k) {
        EXPECT_EQ(got.Cats[k].Name, want.Cats[k].Name) << k;
        EXPECT_EQ(got.Cats[k].Count, want.Cats[k].Count) << k;
    }
    for (const char *q : {"", "e", "cat", "sad", "gf", "creepy smile", "ツ", "(", "qzxv"})
        for (const std::string &cat : {std::string(), want.Cats.front().Name, want.Cats.back().Name})
            EXPECT_EQ(Filter(got, q, cat), Filter(want, q, cat)) << q << " in " << cat;
}

class ReadData : public ::testing::Test {
  protected:
    TempDir tmp;
    EnvGuard xdg{"XDG_CONFIG_HOME", tmp.path()};
    std::string dir = tmp.file("zelvorn-picker");
    std::string file = dir + "/zelvorn.json";

    void SetUp() override { ASSERT_EQ(mkdir(dir.c_str(), 0755), 0); }

    static IndexPtr builtin() {
        Result<IndexPtr> r = builtinIndex();
        EXPECT_FALSE(r.err);
        return r.value;
    }
    static void expectBuiltin(const Result<IndexPtr> &r) {
        ASSERT_FALSE(r.err) << r.err.text();
        IndexPtr want = builtin();
        ASSERT_EQ(r.value->Entries.size(), want->Entries.size());
        EXPECT_EQ(r.value->hay.strings(), want->hay.strings());
    }
};

TEST_F(ReadData, UsesTheUsersFile) {
    putFile(file, catalogueJson({{"mine", "c", {"own"}, {}}}));
    Result<IndexPtr> r = readData();
    ASSERT_FALSE(r.err) << r.err.text();
    ASSERT_EQ(r.value->Entries.size(), 1u);
    EXPECT_EQ(r.value->Entries[0].T, "mine");
}

TEST_F(ReadData, FallsBackOnlyWhenThereIsNoFile) {
    expectBuiltin(readData()); // missing
    ASSERT_EQ(symlink("nowhere", file.c_str()), 0);
    expectBuiltin(readData()); // a dangling link is nothing either
    unlink(file.c_str());
    // A file that is there but cannot be read is told, not hidden behind the built-in faces.
    ASSERT_EQ(mkdir(file.c_str(), 0755), 0);
    Result<IndexPtr> r = readData();
    EXPECT_EQ(r.err.text(), "read " + file + ": is a directory");
    EXPECT_FALSE(r.value);
}

TEST_F(ReadData, AFileRefusedForItsKindOrSizeIsAnError) {
    // Falling back here would hide the user's file behind the built-in faces without a word.
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    Result<IndexPtr> r = readData();
    EXPECT_EQ(r.err.text(), "read " + file + ": is a FIFO, not a regular file");
    EXPECT_FALSE(r.value);
    unlink(file.c_str());
    putFile(file, catalogueJson({{"mine", "c", {"own"}, {}}}) + std::string(kCatalogueLimit, ' '));
    r = readData();
    EXPECT_EQ(r.err.text(), "read " + file + ": larger than the limit of 64 MiB");
    EXPECT_FALSE(r.value);
}

TEST_F(ReadData, FallsBackWithoutAConfigDirectory) {
    putFile(file, "[]");
    {
        // A relative value is ignored as if unset: ~/.config, where the user's files are.
        EnvGuard rel("XDG_CONFIG_HOME", "relative/dir");
        EnvGuard home("HOME", tmp.path());
        const std::string mine =
            writeCatalogueFile(tmp.file(".config"), catalogueJson({{"mine", "c", {}, {}}}));
        EXPECT_EQ(configDir().value, tmp.file(".config/zelvorn-picker"));
        Result<IndexPtr> r = readData();
        ASSERT_FALSE(r.err) << r.err.text();
        EXPECT_EQ(r.value->Entries[0].T, "mine");
        std::filesystem::remove(mine);
        expectBuiltin(readData());
    }
    EnvGuard noXdg("XDG_CONFIG_HOME", std::nullopt);
    EnvGuard noHome("HOME", std::nullopt);
    expectBuiltin(readData());
}

// The message names the file and where in it the fault is: line and column for a text that is
// not JSON, the entry (counted from 1) for one that does not decode.
TEST_F(ReadData, ABrokenFileIsAnErrorNamingTheFileAndThePlace) {
    const std::pair<std::string, std::string> cases[] = {
        {"[]", ": zelvorn data is empty"},
        {"null", ": zelvorn data is empty"},
        {"[\n {\"t\": \"a\"},\n {\"t\": \"b\" \"c\": \"x\"}\n]",
         // json-glib names the token before the fault, at the place where the comma belongs
         ":3:10: unexpected string constant \"b\", expected character `,'"},
        {"[{\"t\":\"a\"},]", ":1:11: unexpected character `,', expected character `]'"},
        {"[{\"t\":\"a\"},\n {\"t\":5}]",
         ": entry 2: json: cannot unmarshal number into Entry.t of type string"},
        {"[\"\xff\"]", ": JSON data must be UTF-8 encoded"},
        // json-glib would recurse once per bracket to place this fault, and overflow its stack
        {std::string(100000, '[') + std::string(100000, ']'), ":1:65: nested deeper than 64 levels"},
        // json-glib reads a single-quoted string and a comment where JSON has none: behind them
        // it found brackets the depth was not counted over, and recursed on them as deep.
        {"['\"', " + std::string(100000, '[') + std::string(100000, ']') + "]",
         ":1:2: unexpected character `''"},
        {"[/* \" */ " + std::string(100000, '[') + std::string(100000, ']') + "]",
         ":1:2: unexpected character `/'"},
        {"[1,\n 'a']", ":2:2: unexpected character `''"},
        {"// note\n[]", ":1:1: unexpected character `/'"},
        // A fault before the quote is json-glib's to place.
        {"[1 2, 'a']", ":1:2: unexpected number `1', expected character `,'"},
        // Inside strings they are text: json-glib reads to the end (and names the token before).
        {"[\"it's\", \"a/b\"", ":1:14: unexpected string constant \"a/b\", expected character `,'"},
    };
    for (const auto &[content, want] : cases) {
        putFile(file, content);
        Result<IndexPtr> r = readData();
        ASSERT_TRUE(r.err) << content;
        EXPECT_FALSE(r.value);
        EXPECT_EQ(r.err.text(), file + want) << content;
        // The loader's own error stays reachable behind the placed one.
        ASSERT_NE(r.err.cause(), nullptr) << content;
        EXPECT_EQ(r.err.cause()->text().rfind(
                      want.find("zelvorn data") != std::string::npos ? "zelvorn" : "json: ", 0),
                  0u)
            << r.err.cause()->text();
    }
}

} // namespace
