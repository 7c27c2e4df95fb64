/*
 * Follows a user's own faces from a JSON file into the catalogue and out again. mergeFaces builds
 * an index with them ahead of the base, withOwnFaces does so from a file, addOwnFace appends one
 * entry to that file, and exportCatalogue writes an index that loadIndex reads back. Errors are
 * values that test true when something failed, hence ASSERT_FALSE for success. expectMerged holds
 * the checks shared by both kinds of base.
 */
#include "base/files.h"
#include "data/own_faces.h"
#include "data/search.h"
#include "support/fixtures.h"
#include "support/test_catalogue.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// expectMerged counts on this order: entry 1 is the one it finds by kitty, entry 2 the one whose
// empty category becomes kOwnCategory. None of the three may occur in a base, or the sizes would
// not add up.
const std::vector<Entry> kOwn = {
    {"(ﾉ◕ヮ◕)ﾉ*:･ﾟ✧ mine", "sparkle", {"sparkle", "magic"}, {}}, // a category of its own
    {"(=^･ω･^=) mine", "cat", {"cat", "kitty"}, {}},             // joins an existing category
    {"(・_・) mine", "", {}, {}},                                // names none
};

int categoryCount(const Index &idx, std::string_view name) {
    for (const Category &c : idx.Cats)
        if (c.Name == name) return c.Count;
    // An absent category counts 0, so the plus-one checks work for new ones as well: over the base
    // of a, b and c, sparkle goes from 0 to 1 and cat from 2 to 3.
    return 0;
}

// Merging over either base puts the own faces first and counts their categories in.
void expectMerged(const Index &base, const Index &merged) {
    ASSERT_EQ(merged.Entries.size(), base.Entries.size() + kOwn.size());
    for (size_t i = 0; i < kOwn.size(); ++i)
        EXPECT_EQ(merged.Entries[i].T, kOwn[i].T) << i;
    EXPECT_EQ(merged.Entries[2].C, kOwnCategory);
    EXPECT_EQ(merged.Entries[kOwn.size()].T, base.Entries[0].T) << "the base follows in its order";
    EXPECT_EQ(categoryCount(merged, "sparkle"), categoryCount(base, "sparkle") + 1);
    EXPECT_EQ(categoryCount(merged, "cat"), categoryCount(base, "cat") + 1);
    EXPECT_EQ(categoryCount(merged, kOwnCategory), 1);
    EXPECT_EQ(merged.positionsOf(kOwn[1].T).size(), 1u);
    // Search finds them by their tags, in their category.
    std::vector<int> found = Filter(merged, "kitty", "cat");
    ASSERT_FALSE(found.empty());
    // Position 1 is kOwn[1]: own faces stand first, so it comes ahead of base faces that match
    // kitty equally well.
    EXPECT_EQ(found.front(), 1);
}

TEST(MergeFaces, PutsOwnFacesFirstOverTheBuiltInCatalogue) {
    const Index &builtin = builtinCatalogue();
    // The temporary index lives until the end of the full expression, so the reference stays valid
    // throughout expectMerged.
    expectMerged(builtin, *mergeFaces(builtin, kOwn));
}

TEST(MergeFaces, PutsOwnFacesFirstOverAUserCatalogue) {
    IndexPtr base =
        loadEntries({{"a", "cat", {"cat"}, {}}, {"b", "dog", {"dog"}, {}}, {"c", "cat", {"cat"}, {}}});
    expectMerged(*base, *mergeFaces(*base, kOwn));
}

TEST(MergeFaces, AnOwnFaceTakesThePlaceOfTheSameBaseFace) {
    IndexPtr base = loadEntries({{"a", "cat", {"cat"}, {}}, {"b", "dog", {"dog"}, {}}});
    IndexPtr merged = mergeFaces(*base, {{"b", "mine", {"mine", "best"}, {}}});
    ASSERT_EQ(merged->Entries.size(), 2u);
    EXPECT_EQ(merged->Entries[0].T, "b");
    EXPECT_EQ(merged->Entries[0].C, "mine");
    EXPECT_EQ(merged->Entries[1].T, "a");
    EXPECT_EQ(categoryCount(*merged, "dog"), 0);
}

