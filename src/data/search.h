// Query expansion: words, shorthand and a naive singular.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

using QueryGroup = std::vector<std::string>; // first element is the typed word itself

const std::map<std::string, std::string> &shorthand();
std::vector<QueryGroup> queryGroups(std::string_view query);
