// Search: query expansion (words, shorthand and a naive singular) and the filter over an index.
#pragma once

#include "data/catalogue.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

using QueryGroup = std::vector<std::string>; // first element is the typed word itself

const std::map<std::string, std::string> &shorthand();
std::vector<QueryGroup> queryGroups(std::string_view query);

// The positions of the entries in category ("" for all) whose search string contains, for
// every word of the query, the word or one of its expansions; in catalogue order.
std::vector<int> Filter(const Index &idx, std::string_view query, std::string_view category);