TEST(WithOwnFaces, NamesABrokenFileAndWhereItBreaks) {
    TempDir tmp;
    IndexPtr base = loadEntries({{"a", "cat", {"cat"}, {}}});
    const std::string path = tmp.file("my-faces.json");
    struct Case {
        const char *text;
        // Compared as a prefix, so ":3:" pins the line of the error but leaves the rest of the
        // message open.
        std::string err; // "" when it loads
        size_t entries;
    };
    const Case cases[] = {
        {R"([{"t":"x","c":"cat"}])", "", 2},
        {"[]", "", 1},
        {"null", "", 1},
        {R"([{"t":"x"},{"t":5}])",
         path + ": entry 2: json: cannot unmarshal number into Entry.t of type string", 1},
        {"[\n{\"t\":\"x\"},\n{\"t\" \"y\"}]", path + ":3:", 1},
        {R"({"t":"x"})", path + ": json: cannot unmarshal object into value of type []Entry", 1},
    };
    for (const Case &c : cases) {
        putFile(path, c.text);
        Result<IndexPtr> r = withOwnFaces(base, path);
        if (c.err.empty()) {
            ASSERT_FALSE(r.err) << c.text << ": " << r.err.text();
            EXPECT_EQ(r.value->Entries.size(), c.entries) << c.text;
        } else {
            ASSERT_TRUE(r.err) << c.text;
            EXPECT_TRUE(r.err.text().starts_with(c.err)) << r.err.text();
        }
    }
    Result<IndexPtr> missing = withOwnFaces(base, tmp.file("none.json"));
    ASSERT_FALSE(missing.err);
    EXPECT_EQ(missing.value, base) << "no file: the base itself, nothing rebuilt";
}

TEST(AddOwnFace, RefusesWhatNoFaceIs) {
    TempDir tmp;
    const std::string path = tmp.file("cfg/zelvorn-picker/my-faces.json");
    struct Case {
        std::string face;
        std::vector<std::string> tags;
        std::string err;
    };
    // A face of blanks is called empty even when it holds a tab, so that test comes before the one
    // for control characters. The bytes c2 85 are U+0085, a control character outside ASCII, while
    // ff can occur in no UTF-8 text.
    const Case cases[] = {
        {"", {}, "the face is empty"},
        {"  \t", {}, "the face is empty"},
        {"a\nb", {}, "the face holds a control character"},
        {"tab\there", {}, "the face holds a control character"},
        {"del\x7f", {}, "the face holds a control character"},
        {"c1\xc2\x85", {}, "the face holds a control character"},
        {"bad\xff", {}, "the face is not UTF-8 text"},
        {"ok", {""}, "a tag is empty"},
        {"ok", {"two words"}, "a tag holds a blank or a control character"},
        {"ok", {"tab\t"}, "a tag holds a blank or a control character"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(addOwnFace(path, c.face, c.tags).text(), c.err) << c.face;
    EXPECT_TRUE(fileMissing(path)) << "nothing refused is written";
}

TEST(AddOwnFace, AppendsWithTheFirstTagAsCategory) {
    TempDir tmp;
    // Fixes the mask so that the mode checked at the end does not depend on who runs the test:
    // 0666 under 022 is 0644.
    UmaskGuard mask(022);
    const std::string path = tmp.file("cfg/zelvorn-picker/my-faces.json");
    ASSERT_FALSE(addOwnFace(path, "(\"<&>\")", {"wave", "hello"}));
    ASSERT_FALSE(addOwnFace(path, "(._.)", {}));
    // The face alone decides: another tag does not make it new, and the entry already in the file
    // keeps its empty tag list.
    EXPECT_EQ(addOwnFace(path, "(._.)", {"x"}).text(), "already in " + path);
    Result<std::vector<Entry>> back = decodeCatalogue(slurp(path));
    ASSERT_FALSE(back.err) << back.err.text();
    EXPECT_EQ(back.value, (std::vector<Entry>{{"(\"<&>\")", "wave", {"wave", "hello"}, {}},
                                              {"(._.)", std::string(kOwnCategory), {}, {}}}));
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(AddOwnFace, LeavesABrokenFileAlone) {
    TempDir tmp;
    const std::string path = tmp.file("my-faces.json");
    putFile(path, "[{\"t\":");
    Error err = addOwnFace(path, "(._.)", {});
    ASSERT_TRUE(err);
    EXPECT_TRUE(err.text().starts_with(path + ":")) << err.text();
    EXPECT_TRUE(err.text().ends_with("; the file is left as it is")) << err.text();
    EXPECT_EQ(slurp(path), "[{\"t\":");
}

TEST(ExportCatalogue, WritesWhatLoadsBackTheSame) {
    TempDir tmp;
    const Index &builtin = builtinCatalogue();
    IndexPtr merged = mergeFaces(builtin, kOwn);
    const std::string path = tmp.file("zelvorn.json");
    ASSERT_FALSE(exportCatalogue(*merged, path));
    Result<IndexPtr> back = loadIndex(slurp(path));
    ASSERT_FALSE(back.err) << back.err.text();
    // Compares whole entries in order; the own face without a category was given kOwnCategory by
    // the merge and must come back with it.
    EXPECT_EQ(entriesOf(*back.value), entriesOf(*merged));
}

} // namespace
