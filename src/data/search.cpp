#include "data/search.h"

#include "base/text.h"
#include "data/index_form.h"
#include "data/language.h"
#include "data/language_words.h"
#include "data/thesaurus.h"
#include "data/words.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <tuple>
#include <unordered_map>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// A face's text is searched byte by byte, after the signatures of the prepared form
// (index_form.h) have ruled out most entries with a few word tests.
namespace {

// A needle and the signature bits of its bytes and byte pairs, each once.
struct Needle {
    std::string_view text;
    std::vector<unsigned> bits;
};

Needle prepareNeedle(std::string_view text) {
    Needle nd{text, {}};
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    for (size_t k = 0; k < text.size(); ++k) {
        nd.bits.push_back(byteBit(p[k]));
        if (k + 1 < text.size()) nd.bits.push_back(pairBit(p[k], p[k + 1]));
    }
    std::sort(nd.bits.begin(), nd.bits.end());
    nd.bits.erase(std::unique(nd.bits.begin(), nd.bits.end()), nd.bits.end());
    return nd;
}

// Hay strings are short (about a hundred bytes), so call overhead decides: memmem sets up
// tables on every call, and memchr plus memcmp stops at every occurrence of the first byte.
// This tests sixteen positions at a time for the first and the last byte of the word and
// compares the middle only where both agree.
bool contains(std::string_view hay, std::string_view needle) {
    const size_t m = needle.size(), n = hay.size();
    if (m == 0) return true;
    if (m > n) return false;
    const char *h = hay.data(), *nd = needle.data();
    if (m == 1) return std::memchr(h, nd[0], n) != nullptr;
    size_t i = 0;
#if defined(__SSE2__)
    const __m128i first = _mm_set1_epi8(nd[0]), last = _mm_set1_epi8(nd[m - 1]);
    for (; i + m - 1 + 16 <= n; i += 16) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + i));
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(h + i + m - 1));
        auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(a, first), _mm_cmpeq_epi8(b, last))));
        while (mask) {
            unsigned bit = static_cast<unsigned>(std::countr_zero(mask));
            if (std::memcmp(h + i + bit + 1, nd + 1, m - 2) == 0) return true;
            mask &= mask - 1;
        }
    }
#endif
    for (; i + m <= n; ++i)
        if (h[i] == nd[0] && h[i + m - 1] == nd[m - 1] && std::memcmp(h + i + 1, nd + 1, m - 2) == 0)
            return true;
    return false;
}

} // namespace

