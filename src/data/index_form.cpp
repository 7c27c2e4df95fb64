#include "data/index_form.h"

#include "base/text.h"
#include "data/words.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {

enum Section : size_t {
    kFaceStart,
    kFaceText,
    kCatOf,
    kWordFirst,
    kWordStart,
    kWordText,
    kCatStart,
    kCatText,
    kCatCount,
    kHayStart,
    kHayText,
    kSig,
    kByFace,
    kStemStart,
    kStemText,
    kStemFirst,
    kStemFaces,
    kSurfStart,
    kSurfText,
    kSurfStem,
    kPartFirst,
    kPartFaces,
    kSurfFirst,
    kSurfFaces,
    kSections
};

// Bumped whenever the layout changes, so that a block of another layout is refused.
constexpr char kMagic[8] = {'Z', 'V', 'I', 'N', 'D', 'X', '0', '5'};

struct Header {
    char magic[8];
    uint64_t entries;
    uint64_t cats;
    struct {
        uint64_t offset; // bytes from the block's start, a multiple of 8
        uint64_t size;   // bytes
    } at[kSections];
};

// Texts end to end with their starts, as a TextList reads them.
struct Texts {
    std::string text;
    std::vector<uint32_t> start{0};
    void add(std::string_view s) {
        text += s;
        start.push_back(static_cast<uint32_t>(text.size()));
    }
};

struct Tables {
    Texts faces, words, cats, hay, stems, surfs;
    std::vector<uint32_t> catOf, wordFirst{0}, catCount, stemFirst{0}, stemFaces, surfStem, partFirst{0},
        partFaces, surfFirst{0}, surfFaces;
    std::vector<uint64_t> sig;
    std::vector<int32_t> byFace;
};

// Categories by Count desc, then Name bytewise; each entry's position among them.
void sortCategories(const std::vector<Entry> &entries, Tables &t) {
    std::unordered_map<std::string_view, uint32_t> counts;
    // Entries of one category mostly come together: the count of the last one is kept at hand.
    std::string_view lastCat;
    uint32_t *lastCount = nullptr;
    for (const Entry &e : entries) {
        if (!lastCount || e.C != lastCat) {
            lastCat = e.C;
            lastCount = &counts[lastCat];
        }
        ++*lastCount;
    }
    std::vector<std::pair<std::string_view, uint32_t>> sorted(counts.begin(), counts.end());
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) {
        if (a.second != b.second) return a.second > b.second;
        return a.first < b.first;
    });
    std::unordered_map<std::string_view, uint32_t> position;
    for (const auto &[name, count] : sorted) {
        position.emplace(name, static_cast<uint32_t>(t.catCount.size()));
        t.cats.add(name);
        t.catCount.push_back(count);
    }
    t.catOf.reserve(entries.size());
    for (const Entry &e : entries)
        t.catOf.push_back(position.at(e.C));
}

// The texts' sizes, so that each table is allocated once rather than grown.
void reserveTexts(const std::vector<Entry> &entries, Tables &t) {
    size_t faces = 0, words = 0, wordBytes = 0;
    for (const Entry &e : entries) {
        faces += e.T.size();
        words += e.G.size() + e.L.size();
        for (const std::string &g : e.G)
            wordBytes += g.size();
        for (const std::string &l : e.L)
            wordBytes += l.size();
    }
    const size_t n = entries.size();
    t.faces.text.reserve(faces);
    t.faces.start.reserve(n + 1);
    t.words.text.reserve(wordBytes);
    t.words.start.reserve(words + 1);
    t.wordFirst.reserve(2 * n + 1);
    // Lowering keeps the length of nearly every text; the separators add three bytes and a
    // space between each two words.
    t.hay.text.reserve(faces + wordBytes + words + 4 * n);
    t.hay.start.reserve(n + 1);
}

void copyTexts(const std::vector<Entry> &entries, Tables &t) {
    for (const Entry &e : entries) {
        t.faces.add(e.T);
        for (const std::string &g : e.G)
            t.words.add(g);
        t.wordFirst.push_back(static_cast<uint32_t>(t.words.start.size() - 1));
        for (const std::string &l : e.L)
            t.words.add(l);
        t.wordFirst.push_back(static_cast<uint32_t>(t.words.start.size() - 1));
    }
}

