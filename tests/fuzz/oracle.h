// What every harness here shares: the input as text, and the check that aborts on a broken
// invariant, so that libFuzzer keeps the input that caused it.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

namespace fuzz {

// The name each complaint starts with ("catalogue oracle: ..."); every harness defines it.
extern const char *const kOracle;

inline void require(bool ok, const char *what) {
    if (!ok) {
        std::fprintf(stderr, "%s oracle: %s\n", kOracle, what);
        std::abort();
    }
}

inline std::string_view text(const uint8_t *data, size_t size) {
    return std::string_view(reinterpret_cast<const char *>(data), size);
}

} // namespace fuzz