namespace {

// Sets of entries as bitmaps, 64 entries a word.
using Bits = std::vector<uint64_t>;

// The entries of a category, or every entry when category is "".
Bits categorySet(const Index &idx, const IndexForm &f, std::string_view category) {
    const size_t n = f.n;
    Bits set((n + 63) / 64, 0);
    if (category.empty()) {
        std::fill(set.begin(), set.end(), ~uint64_t{0});
        if (n % 64) set.back() = (uint64_t{1} << (n % 64)) - 1;
        return set;
    }
    // Categories are compared by their position, found once, rather than by name per entry.
    auto cat =
        std::find_if(idx.Cats.begin(), idx.Cats.end(), [&](const Category &c) { return c.Name == category; });
    if (cat == idx.Cats.end()) return set;
    const auto want = static_cast<uint32_t>(cat - idx.Cats.begin());
    for (size_t i = 0; i < n; ++i)
        set[i >> 6] |= uint64_t{f.catOf[i] == want} << (i & 63);
    return set;
}

// Adds to found the entries of alive (not yet in found) whose face text contains the needle.
// The search string starts with the face lowered, which keeps the length of nearly every text.
void addFaceMatches(const IndexForm &f, const Needle &nd, const Bits &alive, Bits &found) {
    const size_t blocks = sigBlocks(f.n);
    for (size_t w = 0; w < alive.size(); ++w) {
        uint64_t cand = alive[w] & ~found[w];
        for (size_t k = 0; k < nd.bits.size() && cand; ++k)
            cand &= f.sig[nd.bits[k] * blocks + w];
        for (uint64_t bits = cand; bits; bits &= bits - 1) {
            size_t i = w * 64 + static_cast<size_t>(std::countr_zero(bits));
            if (!contains(f.hay(i).substr(0, f.face(i).size()), nd.text)) cand &= ~(uint64_t{1} << (i & 63));
        }
        found[w] |= cand;
    }
}

std::vector<int> positionsIn(const Bits &set) {
    size_t count = 0;
    for (uint64_t w : set)
        count += static_cast<size_t>(std::popcount(w));
    std::vector<int> out;
    out.reserve(count);
    for (size_t w = 0; w < set.size(); ++w)
        for (uint64_t bits = set[w]; bits; bits &= bits - 1)
            out.push_back(static_cast<int>(w * 64 + static_cast<size_t>(std::countr_zero(bits))));
    return out;
}

void addFaces(std::span<const uint32_t> faces, Bits &set) {
    for (uint32_t i : faces)
        set[i >> 6] |= uint64_t{1} << (i & 63);
}

void addStem(const IndexForm &f, size_t stem, Bits &set) {
    addFaces(f.facesOf(stem), set);
    addFaces(f.partFacesOf(stem), set);
}

// The levels of reach, finer than the tiers: within kWhole, the faces that carry a typed word
// as it is typed come before those that only share its stem (boxing, box); within kThesaurus,
// the faces of the thesaurus's first word for the typed one come before those of its second,
// and so on.
enum Level : size_t { kReachAsTyped, kReachStem, kReachInJoined, kReachStart, kReachTarget };
constexpr size_t kThesaurusLevels = 10;
constexpr size_t kLevels = kReachTarget + kThesaurusLevels;
using Reach = std::array<Bits, kLevels>; // each level holding those before it

Tier tierOf(size_t level) {
    if (level == kReachAsTyped) return kWhole;
    return level < kReachTarget ? static_cast<Tier>(level - 1) : kThesaurus;
}

void orInto(Bits &to, const Bits &from) {
    for (size_t k = 0; k < to.size(); ++k)
        to[k] |= from[k];
}

void andInto(Bits &to, const Bits &from) {
    for (size_t k = 0; k < to.size(); ++k)
        to[k] &= from[k];
}

// Each level from a reach that holds only what it adds: each level holding those before it.
void cumulate(Reach &reach) {
    for (size_t l = 1; l < kLevels; ++l)
        orInto(reach[l], reach[l - 1]);
}

// Adds, not cumulated, what English stems reach as if typed: a face that carries one at
// level at (its joined tags at kReachInJoined when at is kReachStem), the thesaurus's words
// for each at the thesaurus levels.
void addEnglish(const IndexForm &f, const TextList &targets, size_t at, Reach &reach) {
    const TextList stems = f.stemList();
    for (std::string_view t : targets) {
        if (const size_t s = sortedFind(stems, t); s != stems.size()) {
            addFaces(f.facesOf(s), reach[at]);
            addFaces(f.partFacesOf(s), reach[at == kReachStem ? kReachInJoined : at]);
        }
        const TextList more = thesaurusTargets(t);
        for (size_t k = 0; k < more.size(); ++k)
            if (const size_t s = sortedFind(stems, more[k]); s != stems.size())
                addStem(f, s, reach[kReachTarget + std::min(k, kThesaurusLevels - 1)]);
    }
}

// Keys a word of the language starts, read as word starts: enough for a word being typed.
constexpr size_t kStartKeys = 8;

// Adds, not cumulated, what one key of the search language reaches through its English
// words: as the English words would, and the keys it starts at kReachStart.
void addKeyReach(const IndexForm &f, std::string_view lang, std::string_view key, Reach &reach) {
    addEnglish(f, languageTargets(lang, key), kReachStem, reach);
    // An input method commits Japanese and Chinese words whole; the longer keywords a word
    // starts there are compounds about something more (ねこの顔, the cat's face).
    if (!cutsIntoKeys(lang))
        for (std::string_view started : keysStartingWith(lang, key, kStartKeys))
            addEnglish(f, languageTargets(lang, started), kReachStart, reach);
}

// Adds to reach (each level holding those before it) what a word typed in the search
// language reaches. A word cut into several keys (Japanese, Chinese) reaches what every key
// reaches; one key, the common case, is added in place.
void addLanguageReach(const IndexForm &f, std::string_view lang, std::string_view word, Reach &reach) {
    const std::vector<std::string> keys = languageKeys(lang, word);
    if (keys.size() == 1) addKeyReach(f, lang, keys[0], reach);
    if (keys.size() <= 1) return cumulate(reach);
    Reach all;
    for (size_t k = 0; k < keys.size(); ++k) {
        Reach one;
        one.fill(Bits(reach[0].size(), 0));
        addKeyReach(f, lang, keys[k], one);
        cumulate(one);
        if (k == 0)
            all = std::move(one);
        else
            for (size_t l = 0; l < kLevels; ++l)
                andInto(all[l], one[l]);
    }
    for (size_t l = 0; l < kLevels; ++l)
        orInto(reach[l], all[l]);
}

// The entries one typed word reaches, level by level.
Reach reachOf(const IndexForm &f, std::string_view word, size_t bitWords) {
    Reach reach;
    reach.fill(Bits(bitWords, 0));
    const TextList stems = f.stemList(), surfaces = f.surfaceList();
    const std::string stem = stemWord(word);
    const size_t at = sortedFind(stems, stem);
    // The catalogue's words from the typed one on: itself first, if it is one, then those it starts.
    const size_t near = sortedFirstFrom(surfaces, word);
    if (near != surfaces.size() && surfaces[near] == word)
        addFaces(f.writtenFacesOf(near), reach[kReachAsTyped]);
    reach[kReachStem] = reach[kReachAsTyped];
    if (at != stems.size()) addFaces(f.facesOf(at), reach[kReachStem]);
    reach[kReachInJoined] = reach[kReachStem];
    if (at != stems.size()) addFaces(f.partFacesOf(at), reach[kReachInJoined]);
    // Starts are of the words as written: a stem is cut short ("fries" -> "fri") and would
    // start other words (friend).
    reach[kReachStart] = reach[kReachInJoined];
    for (size_t k = near; k < surfaces.size() && surfaces[k].starts_with(word); ++k)
        addStem(f, f.surfStem[k], reach[kReachStart]);
    // The last level takes whatever targets are left.
    const TextList targets = typedWordTargets(word, stem);
    for (size_t level = kReachTarget; level < kLevels; ++level) {
        reach[level] = reach[level - 1];
        const size_t from = level - kReachTarget, to = level + 1 == kLevels ? targets.size() : from + 1;
        for (size_t k = from; k < to && k < targets.size(); ++k) {
            const size_t t = sortedFind(stems, targets[k]);
            if (t != stems.size()) addStem(f, t, reach[level]);
        }
    }
    // A face is found by the user's language and by English at once.
    if (const std::string_view lang = searchLanguage(); !lang.empty()) addLanguageReach(f, lang, word, reach);
    return reach;
}

// The items that carry a topic, those of which isFunction is false, unless nothing else is
// left: the words of a term (mother's -> mother, it's -> it's) or the terms of a query.
template <class IsFunction>
std::vector<std::string_view> topical(const std::vector<std::string_view> &items, IsFunction isFunction) {
    std::vector<std::string_view> out;
    for (std::string_view item : items)
        if (!isFunction(item)) out.push_back(item);
    return out.empty() ? items : out;
}

// The entries one typed term (the text between spaces) reaches: every word of it, or its
// text inside a face's, which counts as a word start.
Reach termReach(const IndexForm &f, std::string_view term, const Bits &alive) {
    Reach reach;
    // Only a contraction's or a possessive's pieces are left out: "thumbs-down" keeps its down.
    const bool contracted =
        term.find('\'') != std::string_view::npos || term.find("\u2019") != std::string_view::npos;
    const std::vector<std::string_view> words =
        contracted ? topical(wordsOf(term), functionWord) : wordsOf(term);
    reach.fill(words.empty() ? Bits(alive.size(), 0) : alive);
    for (std::string_view w : words) {
        const Reach one = reachOf(f, w, alive.size());
        for (size_t l = 0; l < kLevels; ++l)
            andInto(reach[l], one[l]);
    }
    Bits inFace(alive.size(), 0);
    addFaceMatches(f, prepareNeedle(term), alive, inFace);
    for (size_t l = kReachStart; l < kLevels; ++l)
        orInto(reach[l], inFace);
    return reach;
}

// The words of all the query's terms run together ("ice cream" -> icecream), and how many
// they were.
std::pair<std::string, size_t> joinedWords(const std::vector<std::string_view> &fields) {
    std::string joined;
    size_t count = 0;
    for (std::string_view term : fields)
        for (std::string_view w : wordsOf(term)) {
            joined += w;
            ++count;
        }
    return {joined, count};
}

// Each entry once, at the first level that holds it, by tier.
std::array<std::vector<int>, kTiers> byTier(const Reach &reached) {
    std::array<std::vector<int>, kTiers> out;
    for (size_t l = 0; l < kLevels; ++l) {
        Bits only = reached[l];
        if (l > 0)
            for (size_t k = 0; k < only.size(); ++k)
                only[k] &= ~reached[l - 1][k];
        std::vector<int> add = positionsIn(only);
        std::vector<int> &tier = out[tierOf(l)];
        tier.insert(tier.end(), add.begin(), add.end());
    }
    return out;
}

bool none(const Bits &set) {
    return std::all_of(set.begin(), set.end(), [](uint64_t w) { return w == 0; });
}

// The faces reached by the most terms that any face is reached by, when none is reached by
// all of them. The faces reached by the same terms make a group; a group whose best face is
// reached better comes first (the typed word before a thesaurus's), then the one of fewer
// faces, as the one that says the most, then the one that keeps the earlier terms ("coffee
// break": the cups, which carry their word, before what the thesaurus gives for break).
// Within a group, faces come by level, as a face ranks by its worst word, then in catalogue
// order.
std::vector<int> someOf(const std::vector<Reach> &each) {
    // Beyond a machine word of terms the later ones are left out: nobody types 64 words.
    const size_t terms = std::min<size_t>(each.size(), 64);
    Bits any(each[0][0].size(), 0);
    for (size_t t = 0; t < terms; ++t)
        orInto(any, each[t][kLevels - 1]);
    struct Face {
        uint64_t terms = 0; // bit t: term t reaches the face
        size_t level = 0;   // the worst of those terms' levels
        int position = 0;
        size_t best = 0, size = 0; // of the face's group: its best level, its faces
    };
    std::vector<Face> faces;
    size_t most = 0;
    for (int position : positionsIn(any)) {
        const size_t w = static_cast<size_t>(position) >> 6;
        const uint64_t bit = uint64_t{1} << (position & 63);
        Face face{0, 0, position, 0, 0};
        for (size_t t = 0; t < terms; ++t)
            if (each[t][kLevels - 1][w] & bit) face.terms |= uint64_t{1} << t;
        const size_t count = static_cast<size_t>(std::popcount(face.terms));
        if (count < most) continue;
        if (count > most) faces.clear();
        most = count;
        faces.push_back(face);
    }
    // Levels only for the faces kept: most of those reached are reached by fewer terms.
    for (Face &face : faces) {
        const size_t w = static_cast<size_t>(face.position) >> 6;
        const uint64_t bit = uint64_t{1} << (face.position & 63);
        for (uint64_t rest = face.terms; rest; rest &= rest - 1) {
            const size_t t = static_cast<size_t>(std::countr_zero(rest));
            size_t l = 0;
            while (!(each[t][l][w] & bit))
                ++l;
            face.level = std::max(face.level, l);
        }
    }
    // Each face's group, by its terms: the best level in it and how many faces it has.
    std::unordered_map<uint64_t, std::pair<size_t, size_t>> groups;
    for (const Face &face : faces) {
        auto [it, fresh] = groups.try_emplace(face.terms, face.level, 0);
        it->second.first = std::min(it->second.first, face.level);
        ++it->second.second;
    }
    for (Face &face : faces)
        std::tie(face.best, face.size) = groups.at(face.terms);
    // Of two sets of terms, the one holding the first term where they differ keeps the earlier.
    auto earlier = [](uint64_t a, uint64_t b) { return (a & (a ^ b) & ~((a ^ b) - 1)) != 0; };
    std::stable_sort(faces.begin(), faces.end(), [&](const Face &a, const Face &b) {
        if (a.terms == b.terms) return a.level < b.level;
        if (a.best != b.best) return a.best < b.best;
        if (a.size != b.size) return a.size < b.size;
        return earlier(a.terms, b.terms);
    });
    std::vector<int> out;
    out.reserve(faces.size());
    for (const Face &face : faces)
        out.push_back(face.position);
    return out;
}

// Whether every word of a term is a function word: "in", and "i'm", cut at its apostrophe.
// Such terms are left out of a query with others ("in love" -> love, "i'm sorry" -> sorry).
bool functionTerm(std::string_view term) {
    const std::vector<std::string_view> words = wordsOf(term);
    return !words.empty() && std::all_of(words.begin(), words.end(), functionWord);
}

} // namespace

