// Recently used faces: each pick remembered with how often and when, stored in recent.json in
// the state directory (history, not configuration).
#pragma once

#include "base/error.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One remembered face. score is the decayed count as of last: every pick adds one, and the
// score halves every kRecentHalfLife seconds since.
struct RecentUse {
    std::string face;
    int count = 0;    // picks in all
    int64_t last = 0; // seconds since the epoch of the latest pick
    double score = 0; // see frecency
    bool operator==(const RecentUse &) const = default;
};

// Newest first: a pick moves its face to the front.
using RecentList = std::vector<RecentUse>;

// A week: a face picked every day keeps a score of about seven, while a run of picks a month
// ago weighs less than one pick today; a few busy days do not pin a face for months.
inline constexpr int64_t kRecentHalfLife = 7 * 24 * 3600;
// The faces remembered; picking one more forgets the one of lowest frecency.
inline constexpr size_t kRecentEntries = 120;
// A face longer than this is not remembered: no face of a catalogue is near it.
inline constexpr size_t kRecentFaceBytes = 512;
// The largest recent.json read; kRecentEntries full-length faces fit well within it.
inline constexpr size_t kRecentLimit = size_t{256} << 10;

// recent.json in the state directory (base/runtime_dir.h), "" when there is none.
std::string recentPath();

// The use's weight at now: its score halved for every half-life since its last pick.
double frecency(const RecentUse &use, int64_t now);
// list with face picked once more at now, moved to the front; capped at kRecentEntries
// (dropping the lowest frecency). An empty face, or one over kRecentFaceBytes, changes nothing.
RecentList recordUse(RecentList list, std::string_view face, int64_t now);

// The list in a recent.json text: entries with an empty face, a face seen before or a count
// below one are dropped, and at most kRecentEntries are kept, newest first.
Result<RecentList> decodeRecent(std::string_view bytes);
std::string encodeRecent(const RecentList &list);
// As readFavorites: missing is empty, unreadable is empty with the error.
Result<RecentList> readRecent(const std::string &path);
// Written as favourites are (atomically, 0600: what one picked is nobody else's business).
Error saveRecent(const std::string &path, const RecentList &list);
// Removes the file; a missing one is fine.
Error clearRecent(const std::string &path);
