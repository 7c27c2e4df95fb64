// The prepared form of an index: every table that the entries, the categories, the face
// lookup and search read, laid out in one block of memory. The built-in catalogue's block is
// made at build time (tools/index) and used where it lies in the program; a catalogue file's
// is made by loadIndex. Internal to the catalogue and search.
#pragma once

#include "base/error.h"
#include "data/catalogue.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// Per entry a signature of kSigBits bits, a Bloom filter of the bytes and byte pairs of its
// face's text, lower-cased (the start of its hay string): a needle can occur in that text only
// if all its bytes' and pairs' bits are set. Stored by bit: each bit's slice is a set of the
// entries, 64 a word, so that a needle's few bits are a few runs of words ANDed together.
inline constexpr size_t kSigBits = 512;

// The words of one slice.
inline size_t sigBlocks(size_t entries) {
    return (entries + 63) / 64;
}

// The signature bit of the byte pair a << 8 | b, 0..511.
inline unsigned pairBits(uint32_t pair) {
    return (pair * 0x9E3779B1u) >> (32 - 9);
}

inline unsigned pairBit(unsigned char a, unsigned char b) {
    return pairBits(static_cast<uint32_t>(a) << 8 | b);
}

// The signature bit of a single byte, hashed apart from every pair.
inline unsigned byteBit(unsigned char a) {
    return pairBits(0x10000u | a);
}

struct IndexForm {
    size_t n = 0;                        // entries
    size_t cats = 0;                     // categories
    const uint32_t *faceStart = nullptr; // n + 1, into faceText
    const char *faceText = nullptr;
    const uint32_t *catOf = nullptr; // n, the entry's position in the sorted categories
    const uint32_t *wordFirst =
        nullptr; // 2n + 1: entry i's tags are words [2i, 2i + 1), labels [2i + 1, 2i + 2)
    const uint32_t *wordStart = nullptr; // into wordText
    const char *wordText = nullptr;
    const uint32_t *catStart = nullptr; // cats + 1, into catText
    const char *catText = nullptr;
    const uint32_t *catCount = nullptr; // cats
    const uint32_t *hayStart = nullptr; // n + 1, into hayText
    const char *hayText = nullptr;
    const uint64_t *sig = nullptr;   // kSigBits * sigBlocks(n): bit b of entry i in word
                                     // b * sigBlocks(n) + i / 64, at bit i % 64
    const int32_t *byFace = nullptr; // n positions ordered by face text, then position
    // The words of the entries' categories, tags and labels (joined tags also as their parts),
    // sorted, each with its stem; the stems, sorted, each with the entries that hold it.
    size_t stems = 0, surfaces = 0;
    const uint32_t *stemStart = nullptr; // stems + 1, into stemText
    const char *stemText = nullptr;
    const uint32_t *stemFirst = nullptr; // stems + 1, into stemFaces
    const uint32_t *stemFaces = nullptr; // per stem the entries that hold it as a word, ascending
    const uint32_t *partFirst = nullptr; // stems + 1, into partFaces
    const uint32_t *partFaces = nullptr; // per stem the entries that hold it only in a joined tag
    const uint32_t *surfStart = nullptr; // surfaces + 1, into surfText
    const char *surfText = nullptr;
    const uint32_t *surfStem = nullptr;  // surfaces: the word's stem
    const uint32_t *surfFirst = nullptr; // surfaces + 1, into surfFaces
    const uint32_t *surfFaces = nullptr; // per word the entries that hold it as a word of their own
    std::span<const uint64_t> block;     // the whole form
    std::vector<uint64_t> owned;         // the block, when it was made at run time

    std::string_view face(size_t i) const {
        return {faceText + faceStart[i], faceStart[i + 1] - faceStart[i]};
    }
    std::string_view hay(size_t i) const { return {hayText + hayStart[i], hayStart[i + 1] - hayStart[i]}; }
    TextList stemList() const { return {stemText, stemStart, stems}; }
    TextList surfaceList() const { return {surfText, surfStart, surfaces}; }
    std::span<const uint32_t> facesOf(size_t stem) const {
        return {stemFaces + stemFirst[stem], stemFaces + stemFirst[stem + 1]};
    }
    std::span<const uint32_t> writtenFacesOf(size_t surface) const {
        return {surfFaces + surfFirst[surface], surfFaces + surfFirst[surface + 1]};
    }
    std::span<const uint32_t> partFacesOf(size_t stem) const {
        return {partFaces + partFirst[stem], partFaces + partFirst[stem + 1]};
    }
    std::string_view catName(size_t k) const {
        return {catText + catStart[k], catStart[k + 1] - catStart[k]};
    }
};

// The block for these entries (at least one): lowering, categories, signatures, face order.
std::vector<uint64_t> prepareForm(const std::vector<Entry> &entries);
// The tables of a block; fails on one that is not a whole form.
Result<std::shared_ptr<IndexForm>> openForm(std::span<const uint64_t> block);
// An index on a form.
IndexPtr indexOn(std::shared_ptr<const IndexForm> form);
// The built-in catalogue's block, as assembled into the program (builtin.cpp).
std::span<const uint64_t> builtinForm();
