// Favourites: an ordered list of face texts, newest first, stored in favorites.json.
#pragma once

#include "base/error.h"
#include "data/catalogue.h"

#include <string>
#include <vector>

// The largest favourites file read.
inline constexpr size_t kFavoritesLimit = size_t{16} << 20;
// The most favourites the picker keeps: twice the faces of the built-in catalogue, far beyond
// anyone's pins. Every key press ranks the favourites and every pin saves them all, so a list of
// 800,000 (a 16 MiB file) made each key take 17 ms and each pin hold the panel for 1.2 s.
inline constexpr size_t kFavoritesCap = 20000;

std::string favoritesPath(); // "" when there is no config directory
// The list in the text of a favourites file: no empty texts, no text twice. Decoding
// errors are returned with an empty list.
Result<std::vector<std::string>> decodeFavorites(std::string_view bytes);
// The list in path. A missing file (or an empty path) is an empty list and no error; a file
// that is there but cannot be read or decoded is an empty list with the error, so that a
// later save can keep the file aside instead of writing over it.
Result<std::vector<std::string>> readFavorites(const std::string &path);
std::vector<std::string> loadFavorites(const std::string &path); // readFavorites without the error
Error saveFavorites(const std::string &path, const std::vector<std::string> &list);
std::vector<std::string> toggleFav(const std::vector<std::string> &list, const std::string &text);

// How many of the favourites are faces of the index.
int favCount(const Index &idx, const std::vector<std::string> &favs);
// Filter's positions with the favourites' pinned first, in favourites order; only those when
// onlyFavourites.
std::vector<int> FilterFav(const Index &idx, std::string_view query, std::string_view category,
                           const std::vector<std::string> &favs, bool onlyFavourites);
