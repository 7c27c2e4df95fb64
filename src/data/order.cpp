#include "data/order.h"

#include "base/text.h"
#include "data/search.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>

namespace {

constexpr int kNone = -1;

// Position -> the rank of the first list element whose face it holds.
template <class List, class FaceOf>
std::unordered_map<int, int> ranks(const Index &idx, const List *list, FaceOf faceOf) {
    std::unordered_map<int, int> rank;
    if (!list) return rank;
    for (size_t r = 0; r < list->size(); ++r)
        for (int p : idx.positionsOf(faceOf((*list)[r])))
            rank.emplace(p, static_cast<int>(r)); // the first mention wins
    return rank;
}

int rankOf(const std::unordered_map<int, int> &rank, int p) {
    auto it = rank.find(p);
    return it == rank.end() ? kNone : it->second;
}

// The empty query's row: the recent faces newest first, each once, at most row of them; taken
// from rest, which keeps the others. A face at several positions shows at its first.
std::vector<int> takeRecentRow(std::vector<int> &rest, const std::unordered_map<int, int> &recentRank,
                               size_t row) {
    std::vector<std::pair<int, int>> used; // (rank, position)
    for (int p : rest)
        if (int r = rankOf(recentRank, p); r != kNone) used.emplace_back(r, p);
    std::stable_sort(used.begin(), used.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<int> taken;
    std::unordered_map<int, bool> gone; // rank -> its face is in the row
    for (const auto &[r, p] : used) {
        if (gone.count(r) || taken.size() >= row) continue;
        gone[r] = true;
        taken.push_back(p);
    }
    std::erase_if(rest, [&](int p) { return gone.count(rankOf(recentRank, p)) > 0; });
    return taken;
}

// A search's order of the matches that are not favourites: by tier, used faces first inside
// their tier by frecency, the rest in Filter's order.
void orderSearch(std::vector<int> &rest, const std::vector<uint8_t> &tierOf,
                 const std::unordered_map<int, int> &recentRank, const RecentList *recent, int64_t now) {
    if (!recent || recent->empty()) return;
    std::vector<double> weight(recent->size());
    for (size_t r = 0; r < recent->size(); ++r)
        weight[r] = frecency((*recent)[r], now);
    auto weightOf = [&](int p) {
        int r = rankOf(recentRank, p);
        return r == kNone ? 0.0 : weight[static_cast<size_t>(r)];
    };
    std::stable_sort(rest.begin(), rest.end(), [&](int a, int b) {
        if (tierOf[static_cast<size_t>(a)] != tierOf[static_cast<size_t>(b)])
            return tierOf[static_cast<size_t>(a)] < tierOf[static_cast<size_t>(b)];
        return weightOf(a) > weightOf(b);
    });
}

} // namespace

std::vector<int> orderResults(const Index &idx, const ResultRequest &req, bool *someWords) {
    const std::array<std::vector<int>, kTiers> tiers = FilterByTier(idx, req.query, req.category);
    if (someWords) *someWords = !tiers[kSome].empty();
    std::vector<int> matched;
    for (const std::vector<int> &tier : tiers)
        matched.insert(matched.end(), tier.begin(), tier.end());
    const auto favRank = ranks(idx, req.favs, [](const std::string &s) -> std::string_view { return s; });
    const auto recentRank =
        ranks(idx, req.recent, [](const RecentUse &u) -> std::string_view { return u.face; });
    std::vector<std::pair<int, int>> pinned; // (rank, position)
    std::vector<int> rest;
    rest.reserve(matched.size());
    for (int p : matched) {
        if (int r = rankOf(favRank, p); r != kNone)
            pinned.emplace_back(r, p);
        else if (!req.onlyFavourites && (!req.onlyRecent || rankOf(recentRank, p) != kNone))
            rest.push_back(p);
    }
    if (req.onlyRecent)
        std::erase_if(pinned, [&](const auto &rp) { return rankOf(recentRank, rp.second) == kNone; });
    std::stable_sort(pinned.begin(), pinned.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });

    std::vector<int> out;
    out.reserve(pinned.size() + rest.size());
    for (const auto &rp : pinned)
        out.push_back(rp.second);
    if (trimSpace(req.query).empty()) {
        const size_t row = req.onlyRecent ? rest.size() : req.recentRow;
        std::vector<int> recentRow = takeRecentRow(rest, recentRank, row);
        out.insert(out.end(), recentRow.begin(), recentRow.end());
    } else {
        // Each match's tier, asked only when frecency may reorder within one.
        std::vector<uint8_t> tierOf;
        if (req.recent && !req.recent->empty()) {
            tierOf.assign(idx.Entries.size(), 0);
            for (size_t t = 0; t < kTiers; ++t)
                for (int p : tiers[t])
                    tierOf[static_cast<size_t>(p)] = static_cast<uint8_t>(t);
        }
        orderSearch(rest, tierOf, recentRank, req.recent, req.now);
    }
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

int recentCount(const Index &idx, const RecentList &recent) {
    int count = 0;
    for (const RecentUse &use : recent)
        if (!idx.positionsOf(use.face).empty()) ++count;
    return count;
}
