// The face catalogue: entries, categories, and the index that search and favourites work on.
#pragma once

#include "base/error.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct Entry {
    std::string T;              // the face text
    std::string C;              // category name
    std::vector<std::string> G; // tag words
    std::vector<std::string> L; // section labels
};

struct Category {
    std::string Name;
    int Count = 0;
};

// Immutable once built; a reload builds a new one. An entry's position is its identity.
struct Index {
    std::vector<Entry> Entries;
    std::vector<Category> Cats;                               // Count desc, then Name bytewise
    std::vector<std::string> hay;                             // lower-cased search string per entry
    std::unordered_map<std::string, std::vector<int>> byText; // face text -> ascending positions
    // What Filter needs prepared once per load (search.cpp). loadIndex makes it; an Index put
    // together by hand may leave it out (or call prepareSearch) and is then searched by plain
    // scanning.
    std::shared_ptr<const struct SearchPrep> search;
    void prepareSearch();

    // Matching positions in catalogue order (search.cpp).
    std::vector<int> Filter(std::string_view query, std::string_view category) const;
    // Favourites pinned first, in favourites order (favorites.cpp).
    std::vector<int> FilterFav(std::string_view query, std::string_view category,
                               const std::vector<std::string> &favs, bool onlyFavourites) const;
    int favCount(const std::vector<std::string> &favs) const;
};

using IndexPtr = std::shared_ptr<const Index>;

// The largest catalogue file read; the built-in one is under 1 MiB.
inline constexpr size_t kCatalogueLimit = size_t{64} << 20;

Result<std::string> configDir();
// failedEntry, when given, receives the position (from 0) of the entry that could not be
// decoded, or -1 when the error is not about one entry.
Result<IndexPtr> loadIndex(std::string_view bytes, int *failedEntry = nullptr);
// The user's zelvorn.json when it can be read, else the built-in catalogue. A file that reads
// but does not load is an error that names the file and where in it the fault is.
Result<IndexPtr> readData();
// readData with the configuration directory (or why there is none) already found: reads no
// environment, so it may run beside a thread that changes it.
Result<IndexPtr> readDataIn(const Result<std::string> &dir);
// Where a text that is not JSON goes wrong, as "LINE:COLUMN: what was expected"; "" when it
// parses after all.
std::string jsonSyntaxError(std::string_view bytes);
// The catalogue compiled into the program.
std::string_view builtinData();
