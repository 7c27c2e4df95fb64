#include "base/files.h"
#include "data/catalogue.h"

Result<IndexPtr> readData() {
    return readDataIn(configDir());
}

Result<IndexPtr> readDataIn(const Result<std::string> &dir) {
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
            std::string where;
            if (entry >= 0)
                where = path + ": entry " + std::to_string(entry + 1) + ": " + r.err.text();
            else if (std::string syntax = jsonSyntaxError(file.value); !syntax.empty())
                where = path + (syntax[0] >= '0' && syntax[0] <= '9' ? ":" : ": ") + syntax;
            else
                where = path + ": " + r.err.text();
            return fail(Error::wrap(std::move(where), r.err));
        }
    }
    return builtinIndex();
}
