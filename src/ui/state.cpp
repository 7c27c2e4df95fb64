#include "ui/state.h"

#include <utility>

ControllerState ctl;

void setFavs(std::vector<std::string> list) {
    ctl.favs = std::move(list);
    ctl.favSet = std::unordered_set<std::string>(ctl.favs.begin(), ctl.favs.end());
}

void installState(IndexPtr idx, Settings settings, std::vector<std::string> favs) {
    ctl = ControllerState{};
    ctl.idx = std::move(idx);
    ctl.settings = std::move(settings);
    setFavs(std::move(favs));
}
