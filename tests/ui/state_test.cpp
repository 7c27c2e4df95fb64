// The controller state's reset and the favourites set.
#include "ui/state.h"

#include <gtest/gtest.h>

// Dirties the global controller state first, so that each default seen after installState comes
// from the reset, then checks that favSet mirrors favs.
TEST(ControllerState, InstallResetsEverythingAndSetFavsRebuildsTheSet) {
    ctl.query = "old";
    ctl.activeCat = 4;
    ctl.favOnly = true;
    ctl.results = {1, 2, 3};
    ctl.shown = 3;
    Settings s;
    s.ShowTags = false;
    installState(nullptr, s, {"a", "b"});
    EXPECT_EQ(ctl.query, "");
    EXPECT_EQ(ctl.activeCat, -1);
    EXPECT_FALSE(ctl.favOnly);
    EXPECT_TRUE(ctl.results.empty());
    EXPECT_EQ(ctl.shown, 0);
    EXPECT_FALSE(ctl.settings.ShowTags);
    EXPECT_EQ(ctl.favSet, (std::unordered_set<std::string>{"a", "b"}));

    // The set is replaced, not added to: a and b must be gone, or unpinned faces would still count
    // as favourites.
    setFavs({"c"});
    EXPECT_EQ(ctl.favs, std::vector<std::string>{"c"});
    EXPECT_EQ(ctl.favSet, std::unordered_set<std::string>{"c"});
    setFavs({});
    EXPECT_TRUE(ctl.favSet.empty());
}