// Writes the parts at o, a space between each two; returns the end.
char *putJoined(char *o, const std::vector<std::string> &parts) {
    for (size_t k = 0; k < parts.size(); ++k) {
        if (k) *o++ = ' ';
        std::memcpy(o, parts[k].data(), parts[k].size());
        o += parts[k].size();
    }
    return o;
}

size_t joinedSize(const std::vector<std::string> &parts) {
    size_t total = parts.empty() ? 0 : parts.size() - 1;
    for (const std::string &p : parts)
        total += p.size();
    return total;
}

// The search string of each entry: face, category, tags and labels, lower-cased. Lowering
// goes character by character and the separators are spaces, so the parts are put together
// first and lowered in one pass: one call per entry instead of one per word.
void lowerHay(const std::vector<Entry> &entries, Tables &t) {
    std::string joined;
    for (const Entry &e : entries) {
        joined.resize(e.T.size() + e.C.size() + joinedSize(e.G) + joinedSize(e.L) + 3);
        char *o = joined.data();
        std::memcpy(o, e.T.data(), e.T.size());
        o += e.T.size();
        *o++ = ' ';
        std::memcpy(o, e.C.data(), e.C.size());
        o += e.C.size();
        *o++ = ' ';
        o = putJoined(o, e.G);
        *o++ = ' ';
        putJoined(o, e.L);
        appendLower(t.hay.text, joined);
        t.hay.start.push_back(static_cast<uint32_t>(t.hay.text.size()));
    }
}

// Only the face's own text is searched byte by byte (the words go through the stems), so the
// signature holds only it: the words' pairs would let nearly every entry through for a word.
// Each of its bytes and byte pairs sets the entry's bit in the slice of the pair's bit.
void signFaces(Tables &t) {
    const size_t n = t.hay.start.size() - 1, blocks = sigBlocks(n);
    t.sig.assign(kSigBits * blocks, 0);
    for (size_t i = 0; i < n; ++i) {
        const size_t face = t.faces.start[i + 1] - t.faces.start[i];
        const size_t len = std::min(face, size_t{t.hay.start[i + 1] - t.hay.start[i]});
        const auto *p = reinterpret_cast<const unsigned char *>(t.hay.text.data() + t.hay.start[i]);
        const uint64_t bit = uint64_t{1} << (i & 63);
        for (size_t k = 0; k < len; ++k) {
            t.sig[byteBit(p[k]) * blocks + i / 64] |= bit;
            if (k + 1 < len) t.sig[pairBit(p[k], p[k + 1]) * blocks + i / 64] |= bit;
        }
    }
}

void orderByFace(const std::vector<Entry> &entries, Tables &t) {
    // Sorted with the texts at hand rather than looked up through the positions, and equal
    // texts by position, which keeps each face's positions ascending.
    std::vector<std::pair<std::string_view, int32_t>> faces;
    faces.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        faces.emplace_back(entries[i].T, static_cast<int32_t>(i));
    std::sort(faces.begin(), faces.end());
    t.byFace.reserve(faces.size());
    for (const auto &[face, position] : faces)
        t.byFace.push_back(position);
}

// Words by their text, each once, numbered as they come.
struct Interned {
    std::unordered_map<std::string, uint32_t> ids;
    std::vector<const std::string *> names; // by number; map nodes never move
    uint32_t add(std::string_view w) {
        auto [it, fresh] = ids.try_emplace(std::string(w), static_cast<uint32_t>(names.size()));
        if (fresh) names.push_back(&it->first);
        return it->second;
    }
    // Each word's place in byte order.
    std::vector<uint32_t> ranks() const {
        std::vector<uint32_t> order(names.size()), rank(names.size());
        for (uint32_t k = 0; k < order.size(); ++k)
            order[k] = k;
        std::sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return *names[a] < *names[b]; });
        for (uint32_t r = 0; r < order.size(); ++r)
            rank[order[r]] = r;
        return rank;
    }
    void write(Texts &out, const std::vector<uint32_t> &rank) const {
        std::vector<const std::string *> sorted(names.size());
        for (size_t k = 0; k < names.size(); ++k)
            sorted[rank[k]] = names[k];
        for (const std::string *w : sorted)
            out.add(*w);
    }
};

