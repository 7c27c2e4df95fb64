#include "data/search.h"

#include "base/text.h"
#include "data/catalogue.h"

#include <algorithm>
#include <bit>
#include <cstring>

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
            for (std::string_view e : splitFields(it->second)) add(e);
        if (word.size() > 3 && word.back() == 's') add(word.substr(0, word.size() - 1));
        groups.push_back(std::move(group));
    }
    return groups;
}

// The prepared signature of an entry is kSigWords 64-bit words: the first four hold one bit
// per byte value present in its hay string (exact), the rest a Bloom filter of its byte pairs.
// A word can occur in hay only if all its bytes and pairs are present, so most entries are
// ruled out by two or three word tests, and only the rest are searched byte by byte.
namespace {

constexpr size_t kByteWords = 4;
constexpr size_t kPairWords = 8;
constexpr size_t kSigWords = kByteWords + kPairWords;

inline unsigned pairBit(unsigned char a, unsigned char b) {
    return ((static_cast<uint32_t>(a) << 8 | b) * 0x9E3779B1u) >> (32 - 9); // 0..511
}

struct Check {
    size_t word;
    uint64_t mask;
};

struct Needle {
    std::string_view text;
    std::vector<Check> checks; // pair checks first: they rule out more
    bool exact = false;        // the checks alone decide (one-byte words)
};

Needle prepareNeedle(std::string_view text) {
    Needle nd{text, {}, text.size() <= 1};
    uint64_t pairs[kPairWords] = {}, bytes[kByteWords] = {};
    for (size_t k = 0; k < text.size(); ++k) {
        auto b = static_cast<unsigned char>(text[k]);
        bytes[b >> 6] |= uint64_t{1} << (b & 63);
        if (k + 1 < text.size()) {
            unsigned bit = pairBit(b, static_cast<unsigned char>(text[k + 1]));
            pairs[bit >> 6] |= uint64_t{1} << (bit & 63);
        }
    }
    for (size_t w = 0; w < kPairWords; ++w)
        if (pairs[w]) nd.checks.push_back({kByteWords + w, pairs[w]});
    for (size_t w = 0; w < kByteWords; ++w)
        if (bytes[w]) nd.checks.push_back({w, bytes[w]});
    return nd;
}

bool contains(const std::string &hay, std::string_view needle) {
    if (needle.empty()) return true;
    return memmem(hay.data(), hay.size(), needle.data(), needle.size()) != nullptr;
}

// The definition itself, for an Index without prepared signatures.
std::vector<int> plainFilter(const Index &idx, const std::vector<QueryGroup> &groups, std::string_view category) {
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
    const size_t n = hay.size();
    searchSig.assign(n * kSigWords, 0);
    uint64_t *sig = searchSig.data();
    for (size_t i = 0; i < n; ++i) {
        const auto *p = reinterpret_cast<const unsigned char *>(hay[i].data());
        size_t len = hay[i].size();
        for (size_t k = 0; k < len; ++k) {
            unsigned char b = p[k];
            sig[(b >> 6) * n + i] |= uint64_t{1} << (b & 63);
            if (k + 1 < len) {
                unsigned bit = pairBit(b, p[k + 1]);
                sig[(kByteWords + (bit >> 6)) * n + i] |= uint64_t{1} << (bit & 63);
            }
        }
    }
}

std::vector<int> Index::Filter(std::string_view query, std::string_view category) const {
    std::vector<QueryGroup> groups = queryGroups(query);
    const size_t n = Entries.size();
    if (hay.size() != n || searchSig.size() != n * kSigWords) return plainFilter(*this, groups, category);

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

    const uint64_t *sig = searchSig.data();
    for (const QueryGroup &group : groups) {
        std::fill(next.begin(), next.end(), 0);
        for (const std::string &alt : group) {
            Needle nd = prepareNeedle(alt);
            for (size_t w = 0; w < nw; ++w) {
                uint64_t rest = alive[w] & ~next[w];
                while (rest) {
                    size_t i = w * 64 + static_cast<size_t>(std::countr_zero(rest));
                    rest &= rest - 1;
                    bool maybe = true;
                    for (const Check &c : nd.checks)
                        if ((sig[c.word * n + i] & c.mask) != c.mask) {
                            maybe = false;
                            break;
                        }
                    if (maybe && (nd.exact || contains(hay[i], nd.text))) next[w] |= uint64_t{1} << (i & 63);
                }
            }
        }
        alive.swap(next);
    }

    size_t count = 0;
    for (uint64_t w : alive) count += static_cast<size_t>(std::popcount(w));
    std::vector<int> out;
    out.reserve(count);
    for (size_t w = 0; w < nw; ++w)
        for (uint64_t bits = alive[w]; bits; bits &= bits - 1)
            out.push_back(static_cast<int>(w * 64 + static_cast<size_t>(std::countr_zero(bits))));
    return out;
}
