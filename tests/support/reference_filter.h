// Filter's definition written out as plainly as it reads, for tests to hold the real filter
// against: an entry matches when, for every word of the query, its search string (face,
// category, tags and labels, lower-cased) contains the word or one of its expansions.
#pragma once

#include "base/text.h"
#include "data/catalogue.h"
#include "data/search.h"

#include <string>
#include <string_view>
#include <vector>

inline std::string referenceHay(const EntryRef &e) {
    std::string joined = std::string(e.T) + " " + std::string(e.C) + " ";
    for (size_t k = 0; k < e.G.size(); ++k)
        joined += (k ? " " : "") + std::string(e.G[k]);
    joined += " ";
    for (size_t k = 0; k < e.L.size(); ++k)
        joined += (k ? " " : "") + std::string(e.L[k]);
    return lowerText(joined);
}

inline std::vector<int> referenceFilter(const Index &idx, std::string_view query, std::string_view category) {
    std::vector<int> out;
    std::vector<QueryGroup> groups = queryGroups(query);
    for (size_t i = 0; i < idx.Entries.size(); ++i) {
        const EntryRef e = idx.Entries[i];
        if (!category.empty() && e.C != category) continue;
        const std::string hay = referenceHay(e);
        bool all = true;
        for (const QueryGroup &g : groups) {
            bool any = false;
            for (const std::string &alt : g)
                any = any || hay.find(alt) != std::string::npos;
            all = all && any;
        }
        if (all) out.push_back(static_cast<int>(i));
    }
    return out;
}