// The words of each entry: those of its category, tags and labels, and apart the parts of
// its joined tags.
struct EntryWords {
    std::vector<uint32_t> whole, parts;
};

std::vector<EntryWords> surfaceWords(const std::vector<Entry> &entries, Interned &surf) {
    std::vector<EntryWords> of(entries.size());
    std::string lowered;
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry &e = entries[i];
        lowered.clear();
        appendLower(lowered, e.C);
        for (const auto *list : {&e.G, &e.L})
            for (const std::string &w : *list) {
                lowered += ' ';
                appendLower(lowered, w);
            }
        for (std::string_view w : wordsOf(lowered))
            of[i].whole.push_back(surf.add(w));
    }
    // Joined tags are split against the catalogue's own words as well as the common ones.
    const size_t whole = surf.names.size();
    std::unordered_set<std::string_view> own;
    for (size_t k = 0; k < whole; ++k)
        own.insert(*surf.names[k]);
    auto known = [&own](std::string_view p) { return own.count(p) != 0; };
    std::vector<std::vector<uint32_t>> parts(whole);
    for (size_t k = 0; k < whole; ++k)
        for (std::string_view p : partsOf(*surf.names[k], known))
            parts[k].push_back(surf.add(p));
    for (EntryWords &words : of)
        for (uint32_t w : words.whole)
            words.parts.insert(words.parts.end(), parts[w].begin(), parts[w].end());
    return of;
}

// Per stem the entries that hold it, ascending, appended to faces with first marking the ends.
void postings(const std::vector<std::vector<uint32_t>> &entriesOf, std::vector<uint32_t> &first,
              std::vector<uint32_t> &faces) {
    for (const auto &list : entriesOf) {
        faces.insert(faces.end(), list.begin(), list.end());
        first.push_back(static_cast<uint32_t>(faces.size()));
    }
}

// The entry's stems of these words, each once, sorted.
std::vector<uint32_t> stemsOf(const std::vector<uint32_t> &words, const std::vector<uint32_t> &stemOf,
                              const std::vector<uint32_t> &stemRank) {
    std::vector<uint32_t> stems;
    stems.reserve(words.size());
    for (uint32_t w : words)
        stems.push_back(stemRank[stemOf[w]]);
    std::sort(stems.begin(), stems.end());
    stems.erase(std::unique(stems.begin(), stems.end()), stems.end());
    return stems;
}

// Sorted words and stems, each word's stem, and per stem the entries that hold it as a word
// of their own and those that hold it only inside a joined tag: what search reads.
void indexWords(const std::vector<Entry> &entries, Tables &t) {
    Interned surf, stem;
    const std::vector<EntryWords> of = surfaceWords(entries, surf);
    std::vector<uint32_t> stemOf(surf.names.size());
    for (size_t k = 0; k < surf.names.size(); ++k)
        stemOf[k] = stem.add(stemWord(*surf.names[k]));
    const std::vector<uint32_t> surfRank = surf.ranks(), stemRank = stem.ranks();
    surf.write(t.surfs, surfRank);
    stem.write(t.stems, stemRank);
    t.surfStem.assign(surf.names.size(), 0);
    for (size_t k = 0; k < surf.names.size(); ++k)
        t.surfStem[surfRank[k]] = stemRank[stemOf[k]];
    std::vector<std::vector<uint32_t>> whole(stem.names.size()), part(stem.names.size());
    for (size_t i = 0; i < of.size(); ++i) {
        const std::vector<uint32_t> own = stemsOf(of[i].whole, stemOf, stemRank);
        for (uint32_t s : own)
            whole[s].push_back(static_cast<uint32_t>(i));
        for (uint32_t s : stemsOf(of[i].parts, stemOf, stemRank))
            if (!std::binary_search(own.begin(), own.end(), s)) part[s].push_back(static_cast<uint32_t>(i));
    }
    postings(whole, t.stemFirst, t.stemFaces);
    postings(part, t.partFirst, t.partFaces);
    // Per word, in the words' order, the entries that hold it as written, which come first
    // among those of its stem (boxing, box).
    std::vector<std::vector<uint32_t>> asWritten(surf.names.size());
    for (size_t i = 0; i < of.size(); ++i) {
        std::vector<uint32_t> words = of[i].whole;
        std::sort(words.begin(), words.end());
        words.erase(std::unique(words.begin(), words.end()), words.end());
        for (uint32_t w : words)
            asWritten[surfRank[w]].push_back(static_cast<uint32_t>(i));
    }
    postings(asWritten, t.surfFirst, t.surfFaces);
}

