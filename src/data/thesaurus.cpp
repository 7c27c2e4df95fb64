/*
 * Finds a word by binary search in the sorted keys of a generated table and returns that key's
 * slice of the target texts, or an empty list. typedWordTargets tries the typed word first and
 * falls back to its stem.
 */
#include "data/thesaurus.h"

#include "data/thesaurus_tables.h"
#include "data/words.h"

TextList thesaurusTargets(std::string_view stem) {
    static const TextList keys(kThesKeyText, kThesKeyStart, kThesKeyCount);
    const size_t k = sortedFind(keys, stem);
    if (k == keys.size()) return {};
    // Neighbouring entries bound the slice: 4 and 7 give texts 4, 5 and 6. The last key reads
    // entry k + 1 too, so kThesFirst needs one entry more than there are keys.
    return TextList(kThesTargetText, kThesTargetStart + kThesFirst[k], kThesFirst[k + 1] - kThesFirst[k]);
}

TextList typedWordTargets(std::string_view word, std::string_view stem) {
    static const TextList keys(kThesSurfKeyText, kThesSurfKeyStart, kThesSurfKeyCount);
    const size_t k = sortedFind(keys, word);
    if (k == keys.size()) return thesaurusTargets(stem);
    return TextList(kThesSurfTargetText, kThesSurfTargetStart + kThesSurfFirst[k],
                    kThesSurfFirst[k + 1] - kThesSurfFirst[k]);
}

TextList relatedWords(std::string_view stem) {
    static const TextList keys(kRelKeyText, kRelKeyStart, kRelKeyCount);
    const size_t k = sortedFind(keys, stem);
    if (k == keys.size()) return {};
    return TextList(kRelWordText, kRelWordStart + kRelFirst[k], kRelFirst[k + 1] - kRelFirst[k]);
}

bool functionWord(std::string_view word) {
    static const TextList words(kFunctionWordText, kFunctionWordStart, kFunctionWordCount);
    return sortedHas(words, word);
}
