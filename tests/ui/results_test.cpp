// Result pages, chips and the footer, checked against the window's own records.
#include "controller_fixture.h"

#include "data/favorites.h"
#include "data/recent.h"
#include "ui/pick.h"
#include "ui/results.h"
#include "ui/state.h"
#include "window/bridge_test.h"

#include <algorithm>
#include <filesystem>

using namespace zvtest;

namespace {

// Drives the controller through its go* functions and reads the outcome back from the zv_* window
// records: tiles, chip labels, footer, scroll and selection. Most tests call start(), which builds
// the chips and lists the first page, then search, toggle, page, pin or pick on top of that. The
// controller state is the global ctl; a test that alters it directly must relist before the tiles
// follow. Chip and tile arguments are positions on screen, not identities: chips 0 and 1 are
// favourites and recent, so category k sits on chip k + 2, and a tile's position shifts when a
// face is pinned.
struct ChipView {
    std::string label;
    int on;
    bool operator==(const ChipView &) const = default;
};

std::vector<ChipView> chipViews() {
    std::vector<ChipView> out;
    for (int i = 0; i < zv_chip_count(); ++i)
        out.push_back({zv_chip_shown(i).label, zv_chip_shown(i).on});
    return out;
}

// Lets a failed EXPECT_EQ print chips as text; it sits in the namespace of ChipView so that
// argument-dependent lookup finds it.
std::ostream &operator<<(std::ostream &os, const ChipView &c) {
    return os << '{' << c.label << ',' << c.on << '}';
}

} // namespace

class Results : public ControllerTest {
  protected:
    void start() {
        rebuildChips();
        refilter(kFirstPage, 0);
    }
};

// Categories run by falling count, then by name, which is why bear and music come last. The six
// counts add up to 1234, so each face is counted in one category.
TEST_F(Results, ChipsNameEveryCategoryWithItsCount) {
    start();
    const std::vector<ChipView> want = {
        {"★ favorites  0", 0}, {"recent  0", 0}, {"angry 206", 0}, {"cat 206", 0},
        {"happy 206", 0},      {"sad 206", 0},   {"bear 205", 0},  {"music 205", 0},
    };
    EXPECT_EQ(chipViews(), want);
}

TEST_F(Results, FreshListShowsTheFirstPageThenMorePages) {
    start();
    EXPECT_EQ(zv_tile_count(), 600);
    EXPECT_EQ(countText(), "600 / 1234");
    EXPECT_EQ(zv_tile_shown(0).face, std::string("face-0"));
    EXPECT_EQ(zv_tile_shown(599).face, std::string("face-599"));

    // Each further page adds 400: 600, then 1000, then 1400 cut to the 1234 faces there are.
    goMore();
    EXPECT_EQ(zv_tile_count(), 1000);
    EXPECT_EQ(countText(), "1000 / 1234");
    EXPECT_EQ(zv_tile_shown(600).face, std::string("face-600"));

    goMore();
    EXPECT_EQ(zv_tile_count(), 1234);
    EXPECT_EQ(countText(), "1234 / 1234");
    EXPECT_EQ(zv_tile_shown(1233).face, std::string("face-1233"));
    EXPECT_EQ(ctl.shown, 1234);
}

// The footer has two forms: shown over total for the whole list, and a match count once a query,
// chip or category narrows it. The cases share one controller, so a blank query after a search
// must also bring back the full first page.
TEST_F(Results, FooterCountsMatchesWheneverAFilterIsInForce) {
    start();
    struct Case {
        const char *query;
        int tiles;
        const char *footer;
    } cases[] = {
        {"quokka", 7, "7 matches · showing 7"},
        {"  quokka ", 7, "7 matches · showing 7"},
        {"   ", 600, "600 / 1234"},
        {"\xe3\x80\x80\t", 600, "600 / 1234"}, // ideographic space and a tab count as blank
        {"", 600, "600 / 1234"},
        {"nothingmatchesthis", 0, "0 matches · showing 0"},
    };
    for (const Case &c : cases) {
        goSearch(c.query);
        EXPECT_EQ(zv_tile_count(), c.tiles) << '"' << c.query << '"';
        EXPECT_EQ(countText(), c.footer) << '"' << c.query << '"';
    }
}

