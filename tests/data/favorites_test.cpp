/*
 * Covers the favourites from end to end: where their file lies, how it is read and written, how a
 * face is toggled, and how favourites are pinned ahead of search results. The file tests work in a
 * temporary directory, and the path tests set the environment through guards. Two readers are held
 * to different promises: loadFavorites gives an empty list for a broken file, while readFavorites
 * reports the error. The pinning tests share a small catalogue in which one face stands at two
 * positions.
 */
#include "data/catalogue.h"
#include "data/favorites.h"
#include "support/fixtures.h"
#include "support/test_catalogue.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using List = std::vector<std::string>;

TEST(FavoritesPath, LivesInTheConfigDirectory) {
    {
        EnvGuard x("XDG_CONFIG_HOME", "/c//");
        EXPECT_EQ(favoritesPath(), "/c/zelvorn-picker/favorites.json");
    }
    EnvGuard x("XDG_CONFIG_HOME", "relative"); // ignored: the files are where the user keeps them
    EnvGuard h("HOME", "/home/u");
    EXPECT_EQ(favoritesPath(), "/home/u/.config/zelvorn-picker/favorites.json");
    // The relative XDG_CONFIG_HOME is still set here, so with HOME gone no usable base is left and
    // the path comes back empty.
    EnvGuard noHome("HOME", nullptr);
    EXPECT_EQ(favoritesPath(), "");
}

TEST(LoadFavorites, KeepsOnlyAWellShapedList) {
    struct Case {
        std::string content;
        List want;
    };
    // Empty strings and nulls are skipped one by one, but an element of another type costs the
    // whole list: ["A",1,"B"] gives nothing, not A and B. The second row spells one face both
    // escaped and plain, so repeats must be compared after decoding.
    const Case cases[] = {
        {R"(["A","","A","B"])", {"A", "B"}},
        {R"j(["(\u003e_\u003c)","<3","\u003c3"])j", {"(>_<)", "<3"}},
        {R"(["b","a"])", {"b", "a"}},
        {R"([])", {}},
        {R"(null)", {}},
        {R"(["A",null,"B"])", {"A", "B"}},
        {R"({"A":"B"})", {}},
        {R"(["A",1,"B"])", {}},
        {R"(["A",["B"]])", {}},
        {R"("A")", {}},
        {R"(["A",)", {}},
        {"", {}},
    };
    TempDir tmp;
    for (const Case &c : cases) {
        putFile(tmp.file("favorites.json"), c.content);
        EXPECT_EQ(loadFavorites(tmp.file("favorites.json")), c.want) << c.content;
    }
    EXPECT_EQ(loadFavorites(tmp.file("missing.json")), List{});
    EXPECT_EQ(loadFavorites(tmp.path()), List{});
    EXPECT_EQ(loadFavorites(""), List{});
}

