// Small catalogues for tests: written out as JSON and loaded with the real loader.
#pragma once

#include "data/catalogue.h"
#include "support/catalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline IndexPtr loadEntries(const std::vector<Entry> &entries) {
    Result<IndexPtr> r = loadIndex(catalogueJson(entries));
    EXPECT_FALSE(r.err) << r.err.text();
    return r.value;
}

// The positions of entries whose face text is text, in catalogue order.
inline std::vector<int> positionsOf(const Index &idx, const std::string &text) {
    std::vector<int> out;
    for (size_t i = 0; i < idx.Entries.size(); ++i)
        if (idx.Entries[i].T == text) out.push_back(static_cast<int>(i));
    return out;
}

// The built-in catalogue; an empty index (and a failed test) when it does not open.
inline const Index &builtinCatalogue() {
    static const IndexPtr index = [] {
        Result<IndexPtr> r = builtinIndex();
        EXPECT_FALSE(r.err) << r.err.text();
        return r.err ? std::make_shared<Index>() : r.value;
    }();
    return *index;
}
