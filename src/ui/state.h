// The controller's state: the data and the decisions of the running picker.
// Everything here is read and written on the main (toolkit) thread only.
#pragma once

#include "data/catalogue.h"
#include "data/recent.h"
#include "data/suggest.h"
#include "settings/settings.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

struct ControllerState {
    IndexPtr idx;                           // the loaded catalogue; replaced whole by a reload
    Settings settings;                      // the settings in force
    std::vector<std::string> favs;          // favourites, newest first
    std::unordered_set<std::string> favSet; // the same texts as favs, for membership tests
    RecentList recent;                      // recently used faces, newest first
    std::string query;                      // the search text as the window last reported it
    int activeCat = -1;                     // position in idx->Cats, -1 when no category is selected
    bool favOnly = false;                   // the favourites chip is on
    bool recentOnly = false;                // the recent chip is on
    std::vector<int> results;               // entry positions, favourites pinned first
    int shown = 0;                          // leading members of results handed to the window
    bool someWords = false;                 // results have only some of the query's words
    bool favsUnreadable = false;            // favorites.json is there but unreadable: keep it aside first
    bool favsOverCap = false;        // it lists more than kFavoritesCap: keep the whole list aside first
    bool settingsUnreadable = false; // the same for settings.json
    // For idx: made when a search first finds nothing, so that searches that find faces never pay.
    std::shared_ptr<const Suggester> suggester;
    bool recentUnreadable = false; // the same for recent.json
};

extern ControllerState ctl;

// Makes list the favourites and rebuilds favSet from it.
void setFavs(std::vector<std::string> list);

// Puts the controller into the state it has right after loading, with the given catalogue,
// settings and favourites: no query, no chip on, no results yet. For the headless paths and
// for tests that drive the callbacks without a running instance.
void installState(IndexPtr idx, Settings settings, std::vector<std::string> favs);
