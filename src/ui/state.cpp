#include "ui/state.h"

#include <utility>

ControllerState ctl;

void setFavs(std::vector<std::string> list) {
    ctl.favs = std::move(list);
    // Sized once: growing a set of a million faces step by step rehashes it again and again.
    std::unordered_set<std::string> set;
    set.reserve(ctl.favs.size());
    set.insert(ctl.favs.begin(), ctl.favs.end());
    ctl.favSet = std::move(set);
}

void installState(IndexPtr idx, Settings settings, std::vector<std::string> favs) {
    ctl = ControllerState{};
    ctl.idx = std::move(idx);
    ctl.settings = std::move(settings);
    setFavs(std::move(favs));
}