std::array<std::vector<int>, kTiers> FilterByTier(const Index &idx, std::string_view query,
                                                  std::string_view category) {
    if (!idx.form) return {};
    const IndexForm &f = *idx.form;
    const Bits alive = categorySet(idx, f, category);
    // reached[l]: the entries every term reaches at level l or better.
    Reach reached;
    reached.fill(alive);
    const std::string lower = lowerText(query);
    const std::vector<std::string_view> fields = splitFields(lower), terms = topical(fields, functionTerm);
    std::vector<Reach> each;
    for (std::string_view term : terms) {
        each.push_back(termReach(f, term, alive));
        for (size_t l = 0; l < kLevels; ++l)
            andInto(reached[l], each.back()[l]);
    }
    // A phrase typed apart or hyphenated may be a tag written joined ("ice cream", "thumbs-up",
    // "yo-yo"). Terms of no word (";_; /") join into nothing, which every face's text would hold.
    if (const auto [joined, words] = joinedWords(fields); words > 1) {
        const Reach reach = termReach(f, joined, alive);
        for (size_t l = 0; l < kLevels; ++l)
            orInto(reached[l], reach[l]);
    }
    std::array<std::vector<int>, kTiers> out = byTier(reached);
    // A word that reaches nothing alone is more likely mistyped than beside the point: it is
    // left to the suggestion of a near word, not dropped in silence.
    auto eachFinds = [&each] {
        return std::none_of(each.begin(), each.end(), [](const Reach &r) { return none(r[kLevels - 1]); });
    };
    if (each.size() > 1 && none(reached[kLevels - 1]) && eachFinds()) out[kSome] = someOf(each);
    return out;
}

std::vector<int> Filter(const Index &idx, std::string_view query, std::string_view category) {
    std::array<std::vector<int>, kTiers> tiers = FilterByTier(idx, query, category);
    std::vector<int> out = std::move(tiers[0]);
    for (size_t t = 1; t < kTiers; ++t)
        out.insert(out.end(), tiers[t].begin(), tiers[t].end());
    return out;
}
