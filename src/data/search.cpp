#include "data/search.h"

#include "base/text.h"
#include "data/index_form.h"

#include <algorithm>
#include <bit>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

const std::map<std::string, std::string> &shorthand() {
    static const std::map<std::string, std::string> table = {
        {"gf", "girlfriend love heart kiss dating"},
        {"bf", "boyfriend love heart kiss dating"},
        {"idk", "shrug unsure dunno whatever"},
        {"dunno", "shrug unsure whatever"},
        {"omg", "shocked surprised wow"},
        {"lol", "laugh laughing haha joy"},
        {"lmao", "laugh laughing haha"},
        {"wtf", "confused shocked angry"},
        {"ily", "love heart"},
        {"ty", "thanks grateful thankful"},
        {"pls", "please begging apologize"},
        {"plz", "please begging"},
        {"brb", "wave bye leaving"},
        {"uwu", "cute happy blush"},
        {"owo", "cute curious happy"},
        {"nsfw", "lewd blush"},
        {"flip", "table flipping rage"},
        {"shrug", "shrug whatever meh"},
        {"cry", "crying tears sad"},
        {"hug", "hugging cuddle love"},
        {"kiss", "kissing love heart"},
        {"meh", "bored indifferent shrug"},
        {"yawn", "tired sleeping bored"},
        {"gg", "win triumph happy"},
    };
    return table;
}

std::vector<QueryGroup> queryGroups(std::string_view query) {
    std::vector<QueryGroup> groups;
    std::string lower = lowerText(query);
    for (std::string_view word : splitFields(lower)) {
        QueryGroup group{std::string(word)};
        auto add = [&group](std::string_view alt) {
            if (std::find(group.begin(), group.end(), alt) == group.end()) group.emplace_back(alt);
        };
        auto it = shorthand().find(group.front());
        if (it != shorthand().end())
            for (std::string_view e : splitFields(it->second))
                add(e);
        if (word.size() > 3 && word.back() == 's') add(word.substr(0, word.size() - 1));
        groups.push_back(std::move(group));
    }
    return groups;
}

// Search reads the signatures of the prepared form (index_form.h): a few word tests rule out
// most entries and only the rest are searched byte by byte (a one-byte word has no pairs and
// is searched in every entry).
namespace {

struct Check {
    size_t word;
    uint64_t mask;
};

struct Needle {
    std::string_view text;
    std::vector<Check> checks;
};

Needle prepareNeedle(std::string_view text) {
    Needle nd{text, {}};
    uint64_t pairs[kSigWords] = {};
    for (size_t k = 0; k + 1 < text.size(); ++k) {
        unsigned bit = pairBit(static_cast<unsigned char>(text[k]), static_cast<unsigned char>(text[k + 1]));
        pairs[bit >> 6] |= uint64_t{1} << (bit & 63);
    }
    for (size_t w = 0; w < kSigWords; ++w)
        if (pairs[w]) nd.checks.push_back({w, pairs[w]});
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

// The entries of a block (count of them, at most 64) whose signature word holds every bit of
// mask, as bits. Tested without branching on each entry: a mispredicted branch per entry
// costs more than the test itself.
uint64_t passing(const uint64_t *col, size_t count, uint64_t mask) {
    uint64_t pass = 0;
    size_t j = 0;
#if defined(__SSE2__)
    // Two entries at a time: SSE2 compares 32-bit halves, an entry passes when both do.
    const __m128i m = _mm_set1_epi64x(static_cast<long long>(mask));
    for (; j + 2 <= count; j += 2) {
        __m128i v = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(col + j)), m);
        __m128i halves = _mm_cmpeq_epi32(v, m);
        __m128i both = _mm_and_si128(halves, _mm_shuffle_epi32(halves, 0xB1));
        pass |= static_cast<uint64_t>(_mm_movemask_pd(_mm_castsi128_pd(both))) << j;
    }
#endif
    for (; j < count; ++j)
        pass |= uint64_t((col[j] & mask) == mask) << j;
    return pass;
}

// Adds to found the entries of alive (not yet in found) whose hay contains the needle.
void addMatches(const IndexForm &f, const Needle &nd, const Bits &alive, Bits &found) {
    const size_t n = f.n;
    for (size_t w = 0; w < alive.size(); ++w) {
        uint64_t cand = alive[w] & ~found[w];
        if (!cand) continue;
        const size_t base = w * 64, count = std::min<size_t>(64, n - base);
        for (const Check &c : nd.checks) {
            cand &= passing(f.sig + c.word * n + base, count, c.mask);
            if (!cand) break;
        }
        if (!nd.text.empty())
            for (uint64_t bits = cand; bits; bits &= bits - 1) {
                size_t i = base + static_cast<size_t>(std::countr_zero(bits));
                if (!contains(f.hay(i), nd.text)) cand &= ~(uint64_t{1} << (i & 63));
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

} // namespace

std::vector<int> Filter(const Index &idx, std::string_view query, std::string_view category) {
    if (!idx.form) return {};
    const IndexForm &f = *idx.form;
    // alive starts as the category and each group keeps the entries one of its alternatives
    // occurs in. Set operations do not care about order, so the result is in catalogue order.
    Bits alive = categorySet(idx, f, category), next(alive.size());
    for (const QueryGroup &group : queryGroups(query)) {
        std::fill(next.begin(), next.end(), 0);
        for (const std::string &alt : group)
            addMatches(f, prepareNeedle(alt), alive, next);
        alive.swap(next);
    }
    return positionsIn(alive);
}
