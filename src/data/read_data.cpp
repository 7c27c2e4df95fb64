#include "base/files.h"
#include "data/catalogue.h"
#include "data/own_faces.h"

Result<IndexPtr> readData(std::string *ownFacesError) {
    return readDataIn(configDir(), ownFacesError);
}

Error catalogueFileError(const std::string &path, std::string_view bytes, const Error &err, int failedEntry) {
    std::string where;
    if (failedEntry >= 0)
        where = path + ": entry " + std::to_string(failedEntry + 1) + ": " + err.text();
    else if (std::string syntax = jsonSyntaxError(bytes); !syntax.empty())
        where = path + (syntax[0] >= '0' && syntax[0] <= '9' ? ":" : ": ") + syntax;
    else
        where = path + ": " + err.text();
    return Error::wrap(std::move(where), err);
}

namespace {

// The user's zelvorn.json, else the built-in catalogue.
Result<IndexPtr> readBase(const Result<std::string> &dir) {
    if (!dir.err) {
        const std::string path = joinPath(dir.value, "zelvorn.json");
        Result<std::string> file = readFile(path, kCatalogueLimit);
        // Only a file that cannot be read falls back; one that reads but does not load is the
        // user's to fix, and hiding it behind the built-in faces would only confuse. So is a
        // file refused for its kind or its size.
        if (file.err.is(kNotRegularFile) || file.err.is(kOverSizeLimit)) return fail(file.err);
        if (!file.err) {
            int entry = -1;
            Result<IndexPtr> r = loadIndex(file.value, &entry);
            if (!r.err) return r;
            return fail(catalogueFileError(path, file.value, r.err, entry));
        }
    }
    return builtinIndex();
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