// Several of these contents also appear in the loadFavorites table, where they give a plain empty
// list. Here the error lets a caller tell a damaged file from an empty one, and the value must
// stay empty beside it.
TEST(ReadFavorites, AFileThatIsThereButUnreadableIsAnError) {
    TempDir tmp;
    const std::string path = tmp.file("favorites.json");
    struct Case {
        std::string content, label;
    };
    const Case broken[] = {
        {"[\"a\xff\"]", "an invalid UTF-8 byte"},
        {std::string("[\"a\0b\"]", 7), "a raw NUL"},
        {std::string(2000, '[') + std::string(2000, ']'), "nesting too deep"},
        {R"(["A",1])", "a number among the faces"},
        {R"({"A":"B"})", "an object"},
        {"", "an empty file"},
    };
    for (const Case &c : broken) {
        putFile(path, c.content);
        Result<std::vector<std::string>> r = readFavorites(path);
        EXPECT_TRUE(r.err) << c.label;
        EXPECT_EQ(r.value, List{}) << c.label;
    }
    // The first 64 brackets are accepted, so the fault is placed at column 65.
    putFile(path, std::string(100000, '[') + std::string(100000, ']'));
    EXPECT_EQ(readFavorites(path).err.text(), path + ": json: 1:65: nested deeper than 64 levels");
    // Blanks alone are no JSON either; the message shows that the size is judged before the
    // content.
    putFile(path, std::string(kFavoritesLimit + 1, ' '));
    EXPECT_EQ(readFavorites(path).err.text(), "read " + path + ": larger than the limit of 16 MiB");
    unlink(path.c_str());
    // Nobody writes to this FIFO, so a plain blocking open for reading would hang the test; its
    // kind has to be noticed without waiting.
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    EXPECT_EQ(readFavorites(path).err.text(), "read " + path + ": is a FIFO, not a regular file");
    unlink(path.c_str());

    // Nothing there, or nothing to lose: no error.
    for (const std::string &fine : {std::string(R"(["A","A"])"), std::string("null"), std::string("[]")}) {
        putFile(path, fine);
        EXPECT_FALSE(readFavorites(path).err) << fine;
    }
    unlink(path.c_str());
    EXPECT_FALSE(readFavorites(path).err);
    EXPECT_FALSE(readFavorites("").err);
    // The link's target does not exist, so the path counts as missing, not as unreadable.
    ASSERT_EQ(symlink("nowhere", path.c_str()), 0);
    EXPECT_FALSE(readFavorites(path).err);
}

TEST(ReadFavorites, DropsRepeatsAmongManyFaces) {
    // 200,000 distinct faces and as many repeats, each dropped where it repeats.
    std::string json = "[";
    // Checking each new face against all those kept would take about 20 billion comparisons for
    // the first half alone, so a quadratic search would show as a very slow test.
    for (int i = 0; i < 200000; ++i)
        json += "\"face-" + std::to_string(i) + "\",";
    for (int i = 0; i < 200000; ++i)
        json += "\"face-" + std::to_string(i) + "\",";
    // Overwrites the last comma, which closes the array without leaving a trailing one.
    json.back() = ']';
    Result<std::vector<std::string>> r = decodeFavorites(json);
    ASSERT_FALSE(r.err) << r.err.text();
    ASSERT_EQ(r.value.size(), 200000u);
    EXPECT_EQ(r.value.front(), "face-0");
    EXPECT_EQ(r.value.back(), "face-199999");
}

TEST(SaveFavorites, WritesCompactJsonThatReadsBack) {
    TempDir tmp;
    std::string path = tmp.file("conf/zelvorn-picker/favorites.json");
    // The modes checked below depend on the process umask, so it is fixed first: under 077, for
    // instance, no directory could come out as 0755.
    UmaskGuard mask(022);
    Error e = saveFavorites(path, {});
    ASSERT_FALSE(e) << e.text();
    EXPECT_EQ(slurp(path), "[]");
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    ASSERT_EQ(stat(tmp.file("conf").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);

    const List faces = {"(>_<)", "a&b", "¯\\_(ツ)_/¯", "line\u2028sep", "\"q\""};
    ASSERT_FALSE(saveFavorites(path, faces));
    EXPECT_EQ(slurp(path), R"j(["(\u003e_\u003c)","a\u0026b","¯\\_(ツ)_/¯","line\u2028sep","\"q\""])j");
    EXPECT_EQ(loadFavorites(path), faces);
}

