// The empty list: what the controller tells the window when a search finds nothing, read
// back from the window's own records.
#include "controller_fixture.h"

#include "data/favorites.h"
#include "ui/empty.h"
#include "ui/results.h"
#include "window/bridge_test.h"

using namespace zvtest;

namespace {

struct EmptyView {
    std::string message, offer, suggestion, hint;
    bool operator==(const EmptyView &) const = default;
};

std::ostream &operator<<(std::ostream &os, const EmptyView &e) {
    return os << '{' << e.message << " | " << e.offer << " | " << e.suggestion << " | " << e.hint << '}';
}

// What the window holds; "-" for a message when it holds no empty state.
EmptyView emptyShown() {
    const ZvEmptyShown e = zv_empty_shown();
    if (!e.message) return {"-", "", "", ""};
    return {e.message, e.offer, e.suggestion, e.hint};
}

} // namespace

class Empty : public ControllerTest {
  protected:
    void SetUp() override {
        ControllerTest::SetUp();
        rebuildChips();
        refilter(kFirstPage, 0);
    }
};

TEST_F(Empty, SaysWhyAndOffersWhatIsNear) {
    const std::string enter = "Press Enter to search for it.";
    struct Case {
        const char *query;
        int chip; // -1: none; 0: favourites; 1: recent; 2 + i: category i (angry, cat, happy, sad, bear,
                  // music)
        EmptyView want;
    } cases[] = {
        {"quoka", -1, {"No faces for “quoka”.", "Did you mean “quokka”?", "quokka", enter}},
        {"Smiel joy", -1, {"No faces for “Smiel joy”.", "Did you mean “smile joy”?", "smile joy", enter}},
        {"sloth", -1, {"No faces for “sloth”.", "", "", "Check the spelling, or try another word for it."}},
        // Both words find faces, never together: the faces of either, no empty state.
        {"quokka angry", -1, {"-", "", "", ""}},
        {"quokka",
         4,
         {"No faces for “quokka” in “happy”.", "", "",
          "Other categories have some: turn the “happy” chip off."}},
        // Corrected within the category: quokka faces are cats 3, 303 and 603.
        {"quoka", 3, {"No faces for “quoka” in “cat”.", "Did you mean “quokka”?", "quokka", enter}},
        {"", 0, {"No favorites yet.", "", "", "Right-click a face, or press Ctrl+D, to keep it here."}},
        {"quokka",
         0,
         {"No favorites match “quokka”.", "", "", "Turn the favorites chip off to see every face."}},
        {"quokka", -1, {"-", "", "", ""}}, // faces found: no empty state at all
        {"", -1, {"-", "", "", ""}},
        {"a-very-long-query-that-goes-on-and-on-and-on",
         -1,
         {"No faces for “a-very-long-query-that-goes-on-a…”.", "", "",
          "Check the spelling, or try another word for it."}},
    };
    for (const Case &c : cases) {
        install(ctl.idx, Settings{}, {});
        rebuildChips();
        if (c.chip >= 0) goChip(c.chip);
        goSearch(c.query);
        EXPECT_EQ(emptyShown(), c.want) << '"' << c.query << "\" chip " << c.chip;
        if (c.want.message != "-") {
            EXPECT_EQ(zv_tile_count(), 0) << c.query;
        }
    }
}

TEST_F(Empty, TheSuggestionFindsFacesWhenSearched) {
    goSearch("quoka");
    const std::string suggestion = zv_empty_shown().suggestion;
    ASSERT_EQ(suggestion, "quokka");
    goSearch(suggestion.c_str());
    EXPECT_EQ(zv_tile_count(), 7);
    EXPECT_EQ(zv_empty_shown().message, nullptr);
    EXPECT_EQ(countText(), "7 matches · showing 7");
}

TEST_F(Empty, WordsNoFaceHasTogetherShowTheFacesOfSomeAndSaySo) {
    // (Not "quokka happy": happy reaches every face's joy through the thesaurus.)
    goSearch("quokka angry");
    const std::vector<std::string> faces = tileFaces();
    ASSERT_EQ(faces.size(), 213u); // 7 quokka faces, then the 206 angry ones
    const std::vector<std::string> quokkas = {"face-3",   "face-103", "face-203", "face-303",
                                              "face-403", "face-503", "face-603"};
    EXPECT_EQ(std::vector<std::string>(faces.begin(), faces.begin() + 7), quokkas);
    EXPECT_EQ(faces[7], "face-2");
    EXPECT_EQ(countText(), "213 have some of the words · showing 213");
    goChip(2); // angry: the quokka faces there are none, so angry's faces alone are all of them
    EXPECT_EQ(emptyShown().message, "No faces for “quokka angry” in “angry”.");
    goChip(2);
    goSearch("quokka");
    EXPECT_EQ(countText(), "7 matches · showing 7");
}

TEST_F(Empty, FavoritesNoneLeftAfterUnpinningTheLast) {
    install(ctl.idx, Settings{}, {"face-5"});
    rebuildChips();
    goChip(0);
    ASSERT_EQ(zv_tile_count(), 1);
    goFav(0);
    EXPECT_EQ(zv_tile_count(), 0);
    EXPECT_EQ(emptyShown(), (EmptyView{"No favorites yet.", "", "",
                                       "Right-click a face, or press Ctrl+D, to keep it here."}));
}

// The vocabulary is made when a search first finds nothing, once per catalogue: searches that
// find faces never pay for it.
TEST_F(Empty, SuggesterMadeOnlyWhenNothingIsFoundAndOncePerCatalogue) {
    for (const char *q : {"quokka", "smile", "q", ""})
        goSearch(q);
    EXPECT_EQ(ctl.suggester, nullptr);
    goSearch("quoka");
    ASSERT_NE(ctl.suggester, nullptr);
    const Suggester *first = ctl.suggester.get();
    goSearch("sloth");
    goSearch("quokka");
    EXPECT_EQ(ctl.suggester.get(), first);
    EXPECT_EQ(ctl.suggester->index(), ctl.idx);

    // Another catalogue (as a reload brings) gets a suggester of its own words.
    Result<IndexPtr> other = loadIndex(catalogueJson(12));
    ASSERT_FALSE(other.err);
    ctl.idx = other.value;
    goSearch("quoka");
    EXPECT_EQ(ctl.suggester->index(), other.value);
    EXPECT_EQ(zv_empty_shown().suggestion, std::string("quokka"));
}
