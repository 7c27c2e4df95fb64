// Filter's definition written out as plainly as it reads, for tests to hold the real filter
// against. An entry's words are those of its category, tags and labels (lower-cased, cut at
// what is not a letter or digit), and apart the parts of its joined tags; every word is
// compared by its stem. A typed word reaches an entry at a level: 0 it is one of the entry's
// own words as typed, 1 its stem is one of the entry's own, 2 one of its parts', 3 a word of
// the entry starts with it, 4 + j the entry has the thesaurus's word j for it (j at most 9);
// a term (the text between spaces) at the worst level of its words (of a term with an
// apostrophe, those not function words while others remain), or at 3 when the face's
// lowered text holds it; the query at the worst level of its terms (terms all of function
// words left out while others remain), or of all its words joined into one term (when they
// are more than one). Entries come by level, then position.
#pragma once

#include "base/text.h"
#include "data/catalogue.h"
#include "data/search.h"
#include "data/thesaurus.h"
#include "data/words.h"

#include <algorithm>
#include <climits>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

struct ReferenceWords {
    std::vector<std::string> own, parts; // surface words
    std::set<std::string> ownWords, ownStems, partStems;
};

inline std::vector<ReferenceWords> referenceWords(const Index &idx) {
    std::vector<ReferenceWords> out(idx.Entries.size());
    std::set<std::string, std::less<>> catalogue;
    for (size_t i = 0; i < idx.Entries.size(); ++i) {
        const EntryRef e = idx.Entries[i];
        std::string text = std::string(e.C);
        for (std::string_view g : e.G)
            text += " " + std::string(g);
        for (std::string_view l : e.L)
            text += " " + std::string(l);
        const std::string lowered = lowerText(text);
        for (std::string_view w : wordsOf(lowered))
            out[i].own.emplace_back(w);
        catalogue.insert(out[i].own.begin(), out[i].own.end());
    }
    auto known = [&](std::string_view p) { return catalogue.find(p) != catalogue.end(); };
    for (ReferenceWords &r : out) {
        for (const std::string &w : r.own)
            for (std::string_view p : partsOf(w, known))
                r.parts.emplace_back(p);
        r.ownWords.insert(r.own.begin(), r.own.end());
        for (const std::string &w : r.own)
            r.ownStems.insert(stemWord(w));
        for (const std::string &w : r.parts)
            r.partStems.insert(stemWord(w));
    }
    return out;
}

constexpr int kNoReach = INT_MAX;

inline int referenceWordLevel(const ReferenceWords &r, const std::string &word) {
    const std::string stem = stemWord(word);
    if (r.ownWords.count(word)) return 0;
    if (r.ownStems.count(stem)) return 1;
    if (r.partStems.count(stem)) return 2;
    for (const auto *words : {&r.own, &r.parts})
        for (const std::string &w : *words)
            if (w.starts_with(word)) return 3;
    const TextList targets = typedWordTargets(word, stem);
    for (size_t j = 0; j < targets.size(); ++j)
        if (r.ownStems.count(std::string(targets[j])) || r.partStems.count(std::string(targets[j])))
            return 4 + static_cast<int>(std::min<size_t>(j, 9));
    return kNoReach;
}

inline int referenceTermLevel(const ReferenceWords &r, std::string_view face, const std::string &term) {
    std::vector<std::string_view> words = wordsOf(term), topic;
    if (term.find('\'') != std::string::npos || term.find("\u2019") != std::string::npos) {
        for (std::string_view w : words)
            if (!functionWord(w)) topic.push_back(w);
        if (!topic.empty()) words = topic;
    }
    int level = words.empty() ? kNoReach : 0;
    for (std::string_view w : words)
        level = std::max(level, referenceWordLevel(r, std::string(w)));
    if (lowerText(face).find(term) != std::string::npos) level = std::min(level, 3);
    return level;
}

