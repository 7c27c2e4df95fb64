// The words of the other languages: what a typed word of a language stands for in English,
// from the tables tools/languages/make_language_words.py makes at build time out of the
// Unicode CLDR annotations. The program never reads CLDR itself.
#pragma once

#include "data/catalogue.h"

#include <string>
#include <string_view>
#include <vector>

// A lower-cased word as the keys are written: accented Latin letters as their base letter
// (überrascht -> uberrascht, ß -> ss), ё as е, katakana as hiragana (ネコ -> ねこ).
std::string foldWord(std::string_view lowered);

// Whether the language's keys are whole keywords that typed text is cut into (Japanese,
// Chinese: no spaces between words), rather than stemmed words.
bool cutsIntoKeys(std::string_view lang);

// The keys a lower-cased typed word gives in a language: for a language of words, the word
// as written when it is a key ("=bär"), else the word folded and stemmed by its Snowball
// stemmer ("Katzen" -> katz, "baer" -> baer); for one that cuts, the
// word folded when it is a key, else the longest keys found from left to right, a character
// no key starts with (a particle, a kana left over) skipped ("誕生日ケーキ" -> 誕生日, けーき).
// A lone kana is never a key: it is a syllable, not a word.
std::vector<std::string> languageKeys(std::string_view lang, std::string_view lowered);

// The English stems a key of the language stands for, closest first; empty when none.
TextList languageTargets(std::string_view lang, std::string_view key);

// The keys of the language that start with prefix (not prefix itself), at most limit of
// them, the shortest first.
std::vector<std::string_view> keysStartingWith(std::string_view lang, std::string_view prefix, size_t limit);
