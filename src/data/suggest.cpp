#include "data/suggest.h"

#include "base/text.h"
#include "base/utf8.h"
#include "data/words.h"

#include <algorithm>
#include <unordered_map>

namespace {

// Candidates tried per source for one word: the check of each is a search of its own.
constexpr size_t kTries = 8;

// A word worth offering has a letter or a digit: "&" from "Smile & Grin" is not one.
bool wordish(std::string_view w) {
    return std::any_of(w.begin(), w.end(), [](char c) {
        auto b = static_cast<unsigned char>(c);
        return b >= 0x80 || (b >= '0' && b <= '9') || (b >= 'a' && b <= 'z');
    });
}

std::string joinWords(const std::vector<std::string> &words, const std::vector<bool> &keep) {
    std::string out;
    for (size_t i = 0; i < words.size(); ++i) {
        if (!keep[i]) continue;
        if (!out.empty()) out += ' ';
        out += words[i];
    }
    return out;
}

} // namespace

int editDistance(std::u32string_view a, std::u32string_view b, int bound) {
    const size_t n = a.size(), m = b.size();
    const int over = bound + 1;
    if ((n > m ? n - m : m - n) > static_cast<size_t>(bound)) return over;
    std::vector<int> before(m + 1), prev(m + 1), cur(m + 1);
    for (size_t j = 0; j <= m; ++j)
        prev[j] = static_cast<int>(j);
    for (size_t i = 1; i <= n; ++i) {
        cur[0] = static_cast<int>(i);
        int rowMin = cur[0];
        for (size_t j = 1; j <= m; ++j) {
            int d = std::min({prev[j] + 1, cur[j - 1] + 1, prev[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                d = std::min(d, before[j - 2] + 1);
            cur[j] = d;
            rowMin = std::min(rowMin, d);
        }
        // A row never falls more than one below the row before it, so once a whole row is past
        // the bound, so is the end.
        if (rowMin > bound) return over;
        std::swap(before, prev);
        std::swap(prev, cur);
    }
    return std::min(prev[m], over);
}

int allowedDistance(size_t length) {
    if (length < 3) return 0;
    if (length <= 5) return 1;
    return length <= 9 ? 2 : 3;
}

std::u32string runesOf(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t k = 0; k < text.size();) {
        utf8::Decoded d = utf8::decode(text.data() + k, text.size() - k);
        // A stray byte becomes a lone surrogate, which no decoded character can equal.
        out.push_back(d.rune == utf8::kInvalid ? 0xDC00 + static_cast<unsigned char>(text[k]) : d.rune);
        k += d.len;
    }
    return out;
}

namespace {

// The words of a catalogue and how many faces carry each, counted face by face. Fields repeat
// from face to face (a category, a common tag), so each distinct one is lowered and split once.
struct WordCount {
    std::unordered_map<std::string_view, std::vector<uint32_t>> fieldWords;
    std::unordered_map<std::string, uint32_t> ids;
    std::vector<std::string> texts; // by id
    std::vector<int> faces;         // by id
    std::vector<uint32_t> entry;    // the words of the face at hand, each once

    const std::vector<uint32_t> &wordsOf(std::string_view field) {
        auto [it, fresh] = fieldWords.try_emplace(field);
        if (!fresh) return it->second;
        const std::string lower = lowerText(field);
        for (std::string_view w : splitFields(lower)) {
            if (!wordish(w)) continue;
            auto [id, added] = ids.try_emplace(std::string(w), static_cast<uint32_t>(texts.size()));
            if (added) {
                texts.emplace_back(w);
                faces.push_back(0);
            }
            it->second.push_back(id->second);
        }
        return it->second;
    }
    void take(std::string_view field) {
        for (uint32_t id : wordsOf(field))
            if (std::find(entry.begin(), entry.end(), id) == entry.end()) entry.push_back(id);
    }
    void count(const EntryRef &e) {
        entry.clear();
        take(e.C);
        for (std::string_view tag : e.G)
            take(tag);
        for (std::string_view label : e.L)
            take(label);
        for (uint32_t id : entry)
            ++faces[id];
    }
};

} // namespace

Vocabulary::Vocabulary(const Index &idx) {
    WordCount counted;
    for (const EntryRef e : idx.Entries)
        counted.count(e);
    words_.reserve(counted.texts.size());
    for (size_t id = 0; id < counted.texts.size(); ++id)
        words_.push_back({runesOf(counted.texts[id]), std::move(counted.texts[id]), counted.faces[id]});
    std::sort(words_.begin(), words_.end(), [](const Word &a, const Word &b) {
        return a.runes.size() != b.runes.size() ? a.runes.size() < b.runes.size() : a.text < b.text;
    });
    const size_t longest = words_.empty() ? 0 : words_.back().runes.size();
    byLength_.assign(longest + 2, words_.size());
    for (size_t k = words_.size(); k-- > 0;)
        byLength_[words_[k].runes.size()] = k;
    for (size_t n = longest + 1; n-- > 0;)
        byLength_[n] = std::min(byLength_[n], byLength_[n + 1]);
}

std::vector<std::string> Vocabulary::nearest(std::string_view word, size_t limit) const {
    const std::u32string w = runesOf(word);
    const auto bound = static_cast<size_t>(allowedDistance(w.size()));
    if (bound == 0 || byLength_.empty()) return {};
    const size_t lo = w.size() - bound, hi = std::min(w.size() + bound + 1, byLength_.size() - 1);
    if (lo >= hi) return {};
    struct Hit {
        int distance;
        const Word *word;
    };
    std::vector<Hit> hits;
    for (size_t k = byLength_[lo]; k < byLength_[hi]; ++k) {
        const int d = editDistance(w, words_[k].runes, static_cast<int>(bound));
        if (d > 0 && d <= static_cast<int>(bound)) hits.push_back({d, &words_[k]});
    }
    std::sort(hits.begin(), hits.end(), [](const Hit &a, const Hit &b) {
        if (a.distance != b.distance) return a.distance < b.distance;
        if (a.word->faces != b.word->faces) return a.word->faces > b.word->faces;
        return a.word->text < b.word->text;
    });
    std::vector<std::string> out;
    for (size_t k = 0; k < hits.size() && k < limit; ++k)
        out.push_back(hits[k].word->text);
    return out;
}

bool Vocabulary::has(std::string_view word) const {
    const size_t n = runesOf(word).size();
    if (n + 1 >= byLength_.size()) return false;
    const auto from = words_.begin() + static_cast<std::ptrdiff_t>(byLength_[n]),
               to = words_.begin() + static_cast<std::ptrdiff_t>(byLength_[n + 1]);
    const auto at =
        std::lower_bound(from, to, word, [](const Word &w, std::string_view t) { return w.text < t; });
    return at != to && at->text == word;
}

Suggester::Suggester(IndexPtr idx) : idx_(std::move(idx)), vocab_(*idx_) {}

void Suggester::addSource(SuggestionKind kind, WordSource source) {
    sources_.push_back({kind, std::move(source)});
}

std::vector<std::string> Suggester::candidates(std::string_view word,
                                               std::vector<SuggestionKind> &kinds) const {
    std::vector<std::string> out;
    kinds.clear();
    auto add = [&](const std::vector<std::string> &words, SuggestionKind kind) {
        for (size_t k = 0; k < words.size() && k < kTries; ++k) {
            std::string w = lowerText(trimSpace(words[k]));
            if (w.empty() || w == word || std::find(out.begin(), out.end(), w) != out.end()) continue;
            out.push_back(std::move(w));
            kinds.push_back(kind);
        }
    };
    for (const Source &s : sources_)
        add(s.words(word), s.kind);
    // Words run together, as a phrase is often typed: the catalogue's words or common ones.
    const std::vector<std::string_view> parts =
        partsOf(word, [this](std::string_view p) { return vocab_.has(p); });
    if (parts.size() > 1) {
        std::string apart(parts[0]);
        for (size_t k = 1; k < parts.size(); ++k)
            (apart += ' ') += parts[k];
        add({apart}, SuggestionKind::spelling);
    }
    add(vocab_.nearest(word, kTries), SuggestionKind::spelling);
    return out;
}

Suggestion Suggester::suggest(std::string_view query, const FindsFaces &finds) const {
    const std::string lower = lowerText(query);
    std::vector<std::string> words;
    for (std::string_view w : splitFields(lower))
        words.emplace_back(w);
    // keep[i]: word i is part of the check; the words still to be replaced are left out of it,
    // so that each replacement is judged with the words already settled.
    std::vector<bool> alone(words.size()), keep(words.size());
    for (size_t i = 0; i < words.size(); ++i)
        keep[i] = alone[i] = finds(words[i]);
    // Words that each find faces need no other: the search shows what some of them find.
    if (std::all_of(alone.begin(), alone.end(), [](bool b) { return b; })) return {};

    Suggestion s;
    std::vector<SuggestionKind> kinds;
    for (size_t i = 0; i < words.size(); ++i) {
        if (alone[i]) continue;
        const std::vector<std::string> tries = candidates(words[i], kinds);
        keep[i] = true;
        size_t k = 0;
        for (; k < tries.size(); ++k) {
            words[i] = tries[k];
            if (finds(joinWords(words, keep))) break;
        }
        if (k == tries.size()) return {};
        if (kinds[k] == SuggestionKind::related) s.kind = SuggestionKind::related;
    }
    s.query = joinWords(words, keep);
    return s;
}
