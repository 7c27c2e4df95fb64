// Entries written out as catalogue JSON, for tests and benchmarks that load them with the real loader.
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
