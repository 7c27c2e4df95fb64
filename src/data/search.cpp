#include "data/search.h"

#include "base/text.h"
#include "data/catalogue.h"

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

// What a query needs, prepared once per load. Per entry a signature of kSigWords 64-bit words,
// a Bloom filter of the byte pairs in its hay string. A word can occur in hay only if all its
// pairs are present, so a few word tests rule out most entries and only the rest are searched
// byte by byte (a one-byte word has no pairs and is searched in every entry). The signatures
// are stored word by word across entries, so that testing one word of many entries reads
// memory in order, and the hay strings are copied end to end for the same reason.
namespace {

constexpr size_t kSigWords = 8;

// The bit of the pair a << 8 | b, 0..511.
inline unsigned pairBits(uint32_t pair) {
    return (pair * 0x9E3779B1u) >> (32 - 9);
}

inline unsigned pairBit(unsigned char a, unsigned char b) {
    return pairBits(static_cast<uint32_t>(a) << 8 | b);
}

} // namespace

struct SearchPrep {
    size_t n = 0;
    std::vector<uint64_t> sig;   // word w of entry i at w * n + i
    std::string text;            // all hay strings, end to end
    std::vector<uint32_t> start; // entry i's hay is text[start[i], start[i + 1])

    std::string_view hay(size_t i) const {
        return std::string_view(text).substr(start[i], start[i + 1] - start[i]);
    }
};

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

// The definition itself, for an Index without prepared signatures.
std::vector<int> plainFilter(const Index &idx, const std::vector<QueryGroup> &groups,
                             std::string_view category) {
    size_t n = std::min(idx.Entries.size(), idx.hay.size());
    std::vector<int> out;
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        if (!category.empty() && idx.Entries[i].C != category) continue;
        bool all = true;
        for (const QueryGroup &g : groups) {
            bool any = false;
            for (const std::string &alt : g)
                if (contains(idx.hay[i], alt)) {
                    any = true;
                    break;
                }
            if (!any) {
                all = false;
                break;
            }
        }
        if (all) out.push_back(static_cast<int>(i));
    }
    return out;
}

} // namespace

void Index::prepareSearch() {
    auto prep = std::make_shared<SearchPrep>();
    const size_t n = hay.size();
    prep->n = n;
    prep->sig.assign(n * kSigWords, 0);
    prep->start.reserve(n + 1);
    size_t total = 0;
    for (const std::string &h : hay)
        total += h.size();
    prep->text.reserve(total);
    uint64_t *sig = prep->sig.data();
    for (size_t i = 0; i < n; ++i) {
        prep->start.push_back(static_cast<uint32_t>(prep->text.size()));
        prep->text += hay[i];
        uint64_t local[kSigWords] = {};
        const auto *p = reinterpret_cast<const unsigned char *>(hay[i].data());
        const size_t len = hay[i].size();
        // Eight pairs from one read of eight bytes and the byte after them: byte-swapped, the
        // pair starting at byte j is the 16 bits at 48 - 8j.
        size_t k = 0;
        if constexpr (std::endian::native == std::endian::little) {
            for (; k + 9 <= len; k += 8) {
                uint64_t x;
                std::memcpy(&x, p + k, 8);
                const uint64_t y = __builtin_bswap64(x);
#pragma GCC unroll 7
                for (unsigned j = 0; j < 7; ++j) {
                    unsigned bit = pairBits(static_cast<uint32_t>(y >> (48 - 8 * j)) & 0xffff);
                    local[bit >> 6] |= uint64_t{1} << (bit & 63);
                }
                unsigned bit = pairBits(static_cast<uint32_t>(y & 0xff) << 8 | p[k + 8]);
                local[bit >> 6] |= uint64_t{1} << (bit & 63);
            }
        }
        for (; k + 1 < len; ++k) {
            unsigned bit = pairBit(p[k], p[k + 1]);
            local[bit >> 6] |= uint64_t{1} << (bit & 63);
        }
        for (size_t w = 0; w < kSigWords; ++w)
            sig[w * n + i] = local[w];
    }
    prep->start.push_back(static_cast<uint32_t>(prep->text.size()));
    search = std::move(prep);
}

std::vector<int> Index::Filter(std::string_view query, std::string_view category) const {
    std::vector<QueryGroup> groups = queryGroups(query);
    const size_t n = Entries.size();
    if (!search || search->n != n || hay.size() != n) return plainFilter(*this, groups, category);
    const SearchPrep &prep = *search;

    // Sets of entries as bitmaps: alive starts as the category and each group keeps the
    // entries one of its alternatives occurs in. Set operations do not care about order, so
    // the result is the plain walk's, only cheaper to reach.
    const size_t nw = (n + 63) / 64;
    std::vector<uint64_t> alive(nw, 0), next(nw);
    if (category.empty()) {
        std::fill(alive.begin(), alive.end(), ~uint64_t{0});
        if (n % 64) alive.back() = (uint64_t{1} << (n % 64)) - 1;
    } else {
        for (size_t i = 0; i < n; ++i)
            if (Entries[i].C == category) alive[i >> 6] |= uint64_t{1} << (i & 63);
    }

    const uint64_t *sig = prep.sig.data();
    for (const QueryGroup &group : groups) {
        std::fill(next.begin(), next.end(), 0);
        for (const std::string &alt : group) {
            Needle nd = prepareNeedle(alt);
            for (size_t w = 0; w < nw; ++w) {
                uint64_t cand = alive[w] & ~next[w];
                if (!cand) continue;
                // Test the block's 64 entries against each check without branching on each
                // entry; a mispredicted branch per entry costs more than the test itself.
                const size_t base = w * 64, count = std::min<size_t>(64, n - base);
                for (const Check &c : nd.checks) {
                    const uint64_t *col = sig + c.word * n + base;
                    uint64_t pass = 0;
                    for (size_t j = 0; j < count; ++j)
                        pass |= uint64_t((col[j] & c.mask) == c.mask) << j;
                    cand &= pass;
                    if (!cand) break;
                }
                if (!nd.text.empty())
                    for (uint64_t bits = cand; bits; bits &= bits - 1) {
                        size_t i = base + static_cast<size_t>(std::countr_zero(bits));
                        if (!contains(prep.hay(i), nd.text)) cand &= ~(uint64_t{1} << (i & 63));
                    }
                next[w] |= cand;
            }
        }
        alive.swap(next);
    }

    size_t count = 0;
    for (uint64_t w : alive)
        count += static_cast<size_t>(std::popcount(w));
    std::vector<int> out;
    out.reserve(count);
    for (size_t w = 0; w < nw; ++w)
        for (uint64_t bits = alive[w]; bits; bits &= bits - 1)
            out.push_back(static_cast<int>(w * 64 + static_cast<size_t>(std::countr_zero(bits))));
    return out;
}
