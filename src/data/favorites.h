// Favourites: an ordered list of face texts, newest first, stored in favorites.json.
#pragma once

#include "base/error.h"

#include <string>
#include <vector>

std::string favoritesPath();                                  // "" when there is no config directory
std::vector<std::string> loadFavorites(const std::string &path); // never fails
Error saveFavorites(const std::string &path, const std::vector<std::string> &list);
std::vector<std::string> toggleFav(const std::vector<std::string> &list, const std::string &text);