TEST_F(Results, SearchRunsInsideTheSelectedCategory) {
    start();
    // Faces take the six categories in turn, and sad holds those with remainder 1: 103 = 17 * 6 +
    // 1 and 403 = 67 * 6 + 1 stay, while 3, 203, 303, 503 and 603 drop out.
    goChip(5); // sad: faces 1, 7, 13, ...; of the quokka faces 103 and 403
    goSearch("quokka");
    EXPECT_EQ(tileFaces(), (std::vector<std::string>{"face-103", "face-403"}));
    EXPECT_EQ(countText(), "2 matches · showing 2");
    EXPECT_EQ(chipViews()[5].on, 1);
}

TEST_F(Results, FavouritesOnlyWithNoFavouritesListsNothing) {
    start();
    goChip(0);
    EXPECT_EQ(zv_tile_count(), 0);
    EXPECT_EQ(countText(), "0 matches · showing 0");
    EXPECT_EQ(chipViews()[0], (ChipView{"★ favorites  0", 1}));
    goChip(0);
    EXPECT_EQ(zv_tile_count(), 600);
    EXPECT_EQ(chipViews()[0].on, 0);
}

TEST_F(Results, CategoryChipsSelectAloneAndClearOnASecondClick) {
    start();
    auto onChips = [] {
        std::vector<int> on;
        for (int i = 0; i < zv_chip_count(); ++i)
            if (zv_chip_shown(i).on) on.push_back(i);
        return on;
    };
    goChip(4);
    EXPECT_EQ(onChips(), std::vector<int>{4});
    // Chip 4 is happy, category 4 - 2 = 2; with no category selected activeCat is -1.
    EXPECT_EQ(ctl.activeCat, 2);
    EXPECT_EQ(zv_tile_count(), 206);
    EXPECT_EQ(countText(), "206 matches · showing 206");
    goChip(4);
    EXPECT_EQ(onChips(), std::vector<int>{});
    EXPECT_EQ(ctl.activeCat, -1);
    EXPECT_EQ(countText(), "600 / 1234");

    goChip(4);
    goChip(6);
    EXPECT_EQ(onChips(), std::vector<int>{6});
    EXPECT_EQ(zv_tile_shown(0).face, std::string("face-4")); // bear starts at face 4

    goChip(0); // the favourites chip goes on beside a category
    EXPECT_EQ(onChips(), (std::vector<int>{0, 6}));
}

// An activeCat past the last category is reset to -1 by refilter, so the full list returns instead
// of an empty one.
TEST_F(Results, ACategoryThatNoLongerExistsIsDropped) {
    start();
    ctl.activeCat = 99;
    refilter(kFirstPage, 0);
    EXPECT_EQ(ctl.activeCat, -1);
    EXPECT_EQ(countText(), "600 / 1234");
}

TEST_F(Results, MarkingAFavouriteKeepsThePageAndTheScrollAndPinsIt) {
    start();
    goMore();
    ASSERT_EQ(zv_tile_count(), 1000);
    zv_set_scroll(2000);
    const double offset = zv_get_scroll();
    ASSERT_GT(offset, 0);
    // A selection away from the first tile, so that the 0 expected after the pin shows a reset and
    // not the starting value.
    zv_select(42);

    // Tile 699 holds face-699 only because nothing is pinned yet. The pin moves it to tile 0 and
    // pushes face-0 to tile 1, hence goFav(0) below to unpin the same face.
    goFav(699);
    EXPECT_EQ(ctl.favs, std::vector<std::string>{"face-699"});
    EXPECT_EQ(zv_tile_count(), 1000);
    EXPECT_EQ(zv_get_scroll(), offset);
    EXPECT_EQ(zv_selected(), 0);
    EXPECT_EQ(zv_tile_shown(0).face, std::string("face-699"));
    EXPECT_EQ(zv_tile_shown(0).fav, 1);
    EXPECT_EQ(zv_tile_shown(1).face, std::string("face-0"));
    EXPECT_EQ(zv_tile_shown(1).fav, 0);
    EXPECT_EQ(chipViews()[0].label, "★ favorites  1");
    EXPECT_EQ(loadFavorites(favoritesPath()), std::vector<std::string>{"face-699"});

    goFav(0); // marking it again puts it back in its catalogue place
    EXPECT_TRUE(ctl.favs.empty());
    EXPECT_TRUE(ctl.favSet.empty());
    EXPECT_EQ(zv_tile_count(), 1000);
    EXPECT_EQ(zv_tile_shown(0).face, std::string("face-0"));
    EXPECT_EQ(zv_tile_shown(699).face, std::string("face-699"));
    EXPECT_EQ(zv_tile_shown(699).fav, 0);
    EXPECT_EQ(chipViews()[0].label, "★ favorites  0");
    EXPECT_EQ(loadFavorites(favoritesPath()), std::vector<std::string>{});
}

