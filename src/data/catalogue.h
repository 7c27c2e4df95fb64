// The face catalogue: entries, categories, and the index that search and favourites work on.
#pragma once

#include "base/error.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// An entry as a catalogue file writes it.
struct Entry {
    std::string T;              // the face text
    std::string C;              // category name
    std::vector<std::string> G; // tag words
    std::vector<std::string> L; // section labels
    bool operator==(const Entry &) const = default;
};

struct Category {
    std::string Name;
    int Count = 0;
};

// Walks a list that hands out its elements by value, made on demand from its position.
template <class List, class Value> class ByPosition {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Value;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = Value;
    ByPosition() = default;
    ByPosition(const List *list, size_t k) : list_(list), k_(k) {}
    Value operator*() const { return (*list_)[k_]; }
    ByPosition &operator++() {
        ++k_;
        return *this;
    }
    ByPosition operator++(int) { return {list_, k_++}; }
    bool operator==(const ByPosition &o) const { return k_ == o.k_; }

  private:
    const List *list_ = nullptr;
    size_t k_ = 0;
};

// Texts stored end to end: text k runs from start[k] to start[k + 1].
class TextList {
  public:
    TextList() = default;
    TextList(const char *text, const uint32_t *start, size_t count)
        : text_(text), start_(start), count_(count) {}

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::string_view operator[](size_t k) const { return {text_ + start_[k], start_[k + 1] - start_[k]}; }
    std::string_view front() const { return (*this)[0]; }
    std::string_view back() const { return (*this)[count_ - 1]; }

    using const_iterator = ByPosition<TextList, std::string_view>;
    using iterator = const_iterator;
    using value_type = std::string_view;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count_}; }

    bool operator==(const std::vector<std::string> &words) const {
        return words.size() == count_ && std::equal(begin(), end(), words.begin());
    }
    std::vector<std::string> strings() const { return {begin(), end()}; }

  private:
    const char *text_ = nullptr;
    const uint32_t *start_ = nullptr;
    size_t count_ = 0;
};

// An entry as the index holds it: views into the index, valid while the index lives.
struct EntryRef {
    std::string_view T; // the face text
    std::string_view C; // category name
    TextList G;         // tag words
    TextList L;         // section labels
};

struct IndexForm; // the prepared layout (index_form.h): internal to the catalogue and search

// The entries of an index in catalogue order.
class EntryList {
  public:
    EntryList() = default;
    explicit EntryList(const IndexForm *form);

    size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    EntryRef operator[](size_t i) const;
    EntryRef front() const { return (*this)[0]; }
    EntryRef back() const { return (*this)[count_ - 1]; }

    using const_iterator = ByPosition<EntryList, EntryRef>;
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, count_}; }

  private:
    const IndexForm *form_ = nullptr;
    size_t count_ = 0;
};

// Immutable once built; a reload builds a new one. An entry's position is its identity.
// Everything lives in one prepared form, the built-in catalogue's compiled into the program
// and used where it lies, a file's built by loadIndex.
struct Index {
    EntryList Entries;
    std::vector<Category> Cats; // Count desc, then Name bytewise
    TextList hay;               // lower-cased search string per entry
    std::shared_ptr<const IndexForm> form;

    // The positions of the entries whose face text is face, ascending.
    std::span<const int32_t> positionsOf(std::string_view face) const;
};

using IndexPtr = std::shared_ptr<const Index>;

// The largest catalogue file read; the built-in one is under 1 MiB.
inline constexpr size_t kCatalogueLimit = size_t{64} << 20;

Result<std::string> configDir();
// The entries of a catalogue file's text, in order; failedEntry as for loadIndex.
Result<std::vector<Entry>> decodeCatalogue(std::string_view bytes, int *failedEntry = nullptr);
// failedEntry, when given, receives the position (from 0) of the entry that could not be
// decoded, or -1 when the error is not about one entry.
Result<IndexPtr> loadIndex(std::string_view bytes, int *failedEntry = nullptr);
// The user's zelvorn.json when there is one, else the built-in catalogue, with the faces of
// my-faces.json added in front (own_faces.h). A zelvorn.json that is there but cannot be read,
// and one that reads but does not load, is an error that names the file (and where in it the
// fault is). A my-faces.json that does not load leaves the faces as they are and is told in
// ownFacesError, in the same words.
Result<IndexPtr> readData(std::string *ownFacesError = nullptr);
// readData with the configuration directory (or why there is none) already found: reads no
// environment, so it may run beside a thread that changes it.
Result<IndexPtr> readDataIn(const Result<std::string> &dir, std::string *ownFacesError = nullptr);
// loadIndex on the bytes of the file at path, its error naming the file and the place
// (catalogueFileError).
Result<IndexPtr> loadIndexFile(const std::string &path, std::string_view bytes);
// The error of a catalogue file at path that did not load: "PATH: entry N: ...",
// "PATH:LINE:COLUMN: ..." for a text that is not JSON, else "PATH: ...".
Error catalogueFileError(const std::string &path, std::string_view bytes, const Error &err, int failedEntry);
// Where a text that is not JSON goes wrong, as "LINE:COLUMN: what was expected"; "" when it
// parses after all.
std::string jsonSyntaxError(std::string_view bytes);
// The catalogue compiled into the program, prepared at build time: costs nothing to load.
Result<IndexPtr> builtinIndex();
