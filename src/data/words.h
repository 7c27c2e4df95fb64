// The words search compares: text cut into words, joined tags split into theirs, and every
// word stemmed with Snowball's English stemmer, the same on the catalogue's side and the
// typed side.
#pragma once

#include "data/catalogue.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The words of lower-cased text: runs of ASCII letters and digits and of any non-ASCII
// character, cut at everything else ("thumbs-up!" -> thumbs, up).
std::vector<std::string_view> wordsOf(std::string_view lowered);

// The Snowball stem of a lower-cased word ("ponies" -> "poni", "hiking" -> "hike").
std::string stemWord(std::string_view word);

// The first position in a sorted list whose text is not below word.
size_t sortedFirstFrom(const TextList &sorted, std::string_view word);
// Where word is in a sorted list, or its size when it is not there.
size_t sortedFind(const TextList &sorted, std::string_view word);
inline bool sortedHas(const TextList &sorted, std::string_view word) {
    return sortedFind(sorted, word) != sorted.size();
}

// The parts a joined tag spells ("thumbsup" -> thumbs, up; "bubbletea" -> bubble, tea): the
// fewest words, each at least two letters, of the common-word list or for which known says
// yes. Empty when the word is one of its own (sunglasses stays whole) or spells none.
std::vector<std::string_view> partsOf(std::string_view word,
                                      const std::function<bool(std::string_view)> &known);
