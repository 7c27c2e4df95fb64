// What the picker lists: chips, result pages and the footer count. Main thread only.
#pragma once

#include "data/catalogue.h"

#include <string>
#include <string_view>
#include <vector>

// Also implements the window's callbacks (declared in window/bridge.h): goSearch (the search
// text after a pause), goChip (a chip clicked), goMore (the view nears the end of the tiles),
// goFav (a tile's favourite toggled).

// Tiles handed over for a fresh list, and for each request for more.
inline constexpr int kFirstPage = 600;
inline constexpr int kNextPage = 400;

// Chip 0 is the favourites chip; chip i is category i-1 of the catalogue.
std::string chipLabel(int position);
void rebuildChips();
void chipStates();

// The positions the panel lists for a query in category ("" for all), with or without the
// favourites chip: the one ordering the panel and the command line's --search share.
std::vector<int> listedResults(const Index &idx, std::string_view query, std::string_view category,
                               const std::vector<std::string> &favs, bool favOnly);

// Filters afresh, hands over the first count results (or, when there are none, the words that
// say so and what is near) and, when scroll > 0, restores that vertical scroll offset.
void refilter(int count, double scroll);
// Hands over up to count further results and always updates the footer.
void appendTiles(int count);

// A tile's second line: the category and the tags joined by " · ", or "" with tags hidden.
std::string tagLine(const EntryRef &entry);
// "shown / total" when nothing filters, else "N matches · showing M".
std::string footerText();
