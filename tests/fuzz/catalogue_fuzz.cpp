// The catalogue reader: any bytes either load or fail with an error, and a loaded index is
// consistent and searches exactly as a plain scan of its entries does.
// Input: the catalogue's JSON, optionally followed by a NUL and a query (JSON never holds a
// raw NUL, so the split cannot take anything from a valid catalogue).
#include "data/catalogue.h"
#include "data/search.h"
#include "oracle.h"
#include "support/reference_filter.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

const char *const fuzz::kOracle = "catalogue";

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::string_view bytes = fuzz::text(data, size);
    std::string_view query;
    if (size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
        query = bytes.substr(nul + 1);
        bytes = bytes.substr(0, nul);
    }
    // The reader's own way, the error placed by line and column included.
    Result<IndexPtr> r = loadIndexFile("zelvorn.json", bytes);
    if (r.err) {
        require(!r.value, "an error came with an index");
        require(r.err.text().starts_with("zelvorn.json:"), "an error that does not name the file");
        return 0;
    }
    const Index &idx = *r.value;
    const size_t n = idx.Entries.size();
    require(n > 0, "an empty index loaded");
    require(idx.hay.size() == n, "one search string per entry");
    size_t counted = 0;
    for (const Category &c : idx.Cats)
        counted += static_cast<size_t>(c.Count);
    require(counted == n, "category counts add up to the entries");
    for (size_t i = 0; i < n; ++i) {
        const std::string_view text = idx.Entries[i].T;
        std::span<const int32_t> list = idx.positionsOf(text);
        bool found = false;
        for (size_t k = 0; k < list.size(); ++k) {
            require(list[k] >= 0 && static_cast<size_t>(list[k]) < n, "a face position in range");
            require(idx.Entries[static_cast<size_t>(list[k])].T == text, "a face maps to its own entries");
            require(k == 0 || list[k - 1] < list[k], "positions ascend");
            found = found || static_cast<size_t>(list[k]) == i;
        }
        require(found, "every entry is found by its face");
    }

    // The prepared search against the plain scan of the same entries.
    const std::string_view queries[] = {query, "", "a", "cat", "gf", "happy cats", idx.Entries[0].T};
    const std::string_view cats[] = {"", idx.Cats.front().Name, idx.Cats.back().Name};
    for (std::string_view q : queries)
        for (std::string_view c : cats)
            require(Filter(idx, q, c) == referenceFilter(idx, q, c),
                    "the prepared search equals a plain scan");
    return 0;
}
