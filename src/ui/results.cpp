#include "ui/results.h"

#include "base/i18n.h"
#include "base/text.h"
#include "data/favorites.h"
#include "data/order.h"
#include "ui/empty.h"
#include "ui/notice.h"
#include "ui/state.h"
#include "ui/user_files.h"
#include "window/bridge.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <iostream>

namespace {

int categoryCount() {
    return static_cast<int>(ctl.idx->Cats.size());
}

// With no category selected activeCat is -1, which matches no category chip: the first one,
// position 2, compares with 0.
bool chipOn(int position) {
    if (position == kFavouritesChip) return ctl.favOnly;
    if (position == kRecentChip) return ctl.recentOnly;
    return ctl.activeCat == position - kFirstCategoryChip;
}

int chipCount() {
    return kFirstCategoryChip + categoryCount();
}

} // namespace

std::string chipLabel(int position) {
    // TRANSLATORS: a chip's label, then the number of faces it holds.
    if (position == kFavouritesChip) return printed(tr("★ favorites  %d"), favCount(*ctl.idx, ctl.favs));
    if (position == kRecentChip) return printed(tr("recent  %d"), recentCount(*ctl.idx, ctl.recent));
    // Past the two fixed chips the position indexes Cats directly, so it must stay below
    // chipCount().
    const Category &cat = ctl.idx->Cats[static_cast<size_t>(position - kFirstCategoryChip)];
    return cat.Name + " " + std::to_string(cat.Count);
}

void rebuildChips() {
    zv_clear_chips();
    for (int p = 0; p < chipCount(); ++p)
        zv_add_chip(chipLabel(p).c_str(), p);
    // Adding a chip passes its label and position but not whether it is on, so the states are sent
    // afterwards.
    chipStates();
}

void chipStates() {
    for (int p = 0; p < chipCount(); ++p)
        zv_chip_state(p, chipLabel(p).c_str(), chipOn(p) ? 1 : 0);
}

std::string tagLine(const EntryRef &entry) {
    if (!ctl.settings.ShowTags) return {};
    // Most entries repeat their category as the first tag, and a catalogue may list a tag
    // twice: the line is short, so each word is shown once, at its first place.
    std::vector<std::string_view> words{entry.C};
    // A category "bear" with the tags bear, cute, cute gives "bear · cute".
    for (std::string_view tag : entry.G)
        if (std::find(words.begin(), words.end(), tag) == words.end()) words.push_back(tag);
    std::string line(entry.C);
    for (size_t i = 1; i < words.size(); ++i) {
        line += " · ";
        line += words[i];
    }
    return line;
}

std::string footerText() {
    const bool filtered =
        ctl.activeCat != -1 || ctl.favOnly || ctl.recentOnly || !trimSpace(ctl.query).empty();
    const int matches = static_cast<int>(ctl.results.size());
    if (filtered && ctl.someWords) {
        const char *some =
            // TRANSLATORS: the footer when no face has every word of the search: how many have
            // some, then how many of them the grid shows.
            trn("%d has some of the words · showing %d", "%d have some of the words · showing %d", matches);
        return printed(some, matches, ctl.shown);
    }
    if (filtered)
        // TRANSLATORS: the footer: how many faces match, then how many of them the grid shows.
        return printed(trn("%d match · showing %d", "%d matches · showing %d", matches), matches, ctl.shown);
    return printed("%d / %d", ctl.shown, static_cast<int>(ctl.idx->Entries.size()));
}

ResultRequest resultRequest(std::string_view category) {
    ResultRequest req;
    req.query = ctl.query;
    req.category = category;
    req.onlyFavourites = ctl.favOnly;
    req.onlyRecent = ctl.recentOnly;
    // The request points into ctl, so it must be used before the favourites or recent faces are
    // replaced.
    req.favs = &ctl.favs;
    req.recent = &ctl.recent;
    req.recentRow = recentRowFor(zv_grid_cols());
    req.now = static_cast<int64_t>(std::time(nullptr));
    return req;
}

void refilter(int count, double scroll) {
    std::string_view category;
    if (ctl.activeCat < 0 || ctl.activeCat >= categoryCount())
        ctl.activeCat = -1;
    else
        category = ctl.idx->Cats[static_cast<size_t>(ctl.activeCat)].Name;
    ctl.results = orderResults(*ctl.idx, resultRequest(category), &ctl.someWords);
    ctl.shown = 0;
    zv_reset_tiles();
    appendTiles(count);
    showEmpty();
    zv_select_first();
    if (scroll > 0) zv_set_scroll(scroll);
}

void appendTiles(int count) {
    const int total = static_cast<int>(ctl.results.size());
    // Comparing with what is left avoids overflow in shown + count: with 700 results, 600 shown
    // and 400 asked for, end is 700. A negative count adds no tile.
    const int end = count > total - ctl.shown ? total : ctl.shown + std::max(count, 0);
    for (int p = ctl.shown; p < end; ++p) {
        const EntryRef entry = ctl.idx->Entries[static_cast<size_t>(ctl.results[static_cast<size_t>(p)])];
        const std::string face(entry.T);
        zv_add_tile(face.c_str(), tagLine(entry).c_str(), ctl.favSet.contains(face) ? 1 : 0);
    }
    ctl.shown = end;
    zv_set_count(footerText().c_str());
}

void goSearch(const char *text) {
    ctl.query = text ? text : "";
    refilter(kFirstPage, 0);
}

void goChip(int index) {
    if (index < 0) return;
    // The favourites and recent chips toggle independently, while one category at most is on and a
    // second click clears it. With activeCat at -1 the category test would match chip 1, but the
    // recent chip is handled before it.
    if (index == kFavouritesChip)
        ctl.favOnly = !ctl.favOnly;
    else if (index == kRecentChip)
        ctl.recentOnly = !ctl.recentOnly;
    else if (index == ctl.activeCat + kFirstCategoryChip)
        ctl.activeCat = -1;
    else
        ctl.activeCat = index - kFirstCategoryChip;
    chipStates();
    refilter(kFirstPage, 0);
}

void goMore() {
    if (static_cast<int>(ctl.results.size()) > ctl.shown) appendTiles(kNextPage);
}

void goFav(int index) {
    // ctl.shown never exceeds the results, so this check covers both lookups below.
    if (index < 0 || index >= ctl.shown) return;
    const std::string face(ctl.idx->Entries[static_cast<size_t>(ctl.results[static_cast<size_t>(index)])].T);
    std::vector<std::string> saved = ctl.favs;
    setFavs(toggleFav(ctl.favs, face));
    if (Error err = saveFavs()) {
        // The star and the count say what the file holds: a pin shown but not saved is gone
        // after the next start.
        setFavs(std::move(saved));
        showNotice(tr("could not save favorites, the change is not kept: ") + err.text());
    }
    chipStates();
    // The offset is read before refilter empties the grid, and as many tiles as were shown are
    // asked for again, so the view can return to its place.
    const double offset = zv_get_scroll();
    refilter(ctl.shown, offset);
}
