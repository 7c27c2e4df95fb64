/*
 * Turns a typed word into keys of one sorted table, and a key into the English stems it stands
 * for. languageKeys folds the word, then cuts it into keys for Japanese and Chinese, or tries it
 * as written and falls back to its stem for the rest. languageTargets takes such a key, and
 * keysStartingWith lists the keys that continue a prefix. Every lookup builds its search string
 * with keyOf, which keeps it inside one language's stretch of the table.
 */
#include "data/language_words.h"

#include "base/utf8.h"
#include "data/language_tables.h"
#include "data/words.h"

#include <libstemmer.h>

#include <algorithm>
#include <map>
#include <memory>

namespace {

const TextList &keyList() {
    static const TextList list(kLangKeyText, kLangKeyStart, kLangKeyCount);
    return list;
}

std::string keyOf(std::string_view lang, std::string_view key) {
    std::string k(lang);
    k += ' ';
    k += key;
    return k;
}

bool isKey(std::string_view lang, std::string_view key) {
    return sortedHas(keyList(), keyOf(lang, key));
}

// Japanese and Chinese have no entry, so stemIn returns their words unchanged.
const char *stemmerName(std::string_view lang) {
    static const std::map<std::string_view, const char *> names = {{"de", "german"},     {"es", "spanish"},
                                                                   {"fr", "french"},     {"it", "italian"},
                                                                   {"pt", "portuguese"}, {"ru", "russian"}};
    auto it = names.find(lang);
    return it == names.end() ? nullptr : it->second;
}

std::string stemIn(std::string_view lang, std::string_view word) {
    struct Free {
        void operator()(sb_stemmer *s) const { sb_stemmer_delete(s); }
    };
    // A stemmer holds its own buffer, so each thread that searches keeps its own.
    thread_local std::map<std::string, std::unique_ptr<sb_stemmer, Free>, std::less<>> stemmers;
    const char *name = stemmerName(lang);
    if (!name || word.empty()) return std::string(word);
    auto it = stemmers.find(lang);
    // A stemmer that could not be created is stored as null too, so it is not tried again and the
    // word comes back unstemmed.
    if (it == stemmers.end())
        it = stemmers
                 .emplace(std::string(lang), std::unique_ptr<sb_stemmer, Free>(sb_stemmer_new(name, nullptr)))
                 .first;
    sb_stemmer *s = it->second.get();
    if (!s) return std::string(word);
    const sb_symbol *out =
        sb_stemmer_stem(s, reinterpret_cast<const sb_symbol *>(word.data()), static_cast<int>(word.size()));
    if (!out) return std::string(word);
    // Copied out because the stemmer owns the buffer and overwrites it at its next call.
    return {reinterpret_cast<const char *>(out), static_cast<size_t>(sb_stemmer_length(s))};
}

// The folded form of one character, or nothing when it stays.
const char *foldOf(uint32_t rune, size_t &len) {
    const uint32_t *end = kFoldPoint + kFoldToCount;
    const uint32_t *at = std::lower_bound(kFoldPoint, end, rune);
    if (at == end || *at != rune) return nullptr;
    const size_t k = static_cast<size_t>(at - kFoldPoint);
    // Entries lie end to end in kFoldToText, so the length comes from the next entry's start and
    // the caller must use len.
    len = kFoldToStart[k + 1] - kFoldToStart[k];
    return kFoldToText + kFoldToStart[k];
}

bool isKana(uint32_t rune) {
    return (rune >= 0x3041 && rune <= 0x309f) || (rune >= 0x30a0 && rune <= 0x30ff);
}

// Whether a key of lang is head or starts with it.
bool keyStartsWith(std::string_view lang, std::string_view head) {
    const std::string full = keyOf(lang, head);
    // In byte order the keys that start with full directly follow the place where full would
    // stand, so testing the first one is enough.
    const size_t k = sortedFirstFrom(keyList(), full);
    return k < keyList().size() && keyList()[k].starts_with(full);
}

// The longest key of lang that text starts with, in bytes; 0 when none.
size_t longestKeyAt(std::string_view lang, std::string_view text) {
    const utf8::Decoded first = utf8::decode(text.data(), text.size());
    size_t best = 0;
    // Grows head by a character while some key still starts with it, remembering the last full
    // key. For "ねこ" the head "ね" is a lone kana and is refused, then "ねこ" sets best to 6 bytes.
    // Stopping at the first head that is no key would miss longer keys.
    for (size_t at = 0; at < text.size();) {
        at += utf8::decode(text.data() + at, text.size() - at).len;
        const std::string_view head = text.substr(0, at);
        if (!keyStartsWith(lang, head)) break;
        if (isKey(lang, head) && !(at == first.len && isKana(first.rune))) best = at;
    }
    return best;
}

std::vector<std::string> cutIntoKeys(std::string_view lang, const std::string &folded) {
    if (isKey(lang, folded)) return {folded};
    std::vector<std::string> keys;
    // "誕生日けーき" gives 誕生日 (9 bytes), then けーき from byte 9. A character that starts no key is
    // stepped over, so the result can be empty.
    for (size_t at = 0; at < folded.size();) {
        const std::string_view rest = std::string_view(folded).substr(at);
        const size_t len = longestKeyAt(lang, rest);
        if (len) keys.emplace_back(rest.substr(0, len));
        at += len ? len : utf8::decode(rest.data(), rest.size()).len;
    }
    return keys;
}

} // namespace

