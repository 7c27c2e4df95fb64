// The favourites reader: any bytes decode to a clean list or fail, and the list written out
// and read back is the same list.
#include "base/json_write.h"
#include "data/favorites.h"
#include "oracle.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unordered_set>

const char *const fuzz::kOracle = "favourites";

using fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    Result<std::vector<std::string>> r = decodeFavorites(fuzz::text(data, size));
    if (r.err) {
        require(r.value.empty(), "a failed decode kept faces");
        return 0;
    }
    std::unordered_set<std::string_view> seen;
    for (const std::string &face : r.value) {
        require(!face.empty(), "an empty face was kept");
        require(seen.insert(face).second, "a face was kept twice");
    }
    // What a save writes, read again.
    const std::string written = jsonStringArray(r.value);
    Result<std::vector<std::string>> again = decodeFavorites(written);
    require(!again.err, "the written list does not read");
    require(again.value == r.value, "write then read changed the list");
    require(jsonStringArray(again.value) == written, "writing is not stable");
    return 0;
}
