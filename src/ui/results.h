// What the picker lists: chips, result pages and the footer count. Main thread only.
#pragma once

#include "data/catalogue.h"
#include "data/order.h"

#include <string>
#include <string_view>
#include <vector>

// The window's callbacks (ui/callbacks) for the list: the search text after a pause, a chip
// clicked, the view nearing the end of the tiles, a tile's favourite toggled.
void goSearch(const char *text);
void goChip(int index);
void goMore();
void goFav(int index);

// Tiles handed over for a fresh list, and for each request for more.
inline constexpr int kFirstPage = 600;
inline constexpr int kNextPage = 400;

// The chip row: the favourites chip, the recent chip, then one chip per category of the
// catalogue, in its order (chip kFirstCategoryChip + k is category k).
inline constexpr int kFavouritesChip = 0;
inline constexpr int kRecentChip = 1;
inline constexpr int kFirstCategoryChip = 2;
std::string chipLabel(int position);
void rebuildChips();
void chipStates();

// What refilter asks orderResults for: the controller's query, chips and memory of faces, with
// the recent row two rows of the grid long.
ResultRequest resultRequest(std::string_view category);
// Filters afresh, hands over the first count results (or, when there are none, the words that
// say so and what is near) and, when scroll > 0, restores that vertical scroll offset.
void refilter(int count, double scroll);
// Hands over up to count further results and always updates the footer.
void appendTiles(int count);

// A tile's second line: the category and the tags joined by " · ", or "" with tags hidden.
std::string tagLine(const EntryRef &entry);
// "shown / total" when nothing filters, else "N matches · showing M".
std::string footerText();
