#include "data/catalogue.h"

#include "base/files.h"
#include "base/json_read.h"
#include "base/text.h"

#include <json-glib/json-glib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

Result<std::string> configDir() {
    Result<std::string> r;
    std::string base;
    const char *xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && *xdg) {
        if (xdg[0] != '/') {
            r.err = Error("path in $XDG_CONFIG_HOME is relative");
            return r;
        }
        base = xdg;
    } else {
        const char *home = std::getenv("HOME");
        if (!home || !*home) {
            r.err = Error("neither $XDG_CONFIG_HOME nor $HOME are defined");
            return r;
        }
        base = std::string(home) + "/.config";
    }
    r.value = joinPath(base, "zelvorn-picker");
    return r;
}

namespace {

Error decodeEntry(simdjson::dom::element v, Entry &e) {
    simdjson::dom::object obj;
    if (v.get(obj)) return jsonTypeError(v, "Entry", "");
    for (auto field : obj) {
        std::string_view key = field.key;
        int which;
        if (key.size() == 1) {
            // The usual spelling; anything longer goes through the general matcher.
            switch (key[0] | 0x20) {
            case 't':
                which = 0;
                break;
            case 'c':
                which = 1;
                break;
            case 'g':
                which = 2;
                break;
            case 'l':
                which = 3;
                break;
            default:
                which = -1;
            }
        } else {
            which = jsonMemberKey(key, {"t", "c", "g", "l"});
        }
        Error err;
        switch (which) {
        case 0:
            err = jsonGetString(field.value, e.T, "Entry.t");
            break;
        case 1:
            err = jsonGetString(field.value, e.C, "Entry.c");
            break;
        case 2:
            err = jsonGetStringList(field.value, e.G, "Entry.g");
            break;
        case 3:
            err = jsonGetStringList(field.value, e.L, "Entry.l");
            break;
        default:
            break;
        }
        if (err) return err;
    }
    return {};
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

} // namespace

Result<IndexPtr> loadIndex(std::string_view bytes, int *failedEntry) {
    if (failedEntry) *failedEntry = -1;
    Result<IndexPtr> r;
    auto idx = std::make_shared<Index>();
    {
        JsonDoc doc;
        if (Error e = doc.parse(bytes)) {
            r.err = std::move(e);
            return r;
        }
        simdjson::dom::element root = doc.root();
        if (!root.is_null()) {
            simdjson::dom::array arr;
            if (root.get(arr)) {
                r.err = jsonTypeError(root, "value", "[]Entry");
                return r;
            }
            idx->Entries.reserve(arr.size());
            for (simdjson::dom::element item : arr) {
                Entry &e = idx->Entries.emplace_back();
                if (item.is_null()) continue;
                if (Error err = decodeEntry(item, e)) {
                    if (failedEntry) *failedEntry = static_cast<int>(idx->Entries.size()) - 1;
                    r.err = std::move(err);
                    return r;
                }
            }
        }
    }
    if (idx->Entries.empty()) {
        r.err = Error("zelvorn data is empty");
        return r;
    }

    const size_t n = idx->Entries.size();
    idx->hay.reserve(n);
    // Lowering goes character by character and the separators are spaces, so the parts are
    // put together first and lowered in one pass: one call per entry instead of one per word.
    std::string joined;
    for (size_t i = 0; i < n; ++i) {
        const Entry &e = idx->Entries[i];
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
        std::string &h = idx->hay.emplace_back();
        h.reserve(joined.size() + 8);
        appendLower(h, joined);
    }

    idx->byText.reserve(n);
    std::unordered_map<std::string_view, int> counts;
    // Entries of one category mostly come together: the count of the last one is kept at hand.
    std::string_view lastCat;
    int *lastCount = nullptr;
    for (size_t i = 0; i < n; ++i) {
        const Entry &e = idx->Entries[i];
        if (!lastCount || e.C != lastCat) {
            lastCat = e.C;
            lastCount = &counts[lastCat];
        }
        ++*lastCount;
        idx->byText[e.T].push_back(static_cast<int>(i));
    }
    idx->Cats.reserve(counts.size());
    for (const auto &[name, count] : counts)
        idx->Cats.push_back(Category{std::string(name), count});
    std::sort(idx->Cats.begin(), idx->Cats.end(), [](const Category &a, const Category &b) {
        if (a.Count != b.Count) return a.Count > b.Count;
        return a.Name < b.Name;
    });
    idx->prepareSearch();
    r.value = std::move(idx);
    return r;
}

std::string jsonSyntaxError(std::string_view bytes) {
    // simdjson says what is wrong but not where; json-glib's parser counts lines and columns.
    JsonParser *parser = json_parser_new();
    GError *error = nullptr;
    std::string where;
    if (!json_parser_load_from_data(parser, bytes.data(), static_cast<gssize>(bytes.size()), &error)) {
        where = error->message;
        // "<data>:3:10: Parse error: unexpected ..." -> "3:10: unexpected ..."
        for (std::string_view drop : {std::string_view("<data>:"), std::string_view("Parse error: ")})
            if (size_t at = where.find(drop); at != std::string::npos) where.erase(at, drop.size());
        g_error_free(error);
    }
    g_object_unref(parser);
    return where;
}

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
        if (file.err.is(kNotRegularFile) || file.err.is(kOverSizeLimit)) return {{}, file.err};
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
            return {{}, Error::wrap(std::move(where), r.err)};
        }
    }
    return loadIndex(builtinData());
}