template <class T> std::span<const std::byte> bytesOf(const std::vector<T> &v) {
    return std::as_bytes(std::span<const T>(v));
}

std::span<const std::byte> bytesOf(const std::string &s) {
    return std::as_bytes(std::span<const char>(s));
}

std::vector<uint64_t> pack(const Tables &t, size_t entries) {
    const std::span<const std::byte> parts[kSections] = {
        bytesOf(t.faces.start), bytesOf(t.faces.text),  bytesOf(t.catOf),      bytesOf(t.wordFirst),
        bytesOf(t.words.start), bytesOf(t.words.text),  bytesOf(t.cats.start), bytesOf(t.cats.text),
        bytesOf(t.catCount),    bytesOf(t.hay.start),   bytesOf(t.hay.text),   bytesOf(t.sig),
        bytesOf(t.byFace),      bytesOf(t.stems.start), bytesOf(t.stems.text), bytesOf(t.stemFirst),
        bytesOf(t.stemFaces),   bytesOf(t.surfs.start), bytesOf(t.surfs.text), bytesOf(t.surfStem),
        bytesOf(t.partFirst),   bytesOf(t.partFaces),   bytesOf(t.surfFirst),  bytesOf(t.surfFaces)};
    Header h{};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.entries = entries;
    h.cats = t.catCount.size();
    uint64_t at = (sizeof(Header) + 7) / 8 * 8;
    for (size_t s = 0; s < kSections; ++s) {
        h.at[s] = {at, parts[s].size()};
        at += (parts[s].size() + 7) / 8 * 8;
    }
    std::vector<uint64_t> block(at / 8, 0);
    auto *out = reinterpret_cast<std::byte *>(block.data());
    std::memcpy(out, &h, sizeof h);
    for (size_t s = 0; s < kSections; ++s)
        if (!parts[s].empty()) std::memcpy(out + h.at[s].offset, parts[s].data(), parts[s].size());
    return block;
}

} // namespace

std::vector<uint64_t> prepareForm(const std::vector<Entry> &entries) {
    Tables t;
    reserveTexts(entries, t);
    sortCategories(entries, t);
    copyTexts(entries, t);
    lowerHay(entries, t);
    signFaces(t);
    orderByFace(entries, t);
    indexWords(entries, t);
    return pack(t, entries.size());
}

namespace {

// Whether a block's tables have the sizes its counts call for. Only the header is read:
// opening the form must not bring its pages in (each read maps its neighbours too), and the
// tables themselves are the program's own work, the built-in block's held entry by entry
// against its JSON by the tests.
bool tablesFit(const IndexForm &f, const Header &h) {
    const size_t n = f.n, c = f.cats;
    auto words = [&](Section s) { return h.at[s].size / 4; };
    return words(kFaceStart) == n + 1 && words(kCatOf) == n && words(kWordFirst) == 2 * n + 1 &&
           words(kCatStart) == c + 1 && words(kCatCount) == c && words(kHayStart) == n + 1 &&
           h.at[kSig].size == kSigBits * sigBlocks(n) * 8 && words(kByFace) == n && words(kWordStart) >= 1 &&
           words(kStemStart) >= 1 && words(kStemFirst) == words(kStemStart) && words(kSurfStart) >= 1 &&
           words(kSurfStem) + 1 == words(kSurfStart) && words(kPartFirst) == words(kStemStart) &&
           words(kSurfFirst) == words(kSurfStart);
}

} // namespace