std::string foldWord(std::string_view lowered) {
    std::string out;
    out.reserve(lowered.size());
    for (size_t at = 0; at < lowered.size();) {
        const utf8::Decoded d = utf8::decode(lowered.data() + at, lowered.size() - at);
        size_t len = 0;
        // Code points below 0xc0 skip the table search. What does not fold keeps its original
        // bytes.
        if (const char *to = d.rune < 0xc0 ? nullptr : foldOf(d.rune, len))
            out.append(to, len);
        else
            out.append(lowered.substr(at, d.len));
        at += d.len;
    }
    return out;
}

bool cutsIntoKeys(std::string_view lang) {
    return lang == "ja" || lang == "zh";
}

std::vector<std::string> languageKeys(std::string_view lang, std::string_view lowered) {
    const std::string folded = foldWord(lowered);
    if (cutsIntoKeys(lang)) return cutIntoKeys(lang, folded);
    // The word as written first: folding and stemming join words that differ (Bär, Bar).
    std::string exact = "=";
    exact += lowered;
    if (isKey(lang, exact)) return {exact};
    // The stem is not checked against the table; if it is no key, languageTargets returns an empty
    // list.
    return {stemIn(lang, folded)};
}

TextList languageTargets(std::string_view lang, std::string_view key) {
    const size_t k = sortedFind(keyList(), keyOf(lang, key));
    if (k == keyList().size()) return {};
    // The starts are offsets into the whole target text, so only the start pointer moves. With
    // kLangFirst[k] = 10 and the next 13, the list holds targets 10, 11 and 12.
    return TextList(kLangTargetText, kLangTargetStart + kLangFirst[k], kLangFirst[k + 1] - kLangFirst[k]);
}

std::vector<std::string_view> keysStartingWith(std::string_view lang, std::string_view prefix, size_t limit) {
    // The shortest are nearest to what is typed; a short prefix starts hundreds of keys, of
    // which the first kScanned in byte order are read.
    constexpr size_t kScanned = 256;
    const TextList &keys = keyList();
    const std::string full = keyOf(lang, prefix);
    std::vector<std::string_view> out;
    // n counts the keys read, including one equal to the prefix, which the size test drops. The
    // substr removes the code and its space, 3 bytes for "de ".
    for (size_t k = sortedFirstFrom(keys, full), n = 0;
         k < keys.size() && n < kScanned && keys[k].starts_with(full); ++k, ++n)
        if (keys[k].size() > full.size()) out.push_back(keys[k].substr(lang.size() + 1));
    // Length is in bytes, and the stable sort leaves keys of equal length in byte order. Cutting
    // to limit must wait until after it, or shorter keys later in the scan would be lost.
    std::stable_sort(out.begin(), out.end(),
                     [](std::string_view a, std::string_view b) { return a.size() < b.size(); });
    if (out.size() > limit) out.resize(limit);
    return out;
}
