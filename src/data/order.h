// The order of a result list, as the panel shows it and as --search prints it: one function,
// so that a script sees what the user sees.
#pragma once

#include "data/catalogue.h"
#include "data/recent.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a result list is asked for, and what the user's memory of faces adds to it.
struct ResultRequest {
    std::string_view query;
    std::string_view category; // "" for all
    bool onlyFavourites = false;
    bool onlyRecent = false;
    const std::vector<std::string> *favs = nullptr; // newest first; null for none
    const RecentList *recent = nullptr;             // newest first; null for none
    size_t recentRow = 0; // recent faces leading the empty query's list (two rows of the grid)
    int64_t now = 0;      // seconds since the epoch, for frecency
};

// Recent faces when a row of the grid holds cols tiles: two rows.
inline size_t recentRowFor(int cols) {
    return cols > 0 ? static_cast<size_t>(cols) * 2 : 0;
}

// The matching entries' positions, each once:
//  - the favourites first, in favourites order;
//  - on the empty query, then the recent faces, newest first, at most recentRow of them
//    (every one with the recent chip on), each face once;
//  - then the other matches, in catalogue order on the empty query; for a search, faces used
//    often and lately first inside their match tier, by frecency.
// onlyFavourites keeps only the favourites, onlyRecent only the recent faces. someWords, when
// given, tells whether the matches are faces with only some of the query's words (no face has
// them all).
std::vector<int> orderResults(const Index &idx, const ResultRequest &req, bool *someWords = nullptr);

// How many of the recent faces are faces of the index.
int recentCount(const Index &idx, const RecentList &recent);
