// The thesaurus: for a word people type, the catalogue's words that stand for it, made at
// build time from WordNet and the hand-kept slang table (tools/thesaurus/make_thesaurus.py,
// tools/catalogue/slang.txt). The program never reads WordNet itself.
#pragma once

#include "data/catalogue.h"

#include <string_view>

// The stems of the catalogue words that stand for the typed word of this stem, most fitting
// first ("kitten" -> cat, ...); empty when the thesaurus has none.
TextList thesaurusTargets(std::string_view stem);
// The same for a word as typed (lower-cased) of that stem: the words its own lemmas stand
// for where other lemmas share its stem ("moping" -> mope's, not the moped's), else the
// stem's.
TextList typedWordTargets(std::string_view word, std::string_view stem);
// For the stem of a typed word that reaches no catalogue word, the catalogue's words for the
// nearest kinds of what it names ("tapir" -> animals), nearest first, spelt as the catalogue
// spells them: not searched for it, only offered when nothing is found. Empty when none.
TextList relatedWords(std::string_view stem);
// Whether a lower-cased word is one of English's function words (in, of, the, you, ...),
// which carry no topic among other words.
bool functionWord(std::string_view word);
