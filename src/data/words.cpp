#include "data/words.h"

#include "data/thesaurus_tables.h"

#include <libstemmer.h>

#include <algorithm>
#include <memory>

std::vector<std::string_view> wordsOf(std::string_view lowered) {
    std::vector<std::string_view> out;
    size_t start = 0;
    bool in = false;
    // Runs one step past the end, where a blank stands in, so that a word reaching the end of the
    // text is closed as well.
    for (size_t k = 0; k <= lowered.size(); ++k) {
        const auto c = k < lowered.size() ? static_cast<unsigned char>(lowered[k]) : ' ';
        const bool part = c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (part && !in) start = k;
        if (!part && in) out.push_back(lowered.substr(start, k - start));
        in = part;
    }
    return out;
}

std::string stemWord(std::string_view word) {
    // A stemmer holds its own buffer, so each thread that searches keeps one.
    struct Free {
        void operator()(sb_stemmer *s) const { sb_stemmer_delete(s); }
    };
    thread_local std::unique_ptr<sb_stemmer, Free> stemmer(sb_stemmer_new("english", nullptr));
    if (!stemmer || word.empty()) return std::string(word);
    const sb_symbol *out = sb_stemmer_stem(stemmer.get(), reinterpret_cast<const sb_symbol *>(word.data()),
                                           static_cast<int>(word.size()));
    if (!out) return std::string(word); // out of memory: the word as it is still matches itself
    // The stem lies in the stemmer's own buffer, which the next call overwrites, so it is copied
    // out here.
    return {reinterpret_cast<const char *>(out), static_cast<size_t>(sb_stemmer_length(stemmer.get()))};
}

size_t sortedFirstFrom(const TextList &sorted, std::string_view word) {
    size_t lo = 0, hi = sorted.size();
    // Texts before lo are below word and those from hi on are not; the two meet at the answer,
    // which is sorted.size() when every text is below word.
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        if (sorted[mid] < word)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

size_t sortedFind(const TextList &sorted, std::string_view word) {
    const size_t at = sortedFirstFrom(sorted, word);
    return at < sorted.size() && sorted[at] == word ? at : sorted.size();
}

namespace {

constexpr size_t kPartMin = 2;
// Longer words are names, codes or runs of letters, not phrases typed joined.
constexpr size_t kJoinedMax = 24;

const TextList &commonWords() {
    static const TextList list(kPartWordText, kPartWordStart, kPartWordCount);
    return list;
}

const TextList &wholeWords() {
    static const TextList list(kWholeWordText, kWholeWordStart, kWholeWordCount);
    return list;
}

const TextList &irregularForms() {
    static const TextList list(kFormWordText, kFormWordStart, kFormWordCount);
    return list;
}

} // namespace

std::vector<std::string_view> partsOf(std::string_view word,
                                      const std::function<bool(std::string_view)> &known) {
    const size_t n = word.size();
    if (n < 2 * kPartMin || n > kJoinedMax || sortedHas(wholeWords(), word) || sortedHas(commonWords(), word))
        return {};
    // Of two splits into as few parts, the one with more words in common use: thumbs + up,
    // not thumb + the catalogue's sup; star + struck, as many as stars + truck, stays first.
    // best[e]: the fewest parts that spell word[0, e), how many of them are common, and where
    // the last of them starts.
    constexpr size_t kNone = SIZE_MAX;
    std::vector<size_t> best(n + 1, kNone), usual(n + 1, 0), from(n + 1, 0);
    best[0] = 0;
    for (size_t e = kPartMin; e <= n; ++e)
        for (size_t b = 0; b + kPartMin <= e; ++b) {
            if (best[b] == kNone || best[b] + 1 > best[e] || (b == 0 && e == n)) continue;
            const std::string_view p = word.substr(b, e - b);
            const bool common = sortedHas(commonWords(), p);
            if (!common && !known(p)) continue;
            const size_t u = usual[b] + (common || sortedHas(irregularForms(), p) ? 1 : 0);
            if (best[b] + 1 < best[e] || u > usual[e]) {
                best[e] = best[b] + 1;
                usual[e] = u;
                from[e] = b;
            }
        }
    if (best[n] == kNone) return {};
    std::vector<std::string_view> parts;
    for (size_t e = n; e > 0; e = from[e])
        parts.push_back(word.substr(from[e], e - from[e]));
    std::reverse(parts.begin(), parts.end());
    return parts;
}
