// Catalogues written out as JSON, for tests and benchmarks that load them with the real
// loader, by the program's own writer of catalogue text.
#pragma once

#include "data/catalogue.h"
#include "data/own_faces.h"

#include <string>
#include <vector>

inline std::string catalogueJson(const std::vector<Entry> &entries) {
    return encodeCatalogue(entries);
}

// n faces named prefix + index, every one in category cat, tagged cat and labelled label.
inline std::vector<Entry> numberedEntries(int n, const std::string &prefix, const std::string &cat,
                                          const std::string &label) {
    std::vector<Entry> entries;
    entries.reserve(n);
    for (int i = 0; i < n; ++i)
        entries.push_back({prefix + std::to_string(i), cat, {cat}, {label}});
    return entries;
}
