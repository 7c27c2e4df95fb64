#include "base/files.h"
#include "data/catalogue.h"
#include "data/own_faces.h"

Result<IndexPtr> readData(std::string *ownFacesError) {
    return readDataIn(configDir(), ownFacesError);
}

namespace {

// The user's zelvorn.json, else the built-in catalogue.
Result<IndexPtr> readBase(const Result<std::string> &dir) {
    if (dir.err) return builtinIndex();
    const std::string path = joinPath(dir.value, "zelvorn.json");
    Result<std::string> file = readFile(path, kCatalogueLimit);
    // Only a missing file means the built-in faces. One that is there but cannot be read (a
    // directory, no permission, a FIFO, too large) or does not load is the user's to fix, and
    // the built-in faces in its place without a word would only confuse.
    if (file.err) return fileMissing(path) ? builtinIndex() : fail(file.err);
    return loadIndexFile(path, file.value);
}

} // namespace

Result<IndexPtr> readDataIn(const Result<std::string> &dir, std::string *ownFacesError) {
    Result<IndexPtr> base = readBase(dir);
    if (base.err || dir.err) return base;
    Result<IndexPtr> merged = withOwnFaces(base.value, joinPath(dir.value, kOwnFacesFile));
    if (merged.err) {
        if (ownFacesError) *ownFacesError = merged.err.text();
        return base;
    }
    return merged;
}