TEST(SaveFavorites, ReportsFailures) {
    EXPECT_EQ(saveFavorites("", {"a"}).text(), "no config directory");
    TempDir tmp;
    putFile(tmp.file("file"), "x");
    // A regular file stands where a directory is needed, and the error names that component
    // instead of the full target path.
    Error e = saveFavorites(tmp.file("file/zelvorn-picker/favorites.json"), {"a"});
    EXPECT_EQ(e.text(), "mkdir " + tmp.file("file") + ": not a directory");
    // The target is a directory: the write fails and the directory is untouched.
    ASSERT_EQ(mkdir(tmp.file("favorites.json").c_str(), 0755), 0);
    EXPECT_TRUE(saveFavorites(tmp.file("favorites.json"), {"a"}));
    struct stat st {};
    ASSERT_EQ(stat(tmp.file("favorites.json").c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
}

TEST(ToggleFav, AddsToTheFrontAndRemoves) {
    struct Case {
        List list;
        std::string text;
        List want;
    };
    const Case cases[] = {
        {{}, "X", {"X"}},
        {{"X"}, "Y", {"Y", "X"}},
        {{"Y", "X"}, "Y", {"X"}},
        {{"A", "B", "C"}, "B", {"A", "C"}},
        {{"A", "B", "C"}, "b", {"b", "A", "B", "C"}}, // byte-for-byte
        {{"A"}, "A", {}},
    };
    for (const Case &c : cases) {
        // The copy shows that toggleFav hands back a new list and leaves the one it was given
        // alone.
        const List before = c.list;
        EXPECT_EQ(toggleFav(c.list, c.text), c.want) << c.text;
        EXPECT_EQ(c.list, before);
    }
    EXPECT_EQ(toggleFav(toggleFav({}, "X"), "Y"), (List{"Y", "X"}));
}

// gtest builds the fixture anew for each test, so each has its own index. Expected results are
// positions in this list, so a new entry belongs at the end, or the numbers in the tests shift.
class Pinning : public ::testing::Test {
  protected:
    // Positions: 0 A(cat) 1 B(dog) 2 C(cat) 3 D(dog) 4 C(bird) 5 E(cat)
    IndexPtr idx = loadEntries({
        {"A", "cat", {"meow"}, {}},
        {"B", "dog", {"woof"}, {}},
        {"C", "cat", {"meow"}, {}},
        {"D", "dog", {"woof"}, {}},
        {"C", "bird", {"tweet"}, {}},
        {"E", "cat", {"purr"}, {}},
    });
};

TEST_F(Pinning, CountsFavouritesPresentInTheCatalogue) {
    ASSERT_TRUE(idx);
    EXPECT_EQ(favCount(*idx, {}), 0);
    EXPECT_EQ(favCount(*idx, {"A", "B"}), 2);
    EXPECT_EQ(favCount(*idx, {"C"}), 1); // two positions, one favourite
    // Z is not in the catalogue and "c" differs from "C" by case, which leaves only A.
    EXPECT_EQ(favCount(*idx, {"Z", "A", "c"}), 1);
}

TEST_F(Pinning, PinsMatchingFavouritesInListOrder) {
    ASSERT_TRUE(idx);
    struct Case {
        std::string query, category;
        List favs;
        bool only;
        std::vector<int> want;
    };
    // Pinned positions come first, in the order of favs, then the other matches in catalogue
    // order, none of them twice; with only set, the second part is left out. In "cat" the matches
    // are 0, 2 and 5: C pins 2, its position 4 is in bird, and 0 and 5 follow.
    const Case cases[] = {
        {"", "", {}, false, {0, 1, 2, 3, 4, 5}},
        {"", "", {}, true, {}},
        {"", "", {"D", "B"}, false, {3, 1, 0, 2, 4, 5}},
        {"", "", {"D", "B"}, true, {3, 1}},
        {"", "", {"E", "C", "A"}, false, {5, 2, 4, 0, 1, 3}}, // C pins both its positions in catalogue order
        {"", "", {"E", "C", "A"}, true, {5, 2, 4, 0}},
        {"meow", "", {"E", "C", "A"}, false, {2, 0}},    // E does not match; C in bird does not either
        {"", "cat", {"D", "C"}, false, {2, 0, 5}},       // D lies outside the category
        {"", "", {"Z", "B"}, false, {1, 0, 2, 3, 4, 5}}, // an unknown text pins nothing
        {"", "", {"B", "B"}, true, {1}},
        {"woof", "", {"A"}, true, {}},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(FilterFav(*idx, c.query, c.category, c.favs, c.only), c.want)
            << '"' << c.query << "\" in \"" << c.category << "\" only=" << c.only;
    }
}

} // namespace