Result<std::shared_ptr<IndexForm>> openForm(std::span<const uint64_t> block) {
    Result<std::shared_ptr<IndexForm>> r;
    const auto *base = reinterpret_cast<const char *>(block.data());
    Header h;
    if (block.size_bytes() < sizeof h) return fail(Error("prepared catalogue is cut short"));
    std::memcpy(&h, base, sizeof h);
    if (std::memcmp(h.magic, kMagic, sizeof kMagic) != 0)
        return fail(Error("prepared catalogue is of another layout"));
    for (const auto &s : h.at)
        if (s.offset % 8 || s.offset > block.size_bytes() || s.size > block.size_bytes() - s.offset)
            return fail(Error("prepared catalogue is cut short"));
    auto f = std::make_shared<IndexForm>();
    f->n = h.entries;
    f->cats = h.cats;
    f->block = block;
    auto at = [&](Section s) { return base + h.at[s].offset; };
    f->faceStart = reinterpret_cast<const uint32_t *>(at(kFaceStart));
    f->faceText = at(kFaceText);
    f->catOf = reinterpret_cast<const uint32_t *>(at(kCatOf));
    f->wordFirst = reinterpret_cast<const uint32_t *>(at(kWordFirst));
    f->wordStart = reinterpret_cast<const uint32_t *>(at(kWordStart));
    f->wordText = at(kWordText);
    f->catStart = reinterpret_cast<const uint32_t *>(at(kCatStart));
    f->catText = at(kCatText);
    f->catCount = reinterpret_cast<const uint32_t *>(at(kCatCount));
    f->hayStart = reinterpret_cast<const uint32_t *>(at(kHayStart));
    f->hayText = at(kHayText);
    f->sig = reinterpret_cast<const uint64_t *>(at(kSig));
    f->byFace = reinterpret_cast<const int32_t *>(at(kByFace));
    f->stems = h.at[kStemStart].size / 4 - 1;
    f->stemStart = reinterpret_cast<const uint32_t *>(at(kStemStart));
    f->stemText = at(kStemText);
    f->stemFirst = reinterpret_cast<const uint32_t *>(at(kStemFirst));
    f->stemFaces = reinterpret_cast<const uint32_t *>(at(kStemFaces));
    f->surfaces = h.at[kSurfStart].size / 4 - 1;
    f->surfStart = reinterpret_cast<const uint32_t *>(at(kSurfStart));
    f->surfText = at(kSurfText);
    f->surfStem = reinterpret_cast<const uint32_t *>(at(kSurfStem));
    f->partFirst = reinterpret_cast<const uint32_t *>(at(kPartFirst));
    f->partFaces = reinterpret_cast<const uint32_t *>(at(kPartFaces));
    f->surfFirst = reinterpret_cast<const uint32_t *>(at(kSurfFirst));
    f->surfFaces = reinterpret_cast<const uint32_t *>(at(kSurfFaces));
    if (f->n == 0 || f->n > INT32_MAX || !tablesFit(*f, h))
        return fail(Error("prepared catalogue is damaged"));
    r.value = std::move(f);
    return r;
}

EntryList::EntryList(const IndexForm *form) : form_(form), count_(form ? form->n : 0) {}

EntryRef EntryList::operator[](size_t i) const {
    const IndexForm &f = *form_;
    const uint32_t *first = f.wordFirst + 2 * i;
    return {f.face(i), f.catName(f.catOf[i]),
            TextList(f.wordText, f.wordStart + first[0], first[1] - first[0]),
            TextList(f.wordText, f.wordStart + first[1], first[2] - first[1])};
}

std::span<const int32_t> Index::positionsOf(std::string_view face) const {
    if (!form) return {};
    const IndexForm &f = *form;
    auto [lo, hi] = std::equal_range(f.byFace, f.byFace + f.n, face, [&f](const auto &a, const auto &b) {
        if constexpr (std::is_same_v<std::decay_t<decltype(a)>, std::string_view>)
            return a < f.face(static_cast<size_t>(b));
        else
            return f.face(static_cast<size_t>(a)) < b;
    });
    return {lo, hi};
}

IndexPtr indexOn(std::shared_ptr<const IndexForm> form) {
    auto idx = std::make_shared<Index>();
    const IndexForm &f = *form;
    idx->Entries = EntryList(&f);
    idx->hay = TextList(f.hayText, f.hayStart, f.n);
    idx->Cats.reserve(f.cats);
    for (size_t k = 0; k < f.cats; ++k)
        idx->Cats.push_back(Category{std::string(f.catName(k)), static_cast<int>(f.catCount[k])});
    idx->form = std::move(form);
    return idx;
}
