/*
 * Reads the user's entries from a catalogue file, lays them over a base index and writes catalogue
 * files back out. Loading and adding share one reader, so both take a missing file for an empty
 * list and stop at one that does not load. A merge leaves the base untouched and builds a new
 * index from copied entries. Adding reads the list, appends to it and rewrites the file, with the
 * checks made before the first write.
 */
#include "data/own_faces.h"

#include "base/files.h"
#include "base/json_write.h"
#include "base/text.h"
#include "data/index_form.h"

#include <algorithm>
#include <glib.h>
#include <unordered_set>

std::string ownFacesPath() {
    Result<std::string> dir = configDir();
    if (dir.err) return "";
    return joinPath(dir.value, kOwnFacesFile);
}

std::vector<Entry> entriesOf(const Index &idx) {
    std::vector<Entry> out;
    out.reserve(idx.Entries.size());
    for (const EntryRef e : idx.Entries)
        out.push_back({std::string(e.T), std::string(e.C), e.G.strings(), e.L.strings()});
    return out;
}

IndexPtr mergeFaces(const Index &base, std::vector<Entry> own) {
    std::unordered_set<std::string> ownFaces;
    for (Entry &e : own) {
        if (e.C.empty()) e.C = kOwnCategory;
        // The set keeps its own copies of the texts, so it still answers after own has been moved
        // from.
        ownFaces.insert(e.T);
    }
    std::vector<Entry> all = std::move(own);
    std::vector<Entry> rest = entriesOf(base);
    // Own A, B over base B, C gives A, B, C. A face repeated within own stays repeated.
    std::erase_if(rest, [&](const Entry &e) { return ownFaces.count(e.T) > 0; });
    all.insert(all.end(), std::make_move_iterator(rest.begin()), std::make_move_iterator(rest.end()));
    std::vector<uint64_t> block = prepareForm(all);
    all = {}; // copied into the block
    Result<std::shared_ptr<IndexForm>> form = openForm(block);
    // The form has to keep the block it was opened on, which would otherwise die with this
    // function. Moving a vector hands over its buffer in place, so pointers into it stay valid.
    form.value->owned = std::move(block); // a block prepareForm made always opens
    return indexOn(std::move(form.value));
}

namespace {

// The entries of the file at path: none when it is missing, an error naming the place of the
// fault when it does not load.
Result<std::vector<Entry>> readOwnFaces(const std::string &path) {
    Result<std::string> file = readFile(path, kCatalogueLimit);
    if (file.err) {
        // Other failures must not pass for an empty list: addOwnFace rewrites the whole file from
        // it and would wipe what was there.
        if (fileMissing(path)) return {};
        return fail(std::move(file.err));
    }
    int entry = -1;
    Result<std::vector<Entry>> own = decodeCatalogue(file.value, &entry);
    if (own.err) return fail(catalogueFileError(path, file.value, own.err, entry));
    return own;
}

// text must already be valid UTF-8: the step to the next character goes by the lead byte alone, so
// a cut sequence could carry p past end.
bool hasControl(std::string_view text) {
    for (const char *p = text.data(), *end = p + text.size(); p < end; p = g_utf8_next_char(p)) {
        const gunichar c = g_utf8_get_char(p);
        if (g_unichar_type(c) == G_UNICODE_CONTROL) return true;
    }
    return false;
}

} // namespace

Result<IndexPtr> withOwnFaces(IndexPtr base, const std::string &path) {
    Result<std::vector<Entry>> own = readOwnFaces(path);
    if (own.err) return fail(std::move(own.err));
    if (own.value.empty()) return {std::move(base), {}};
    return {mergeFaces(*base, std::move(own.value)), {}};
}

std::string encodeCatalogue(const std::vector<Entry> &entries) {
    std::string out = "[";
    for (size_t i = 0; i < entries.size(); ++i) {
        const Entry &e = entries[i];
        out += i ? ",\n " : "\n ";
        out += "{\"t\":" + jsonQuote(e.T) + ",\"c\":" + jsonQuote(e.C) + ",\"g\":" + jsonStringArray(e.G) +
               ",\"l\":" + jsonStringArray(e.L) + "}";
    }
    out += entries.empty() ? "]\n" : "\n]\n";
    return out;
}

Error exportCatalogue(const Index &idx, const std::string &path) {
    return writeFileAtomic(path, encodeCatalogue(entriesOf(idx)), 0644);
}

Error checkOwnFace(std::string_view face) {
    // Trimming serves this test only; addOwnFace stores the face with its outer blanks.
    if (trimSpace(face).empty()) return Error("the face is empty");
    if (!g_utf8_validate(face.data(), static_cast<gssize>(face.size()), nullptr))
        return Error("the face is not UTF-8 text");
    if (hasControl(face)) return Error("the face holds a control character");
    return {};
}

namespace {

Error checkTag(std::string_view tag) {
    if (tag.empty()) return Error("a tag is empty");
    if (!g_utf8_validate(tag.data(), static_cast<gssize>(tag.size()), nullptr))
        return Error("a tag is not UTF-8 text");
    if (hasControl(tag) || splitFields(tag).size() != 1)
        return Error("a tag holds a blank or a control character");
    return {};
}

} // namespace

Error addOwnFace(const std::string &path, std::string_view face, const std::vector<std::string> &tags) {
    if (Error e = checkOwnFace(face)) return e;
    for (const std::string &tag : tags)
        if (Error e = checkTag(tag)) return e;
    if (path.empty()) return Error("no config directory");
    Result<std::vector<Entry>> own = readOwnFaces(path);
    if (own.err) return Error::wrap(own.err.text() + "; the file is left as it is", own.err);
    std::vector<Entry> &entries = own.value;
    // Only this file is searched: a face of the base may be added, and mergeFaces then drops the
    // base's entry.
    if (std::any_of(entries.begin(), entries.end(), [&](const Entry &e) { return e.T == face; }))
        return Error("already in " + path);
    // The first tag serves twice: cat, sleepy gives the category cat and keeps both tags.
    entries.push_back({std::string(face), tags.empty() ? std::string(kOwnCategory) : tags.front(), tags, {}});
    if (Error e = makeDirs(dirName(path), 0755)) return e;
    return writeFileAtomic(path, encodeCatalogue(entries), 0644);
}
