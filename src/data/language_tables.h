// The tables tools/languages/make_language_words.py writes at build time from the Unicode
// CLDR annotations (language_words.cpp in the build tree). Internal to data/language_words.
#pragma once

#include <cstddef>
#include <cstdint>

// Keys: "<language> <key>" sorted bytewise ("de katz", "de =bär" for a word as written,
// "ja ねこ"); kLangFirst[k] ..
// kLangFirst[k + 1] are key k's English stems in kLangTarget, closest first.
extern const char kLangKeyText[];
extern const uint32_t kLangKeyStart[];
extern const size_t kLangKeyCount;
extern const char kLangTargetText[];
extern const uint32_t kLangTargetStart[];
extern const size_t kLangTargetCount;
extern const uint32_t kLangFirst[];
// The characters that fold, ascending, and what each becomes (kFoldTo, in the same order).
extern const uint32_t kFoldPoint[];
extern const char kFoldToText[];
extern const uint32_t kFoldToStart[];
extern const size_t kFoldToCount;
