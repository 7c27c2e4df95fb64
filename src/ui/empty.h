// What the panel says when its list is empty: why, in words, and what is near. Main thread only.
#pragma once

#include "data/suggest.h"

#include <string>

struct EmptyWords {
    std::string message;    // "No faces for “sloth”."
    std::string offer;      // "Did you mean “happy”?", or "" when nothing near finds faces
    std::string suggestion; // the search text the offer stands for
    std::string hint;       // what to do next: take the offer, or what else to try
};

// The words for the current filters (ctl), which found nothing. Looks for a suggestion, a
// search or a few of their own, so it runs only when the list is empty.
EmptyWords emptyWords();
// Hands emptyWords() to the window when ctl.results is empty.
void showEmpty();
// The suggester of ctl.idx, made at the first search after a load that finds nothing.
const Suggester &suggester();
