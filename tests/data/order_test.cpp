/*
 * Checks how orderResults arranges catalogue positions when favourites, recent picks, a query and
 * a category meet. catalogue() builds a small index, uses() replays picks through recordUse, and a
 * ResultRequest carries both lists into the call; faces() turns the positions that come back into
 * texts to compare. Without a query the recent row follows the order of picking, while a search
 * ranks picked faces by frecency.
 */
#include "data/order.h"
#include "support/clock.h"
#include "support/test_catalogue.h"

#include <gtest/gtest.h>

namespace {

// Ten faces f0..f9: the even ones tagged cat, the odd ones dog, all tagged pet; f3 twice more
// tagged cat (the catalogue may hold a face twice).
IndexPtr catalogue() {
    std::vector<Entry> entries;
    for (int i = 0; i < 10; ++i)
        entries.push_back(
            {"f" + std::to_string(i), i % 2 ? "dog" : "cat", {i % 2 ? "dog" : "cat", "pet"}, {}});
    // Lands at position 10, so a search for cat reaches f3 only through this copy, while the one
    // at position 3 answers to dog.
    entries.push_back({"f3", "cat", {"cat", "pet"}, {}});
    return loadEntries(entries);
}

std::vector<std::string> faces(const Index &idx, const std::vector<int> &positions) {
    std::vector<std::string> out;
    for (int p : positions)
        out.emplace_back(idx.Entries[static_cast<size_t>(p)].T);
    return out;
}

RecentList uses(const std::vector<std::pair<std::string, int64_t>> &picks) {
    RecentList list;
    for (const auto &[face, at] : picks)
        list = recordUse(std::move(list), face, at);
    return list;
}

TEST(OrderResults, PutsFavouritesThenRecentThenTheCatalogue) {
    const IndexPtr idx = catalogue();
    const std::vector<std::string> favs = {"f5", "f1"};
    // Picked in this order: f7 last, so first in the row; f1 is a favourite and shows there only.
    const RecentList recent = uses({{"f2", kNow - 3}, {"f1", kNow - 2}, {"f3", kNow - 1}, {"f7", kNow}});
    struct Case {
        const char *name;
        std::string query, category;
        bool onlyFavs, onlyRecent;
        // With a row of 2, f7 and f3 fill it and f2 falls back to its catalogue place between f0
        // and f4. A face in the row is not shown again below, so the second f3 goes too; with a
        // row of 1, f3 misses the row and both copies appear. The recent chip ignores the limit: a
        // row of 1 still lists four faces.
        size_t row;
        std::vector<std::string> want;
    };
    const Case cases[] = {
        {"empty query",
         "",
         "",
         false,
         false,
         14,
         {"f5", "f1", "f7", "f3", "f2", "f0", "f4", "f6", "f8", "f9"}},
        {"row of two", "", "", false, false, 2, {"f5", "f1", "f7", "f3", "f0", "f2", "f4", "f6", "f8", "f9"}},
        {"no row",
         "",
         "",
         false,
         false,
         0,
         {"f5", "f1", "f0", "f2", "f3", "f4", "f6", "f7", "f8", "f9", "f3"}},
        {"blank query is empty",
         "  ",
         "",
         false,
         false,
         1,
         {"f5", "f1", "f7", "f0", "f2", "f3", "f4", "f6", "f8", "f9", "f3"}},
        {"category", "", "cat", false, false, 14, {"f3", "f2", "f0", "f4", "f6", "f8"}},
        {"recent chip", "", "", false, true, 1, {"f1", "f7", "f3", "f2"}},
        {"recent and favourites chips", "", "", true, true, 14, {"f1"}},
        {"favourites chip", "", "", true, false, 14, {"f5", "f1"}},
        {"search: used first by frecency",
         "pet",
         "",
         false,
         false,
         14,
         {"f5", "f1", "f7", "f3", "f3", "f2", "f0", "f4", "f6", "f8", "f9"}},
        {"search", "cat", "", false, false, 14, {"f3", "f2", "f0", "f4", "f6", "f8"}},
        {"search, recent chip", "dog", "", false, true, 14, {"f1", "f7", "f3"}},
    };
    for (const Case &c : cases) {
        ResultRequest req;
        req.query = c.query;
        req.category = c.category;
        req.onlyFavourites = c.onlyFavs;
        req.onlyRecent = c.onlyRecent;
        // The request holds pointers, so both lists must outlive the call to orderResults.
        req.favs = &favs;
        req.recent = &recent;
        req.recentRow = c.row;
        req.now = kNow;
        EXPECT_EQ(faces(*idx, orderResults(*idx, req)), c.want) << c.name;
    }
}

TEST(OrderResults, SearchRanksTheFrecentFaceFirstAmongEqualMatches) {
    const IndexPtr idx = catalogue();
    const std::vector<std::string> favs;
    // f8 picked five times last week, f4 once today, f6 once a month ago.
    RecentList recent = uses({{"f6", kNow - 30 * kDay}});
    for (int d = 11; d >= 7; --d)
        recent = recordUse(std::move(recent), "f8", kNow - d * kDay);
    recent = recordUse(std::move(recent), "f4", kNow - 3600);
    ResultRequest req;
    req.query = "cat";
    req.favs = &favs;
    req.recent = &recent;
    req.now = kNow;
    // f6 has decayed the most yet still beats f0, which was never picked; the f3 at the end is the
    // copy at position 10.
    EXPECT_EQ(faces(*idx, orderResults(*idx, req)),
              (std::vector<std::string>{"f8", "f4", "f6", "f0", "f2", "f3"}));
}

TEST(OrderResults, WithoutMemoryKeepsCatalogueOrder) {
    const IndexPtr idx = catalogue();
    ResultRequest req;
    req.query = "pet";
    req.recentRow = 14;
    // Neither list is set, so a row of 14 has nothing to show and the positions must come back as
    // 0 to 10. Comparing positions, not texts, tells the two copies of f3 apart.
    std::vector<int> want(idx->Entries.size());
    for (size_t i = 0; i < want.size(); ++i)
        want[i] = static_cast<int>(i);
    EXPECT_EQ(orderResults(*idx, req), want);
}

TEST(RecentCount, CountsFacesOfTheCatalogueOnly) {
    const IndexPtr idx = catalogue();
    // The face "gone" is not in the catalogue, and f3 counts once though it stands there twice.
    EXPECT_EQ(recentCount(*idx, uses({{"f3", kNow}, {"gone", kNow}, {"f1", kNow}})), 2);
}

} // namespace
