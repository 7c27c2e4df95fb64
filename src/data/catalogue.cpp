#include "data/catalogue.h"

#include "base/files.h"
#include "base/json_read.h"
#include "base/runtime_dir.h"
#include "base/text.h"
#include "data/index_form.h"

#include <json-glib/json-glib.h>

#include <cstdlib>
#include <cstring>

Result<std::string> configDir() {
    Result<std::string> r;
    std::string base;
    // A relative value is ignored as if unset (the XDG rule); the start says so
    // (ignoredEnvironment), since the user's settings are then not the ones read.
    if (const char *xdg = absoluteEnv("XDG_CONFIG_HOME")) {
        base = xdg;
    } else {
        const char *home = std::getenv("HOME");
        if (!home || !*home) return fail(Error("neither $XDG_CONFIG_HOME nor $HOME are defined"));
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

} // namespace

Result<std::vector<Entry>> decodeCatalogue(std::string_view bytes, int *failedEntry) {
    if (failedEntry) *failedEntry = -1;
    Result<std::vector<Entry>> r;
    JsonDoc doc;
    if (Error e = doc.parse(bytes)) return fail(std::move(e));
    simdjson::dom::element root = doc.root();
    if (root.is_null()) return r;
    simdjson::dom::array arr;
    if (root.get(arr)) return fail(jsonTypeError(root, "value", "[]Entry"));
    std::vector<Entry> &entries = r.value;
    entries.reserve(arr.size());
    for (simdjson::dom::element item : arr) {
        Entry &e = entries.emplace_back();
        if (item.is_null()) continue;
        if (Error err = decodeEntry(item, e)) {
            if (failedEntry) *failedEntry = static_cast<int>(entries.size()) - 1;
            return fail(std::move(err));
        }
    }
    return r;
}

Result<IndexPtr> loadIndex(std::string_view bytes, int *failedEntry) {
    Result<IndexPtr> r;
    Result<std::vector<Entry>> decoded = decodeCatalogue(bytes, failedEntry);
    if (decoded.err) return fail(std::move(decoded.err));
    if (decoded.value.empty()) return fail(Error("zelvorn data is empty"));
    std::vector<uint64_t> block = prepareForm(decoded.value);
    decoded.value = {}; // the entries' strings are copied into the block: no need to hold both
    Result<std::shared_ptr<IndexForm>> form = openForm(block);
    if (form.err) return fail(std::move(form.err));
    // Moving a vector keeps its buffer, which the form's tables point into.
    form.value->owned = std::move(block);
    r.value = indexOn(std::move(form.value));
    return r;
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

Result<IndexPtr> loadIndexFile(const std::string &path, std::string_view bytes) {
    int entry = -1;
    Result<IndexPtr> r = loadIndex(bytes, &entry);
    if (!r.err) return r;
    return fail(catalogueFileError(path, bytes, r.err, entry));
}

namespace {

// json-glib's "LINE:COLUMN: what was expected" for bytes; "" when it parses them.
std::string glibSyntaxError(std::string_view bytes) {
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

} // namespace

std::string jsonSyntaxError(std::string_view bytes) {
    // simdjson says what is wrong but not where; json-glib's parser counts lines and columns,
    // but recurses once per level of nesting, so a text nested too deep never reaches it.
    if (Error deep = jsonDepthError(bytes)) return deep.text();
    // Nor does what follows a quote or slash that json-glib reads as a string or comment of its
    // own: behind '"' or /* " */ it would find brackets that the depth was not counted over
    // (a file of a hundred thousand of them once ended the process there). The fault is at
    // that byte at the latest.
    const size_t cut = jsonGlibDeparture(bytes);
    std::string where = glibSyntaxError(bytes.substr(0, cut));
    if (cut != std::string_view::npos &&
        (where.empty() || where.find("unexpected end of file") != std::string::npos))
        where = jsonPlace(bytes, cut) + ": unexpected character `" + bytes[cut] + "'";
    return where;
}
