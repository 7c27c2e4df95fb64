// The fixed clock of the tests of what ages (recent faces and the order they give): "now" is a
// moment far from the epoch, and a day is counted in the seconds the files store.
#pragma once

#include <cstdint>

inline constexpr int64_t kDay = 24 * 3600;
inline constexpr int64_t kNow = 1'800'000'000;