// Shown pinned, it was gone after the next start: the star and the count say what the file holds.
TEST_F(Results, FavouriteThatCannotBeSavedIsToldAndNotShown) {
    start();
    // A file where the configuration directory should be makes the write fail.
    EnvGuard blocked("XDG_CONFIG_HOME", (dir_ / "blocked").string());
    {
        std::FILE *f = std::fopen((dir_ / "blocked").c_str(), "w");
        std::fclose(f);
    }
    testing::internal::CaptureStderr();
    goFav(5);
    const std::string err = testing::internal::GetCapturedStderr();
    // The prefix is matched alone because the reason after it comes from the failing write; the
    // checks below hold it to a single line.
    EXPECT_EQ(err.rfind("zelvorn-picker: could not save favorites, the change is not kept: ", 0), 0u) << err;
    EXPECT_EQ(err.back(), '\n');
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    EXPECT_EQ(ctl.favs, std::vector<std::string>{});
    EXPECT_EQ(zv_tile_shown(0).face, std::string("face-0"));
    EXPECT_EQ(zv_tile_shown(5).fav, 0);
    EXPECT_EQ(chipViews()[0].label, "★ favorites  0");
}

// The limit is the number of tiles shown, not the catalogue: face-600 exists, but on the first
// page the last valid index is 599. The absent file shows that no save was made either.
TEST_F(Results, OutOfRangeFavouriteChangesNothing) {
    start();
    for (int index : {-1, 600, 5000}) {
        goFav(index);
        EXPECT_TRUE(ctl.favs.empty()) << index;
    }
    EXPECT_FALSE(std::filesystem::exists(favoritesPath()));
}

TEST_F(Results, MoreWhenEverythingIsShownChangesNothing) {
    start();
    goSearch("quokka");
    ASSERT_EQ(zv_tile_count(), 7);
    // Replace the footer behind the controller's back: a footer update would overwrite it.
    zv_set_count("untouched");
    goMore();
    EXPECT_EQ(zv_tile_count(), 7);
    EXPECT_EQ(countText(), "untouched");
    EXPECT_EQ(ctl.shown, 7);
}

// The line is the category followed by the tags; an entry without tags gives the category alone,
// with no separator. With the setting off each tile still gets an empty string, since ASSERT_STREQ
// would fail on a null pointer.
TEST_F(Results, TagLineFollowsTheShowTagsSetting) {
    start();
    EXPECT_EQ(zv_tile_shown(0).tags, std::string("happy · smile · joy"));
    EXPECT_EQ(zv_tile_shown(1).tags, std::string("sad · smile · joy"));

    Result<IndexPtr> bare = loadIndex(R"([{"t":"o_o","c":"plain"}])");
    ASSERT_FALSE(bare.err);
    EXPECT_EQ(tagLine(bare.value->Entries[0]), "plain");

    ctl.settings.ShowTags = false;
    refilter(kFirstPage, 0);
    for (int i = 0; i < zv_tile_count(); ++i)
        ASSERT_STREQ(zv_tile_shown(i).tags, "") << i;
}

