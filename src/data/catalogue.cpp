#include "data/catalogue.h"

#include "base/files.h"
#include "base/json_read.h"
#include "base/text.h"

#include <algorithm>
#include <cstdlib>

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

void appendJoinedLower(std::string &out, const std::vector<std::string> &parts) {
    for (size_t k = 0; k < parts.size(); ++k) {
        if (k) out += ' ';
        appendLower(out, parts[k]);
    }
}

} // namespace

Result<IndexPtr> loadIndex(std::string_view bytes) {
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
    idx->byText.reserve(n);
    std::unordered_map<std::string_view, int> counts;
    for (size_t i = 0; i < n; ++i) {
        const Entry &e = idx->Entries[i];
        size_t total = e.T.size() + e.C.size() + e.G.size() + e.L.size() + 3;
        for (const std::string &g : e.G)
            total += g.size();
        for (const std::string &l : e.L)
            total += l.size();
        std::string &h = idx->hay.emplace_back();
        h.reserve(total + 8);
        appendLower(h, e.T);
        h += ' ';
        appendLower(h, e.C);
        h += ' ';
        appendJoinedLower(h, e.G);
        h += ' ';
        appendJoinedLower(h, e.L);
        ++counts[e.C];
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

Result<IndexPtr> readData() {
    Result<std::string> dir = configDir();
    if (!dir.err) {
        Result<std::string> file = readFile(joinPath(dir.value, "zelvorn.json"));
        // Only a file that cannot be read falls back; one that reads but does not load is the
        // user's to fix, and hiding it behind the built-in faces would only confuse.
        if (!file.err) return loadIndex(file.value);
    }
    return loadIndex(builtinData());
}
