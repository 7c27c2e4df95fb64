// Catalogues written out as JSON, for tests and benchmarks that load them with the real
// loader: the one writer of catalogue text.
#pragma once

#include "base/json_write.h"
#include "data/catalogue.h"

#include <string>
#include <vector>

inline std::string catalogueJson(const std::vector<Entry> &entries) {
    std::string out = "[";
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry &e = entries[i];
        if (i) out += ",";
        out += "{\"t\":" + jsonQuote(e.T) + ",\"c\":" + jsonQuote(e.C) + ",\"g\":" + jsonStringArray(e.G) +
               ",\"l\":" + jsonStringArray(e.L) + "}";
    }
    return out + "]";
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
