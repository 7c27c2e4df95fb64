/*
 * Keeps a newest-first history of picked faces and stores it as JSON. A score is valid only
 * together with its last: recordUse decays the old score to now before moving last forward, and
 * frecency decays it again whenever weights are compared. Reading drops unusable entries one by
 * one, while text that is not a JSON array or null fails as a whole.
 */
#include "data/recent.h"

#include "base/files.h"
#include "base/json_read.h"
#include "base/json_write.h"
#include "base/runtime_dir.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <unistd.h>
#include <unordered_set>

std::string recentPath() {
    Result<std::string> dir = stateDir();
    return dir.err ? "" : joinPath(dir.value, "recent.json");
}

double frecency(const RecentUse &use, int64_t now) {
    // A clock set back counts as no time passed rather than as a boost.
    const double age = static_cast<double>(std::max<int64_t>(now - use.last, 0));
    // A score of 4 last picked two weeks ago weighs 4 * 2^-2 = 1.
    return use.score * std::exp2(-age / static_cast<double>(kRecentHalfLife));
}

RecentList recordUse(RecentList list, std::string_view face, int64_t now) {
    if (face.empty() || face.size() > kRecentFaceBytes) return list;
    // The face is copied before the list changes, as the view may point into one of its entries.
    RecentUse use{std::string(face), 0, now, 0};
    auto it = std::find_if(list.begin(), list.end(), [&](const RecentUse &u) { return u.face == face; });
    if (it != list.end()) {
        use.count = it->count;
        // The old entry is read before it is erased. A score of 3 from a week ago decays to 1.5,
        // and this pick makes it 2.5.
        use.score = frecency(*it, now);
        list.erase(it);
    }
    // The count stops at INT32_MAX, since one more would overflow.
    use.count = use.count < INT32_MAX ? use.count + 1 : use.count;
    use.score += 1;
    list.insert(list.begin(), std::move(use));
    // One pick adds at most one entry, so dropping one is enough to hold a list that was within
    // the cap.
    if (list.size() > kRecentEntries) {
        // The face just picked is never the one forgotten.
        auto weakest =
            std::min_element(list.begin() + 1, list.end(), [now](const RecentUse &a, const RecentUse &b) {
                return frecency(a, now) < frecency(b, now);
            });
        list.erase(weakest);
    }
    return list;
}

namespace {

// One element of the array; false when it is not a use worth keeping.
bool decodeUse(simdjson::dom::element v, RecentUse &use) {
    simdjson::dom::object obj;
    if (v.get(obj)) return false;
    for (auto field : obj) {
        switch (jsonMemberKey(field.key, {"face", "count", "last", "score"})) {
        case 0:
            if (jsonGetString(field.value, use.face, "RecentUse.face")) return false;
            break;
        case 1:
            // Clamping comes before the narrowing: 5000000000 becomes INT32_MAX, and a negative
            // count becomes 0, which the last test here refuses. A value of another type leaves
            // the default 0 and ends the same way.
            if (int64_t n; !field.value.get(n))
                use.count = static_cast<int>(std::clamp<int64_t>(n, 0, INT32_MAX));
            break;
        case 2:
            if (int64_t t; !field.value.get(t)) use.last = t;
            break;
        case 3:
            if (double s; !field.value.get(s) && std::isfinite(s) && s >= 0) use.score = s;
            break;
        default:
            break;
        }
    }
    // A file from before scores, or edited by hand: the count stands in for them.
    if (use.score <= 0) use.score = use.count;
    return !use.face.empty() && use.face.size() <= kRecentFaceBytes && use.count >= 1;
}

} // namespace

Result<RecentList> decodeRecent(std::string_view bytes) {
    JsonDoc doc;
    if (Error e = doc.parse(bytes)) return fail(std::move(e));
    Result<RecentList> r;
    if (doc.root().is_null()) return r;
    simdjson::dom::array arr;
    if (doc.root().get(arr)) return fail(jsonTypeError(doc.root(), "value", "[]RecentUse"));
    std::unordered_set<std::string> seen;
    for (simdjson::dom::element item : arr) {
        RecentUse use;
        // The entry is decoded first, so a refused one does not mark its face as seen and block a
        // good one further on. Of two good ones the earlier stays, which is the newer in a
        // newest-first file; nothing is sorted by last here.
        if (!decodeUse(item, use) || !seen.insert(use.face).second) continue;
        r.value.push_back(std::move(use));
        // Skipped entries do not count towards the cap.
        if (r.value.size() == kRecentEntries) break;
    }
    return r;
}

std::string encodeRecent(const RecentList &list) {
    // One use a line: a file a person can read, and diff between two days.
    std::string out = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        const RecentUse &u = list[i];
        out += i ? ",\n " : "\n ";
        out += "{\"face\":" + jsonQuote(u.face) + ",\"count\":" + std::to_string(u.count) +
               ",\"last\":" + std::to_string(u.last) + ",\"score\":" + jsonNumber(u.score) + "}";
    }
    out += list.empty() ? "]\n" : "\n]\n";
    return out;
}

Result<RecentList> readRecent(const std::string &path) {
    return readOptionalFile<RecentList>(path, kRecentLimit, decodeRecent);
}

Error saveRecent(const std::string &path, const RecentList &list) {
    if (path.empty()) return Error("no state directory");
    if (Error e = makeDirs(dirName(path), 0700)) return e;
    return writeFileAtomic(path, encodeRecent(list), 0600);
}

Error clearRecent(const std::string &path) {
    // With no state directory there is nothing to remove, so this succeeds where saveRecent
    // reports an error.
    if (path.empty()) return {};
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) return pathError("remove", path, errno);
    // This runs even when the file itself was already gone.
    removeStaleTemporaries(path);
    return {};
}