inline bool referenceFunctionTerm(std::string_view term) {
    const std::vector<std::string_view> words = wordsOf(term);
    if (words.empty()) return false;
    for (std::string_view w : words)
        if (!functionWord(w)) return false;
    return true;
}

// No face has every term: the faces with the most of them, when each term alone finds one.
// Faces with the same terms are a group; groups by their best face's level, then by size,
// then the one with the earlier terms; a group's faces by level, then position.
inline std::vector<int> referenceSomeWords(const Index &idx, const std::vector<ReferenceWords> &words,
                                           const std::vector<std::string> &terms, std::string_view category) {
    struct Face {
        std::vector<size_t> terms;
        int level = 0;
        int position = 0;
    };
    std::vector<Face> faces;
    std::vector<bool> termFinds(terms.size(), false);
    size_t most = 1;
    for (size_t i = 0; i < idx.Entries.size(); ++i) {
        const EntryRef e = idx.Entries[i];
        if (!category.empty() && e.C != category) continue;
        Face face{{}, 0, static_cast<int>(i)};
        for (size_t t = 0; t < terms.size(); ++t)
            if (const int l = referenceTermLevel(words[i], e.T, terms[t]); l != kNoReach) {
                face.terms.push_back(t);
                face.level = std::max(face.level, l);
                termFinds[t] = true;
            }
        most = std::max(most, face.terms.size());
        if (!face.terms.empty()) faces.push_back(face);
    }
    if (std::find(termFinds.begin(), termFinds.end(), false) != termFinds.end()) return {};
    std::erase_if(faces, [most](const Face &f) { return f.terms.size() < most; });
    std::map<std::vector<size_t>, std::pair<int, size_t>> groups; // terms -> (best level, size)
    for (const Face &f : faces) {
        auto [it, fresh] = groups.try_emplace(f.terms, f.level, 0);
        it->second.first = std::min(it->second.first, f.level);
        ++it->second.second;
    }
    std::sort(faces.begin(), faces.end(), [&](const Face &a, const Face &b) {
        const auto ga = groups.at(a.terms), gb = groups.at(b.terms);
        return std::tie(ga.first, ga.second, a.terms, a.level, a.position) <
               std::tie(gb.first, gb.second, b.terms, b.level, b.position);
    });
    std::vector<int> out;
    for (const Face &f : faces)
        out.push_back(f.position);
    return out;
}

inline std::vector<int> referenceFilter(const Index &idx, std::string_view query, std::string_view category) {
    // The words of the index last asked about, kept: tests ask many queries of one index.
    static const Index *last = nullptr;
    static std::vector<ReferenceWords> words;
    if (last != &idx || words.size() != idx.Entries.size()) words = referenceWords(idx), last = &idx;
    const std::string lower = lowerText(query);
    std::vector<std::string> terms;
    std::string joined;
    size_t joinedWords = 0;
    const std::vector<std::string_view> fields = splitFields(lower);
    for (std::string_view t : fields) {
        if (!referenceFunctionTerm(t)) terms.emplace_back(t);
        for (std::string_view w : wordsOf(t)) {
            joined += w;
            ++joinedWords;
        }
    }
    if (terms.empty())
        for (std::string_view t : fields)
            terms.emplace_back(t);
    std::vector<std::pair<int, int>> found; // (level, position)
    for (size_t i = 0; i < idx.Entries.size(); ++i) {
        const EntryRef e = idx.Entries[i];
        if (!category.empty() && e.C != category) continue;
        int level = 0;
        for (const std::string &t : terms)
            level = std::max(level, referenceTermLevel(words[i], e.T, t));
        if (joinedWords > 1 && !joined.empty())
            level = std::min(level, referenceTermLevel(words[i], e.T, joined));
        if (level != kNoReach) found.emplace_back(level, static_cast<int>(i));
    }
    std::sort(found.begin(), found.end());
    std::vector<int> out;
    for (const auto &[level, position] : found)
        out.push_back(position);
    if (!out.empty() || terms.size() < 2) return out;
    return referenceSomeWords(idx, words, terms, category);
}