// The category leads even when the tags list it later, and repeats keep their first place. Words
// are compared whole and by case, so Cat and cats stay beside cat. An empty category still takes
// its place, which leaves the leading separator.
TEST_F(Results, TagLineShowsEachWordOnce) {
    const struct {
        const char *json;
        const char *line;
    } cases[] = {
        {R"([{"t":"o_o","c":"shrug","g":["shrug","whatever"]}])", "shrug · whatever"},
        {R"([{"t":"o_o","c":"happy","g":["happy","smile","happy","smile","joy"]}])", "happy · smile · joy"},
        {R"([{"t":"o_o","c":"cat","g":["kitty","cat"]}])", "cat · kitty"},
        {R"([{"t":"o_o","c":"cat","g":["cat"]}])", "cat"},
        {R"([{"t":"o_o","c":"","g":["a","a","b"]}])", " · a · b"},
        {R"([{"t":"o_o","c":"cat","g":["Cat","cats"]}])", "cat · Cat · cats"},
    };
    for (const auto &c : cases) {
        Result<IndexPtr> one = loadIndex(c.json);
        ASSERT_FALSE(one.err) << c.json;
        EXPECT_EQ(tagLine(one.value->Entries[0]), c.line) << c.json;
    }
}

// The first argument is how many tiles to list, the second the offset to restore; 0 sends the list
// back to the top even though it stood at 1500.
TEST_F(Results, RefilterRestoresOnlyAPositiveScroll) {
    start();
    goMore();
    zv_set_scroll(1500);
    refilter(1000, 0);
    EXPECT_EQ(zv_get_scroll(), 0);
    refilter(1000, 800);
    EXPECT_EQ(zv_get_scroll(), 800);
}

TEST_F(Results, PicksLeadTheEmptyQueryAfterTheFavouritesAndFillTheRecentChip) {
    start();
    // setFavs changes only the state in memory; the rememberPick calls that follow bring the tiles
    // up to date.
    setFavs({"face-20"});
    rememberPick("face-5");
    rememberPick("face-9");
    rememberPick("face-20"); // a favourite: shown once, with the favourites
    const std::vector<std::string> tiles = tileFaces();
    ASSERT_GE(tiles.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(tiles.begin(), tiles.begin() + 4),
              (std::vector<std::string>{"face-20", "face-9", "face-5", "face-0"}));
    EXPECT_EQ(std::count(tiles.begin(), tiles.end(), "face-9"), 1) << "no face twice";
    EXPECT_EQ(chipViews()[kRecentChip], (ChipView{"recent  3", 0}));
    Result<RecentList> saved = readRecent(recentPath());
    ASSERT_FALSE(saved.err) << saved.err.text();
    EXPECT_EQ(saved.value.size(), 3u);

    // The chip lists picks newest first and includes the favourite, so face-20 leads here as the
    // latest pick, not as a pin.
    goChip(kRecentChip);
    EXPECT_EQ(tileFaces(), (std::vector<std::string>{"face-20", "face-9", "face-5"}));
    EXPECT_EQ(countText(), "3 matches · showing 3");
    goChip(kRecentChip);
    EXPECT_EQ(countText(), "600 / 1234");
}

TEST_F(Results, RecentRowIsTwoRowsOfTheGrid) {
    start();
    // Forty picks are meant to overfill the row, so that its end is set by the grid and not by the
    // number of picks.
    for (int i = 100; i < 140; ++i)
        rememberPick("face-" + std::to_string(i));
    const size_t row = recentRowFor(zv_grid_cols());
    ASSERT_GT(row, 0u);
    const std::vector<std::string> tiles = tileFaces();
    EXPECT_EQ(tiles[0], "face-139");
    // The newest pick, 139, is at tile 0 and each tile steps back by one: a row of 12 would end at
    // face-128.
    EXPECT_EQ(tiles[row - 1], "face-" + std::to_string(140 - row));
    EXPECT_EQ(tiles[row], "face-0") << "the catalogue follows the row";
}

// One pick lifts face-403 over the other six matches, which keep their catalogue order.
TEST_F(Results, SearchRanksAUsedFaceFirstAmongEqualMatches) {
    start();
    rememberPick("face-403");
    goSearch("quokka");
    EXPECT_EQ(tileFaces(), (std::vector<std::string>{"face-403", "face-3", "face-103", "face-203", "face-303",
                                                     "face-503", "face-603"}));
}
