// The tables tools/thesaurus/make_thesaurus.py writes at build time (thesaurus.cpp in the
// build tree): sorted word lists stored end to end, as TextList reads them. Internal to
// data/words and data/thesaurus.
#pragma once

#include <cstddef>
#include <cstdint>

// Keys: the stems of words people type; kThesFirst[k] .. kThesFirst[k + 1] are key k's
// catalogue stems in kThesTarget, most fitting first.
extern const char kThesKeyText[];
extern const uint32_t kThesKeyStart[];
extern const size_t kThesKeyCount;
extern const char kThesTargetText[];
extern const uint32_t kThesTargetStart[];
extern const size_t kThesTargetCount;
extern const uint32_t kThesFirst[];
// Keys: words as typed (lower-cased) whose own lemmas reach other words than all the lemmas
// of their stem together ("moping" is not the moped); kThesSurfFirst as kThesFirst.
extern const char kThesSurfKeyText[];
extern const uint32_t kThesSurfKeyStart[];
extern const size_t kThesSurfKeyCount;
extern const char kThesSurfTargetText[];
extern const uint32_t kThesSurfTargetStart[];
extern const size_t kThesSurfTargetCount;
extern const uint32_t kThesSurfFirst[];
// Keys: the stems of typed words the thesaurus reaches nothing from; kRelFirst[k] ..
// kRelFirst[k + 1] are the nearest kinds of what key k names in kRelWord, as the catalogue
// spells them.
extern const char kRelKeyText[];
extern const uint32_t kRelKeyStart[];
extern const size_t kRelKeyCount;
extern const char kRelWordText[];
extern const uint32_t kRelWordStart[];
extern const size_t kRelWordCount;
extern const uint32_t kRelFirst[];
// Words in common use, what joined tags are split into.
extern const char kPartWordText[];
extern const uint32_t kPartWordStart[];
extern const size_t kPartWordCount;
// Words such parts could spell that are words of their own (sunglasses, carpet): kept whole.
extern const char kWholeWordText[];
extern const uint32_t kWholeWordStart[];
extern const size_t kWholeWordCount;
// Irregular forms of the words in common use (struck, blown), sorted: words, not parts.
extern const char kFormWordText[];
extern const uint32_t kFormWordStart[];
extern const size_t kFormWordCount;
// English's function words (of, in, the, you, ...), sorted.
extern const char kFunctionWordText[];
extern const uint32_t kFunctionWordStart[];
extern const size_t kFunctionWordCount;
