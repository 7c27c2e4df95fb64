// What to offer when a search finds nothing: the query with the words that find no face
// replaced by near ones that do. Spelling is built in (edit distance against the words of the
// catalogue in use); another source of words, a thesaurus say, plugs in with one addSource.
#pragma once

#include "data/catalogue.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What a suggestion rests on: the panel words a correction differently from a related word.
enum class SuggestionKind { spelling, related };

struct Suggestion {
    std::string query; // "" when there is nothing to offer
    SuggestionKind kind = SuggestionKind::spelling;
};

// Edit distance counting an exchange of two neighbouring characters as one edit (the optimal
// string alignment form of Damerau-Levenshtein), over characters, not bytes. Stops early: any
// distance above bound comes back as bound + 1.
int editDistance(std::u32string_view a, std::u32string_view b, int bound);
// The farthest a correction may be from a word of length characters: none for one or two,
// one edit up to five, two up to nine, three beyond.
int allowedDistance(size_t length);
// text's characters; a byte that is not UTF-8 stands for itself.
std::u32string runesOf(std::string_view text);

// The words of a catalogue's categories, tags and labels, lower-cased, each with the number of
// faces it is a word of. Made once per catalogue: the panel asks only when a search finds nothing.
class Vocabulary {
  public:
    explicit Vocabulary(const Index &idx);

    // The words within allowedDistance of word, other than word itself, nearest first and the
    // word of more faces first among equally near ones; at most limit of them.
    std::vector<std::string> nearest(std::string_view word, size_t limit) const;
    // Whether word (lower-cased) is one of the catalogue's words.
    bool has(std::string_view word) const;
    size_t size() const { return words_.size(); }

  private:
    struct Word {
        std::u32string runes;
        std::string text;
        int faces;
    };
    std::vector<Word> words_;      // by length in characters
    std::vector<size_t> byLength_; // words of n characters start at byLength_[n]
};

// The words to try in place of one query word (lower-cased), best first.
using WordSource = std::function<std::vector<std::string>(std::string_view word)>;
// Whether a whole query shows faces with the panel's filters as they are now.
using FindsFaces = std::function<bool(std::string_view query)>;

class Suggester {
  public:
    explicit Suggester(IndexPtr idx);

    // Adds a source of words, asked before the spelling and after the sources added before it:
    // a source that knows real words speaks for them before their spelling is doubted.
    void addSource(SuggestionKind kind, WordSource source);

    // Keeps each word of query that finds faces on its own and replaces each other one by the
    // first candidate of the sources with which the query finds faces: the added sources', then
    // the words it runs together ("boardgame" -> board game), then its spelling's. Nothing when no word
    // needs replacing (words that each find faces, but not together, find those of some of
    // them in the search itself) or one has no such candidate: a suggestion always finds faces.
    Suggestion suggest(std::string_view query, const FindsFaces &finds) const;

    const IndexPtr &index() const { return idx_; }

  private:
    struct Source {
        SuggestionKind kind;
        WordSource words;
    };
    std::vector<std::string> candidates(std::string_view word, std::vector<SuggestionKind> &kinds) const;

    IndexPtr idx_;
    Vocabulary vocab_;
    std::vector<Source> sources_; // the spelling last
};
