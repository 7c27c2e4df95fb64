// The controller's share of a keystroke: filtering the built-in catalogue and handing the
// first page of tiles to the window state, and the refill after a favourite toggle.
#include "base/json_write.h"
#include "data/catalogue.h"
#include "data/favorites.h"
#include "settings/settings.h"
#include "ui/notice.h"
#include "ui/results.h"
#include "ui/state.h"
#include "ui/user_files.h"
#include "window/bridge.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

void installBuiltin() {
    static IndexPtr idx = builtinIndex().value;
    installState(idx, Settings{}, {});
    rebuildChips();
    refilter(kFirstPage, 0);
}

const char *const kQueries[] = {"", "cat", "gf", "happy dance", "zzzzqx"};

void BM_GoSearch(benchmark::State &state) {
    installBuiltin();
    const char *query = kQueries[state.range(0)];
    for (auto _ : state) {
        goSearch(query);
        benchmark::DoNotOptimize(ctl.shown);
    }
    state.SetLabel(std::string("\"") + query + "\" -> " + std::to_string(ctl.results.size()) + " results");
}
BENCHMARK(BM_GoSearch)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

void BM_GoMore(benchmark::State &state) {
    installBuiltin();
    for (auto _ : state) {
        state.PauseTiming();
        refilter(kFirstPage, 0);
        state.ResumeTiming();
        goMore();
    }
}
BENCHMARK(BM_GoMore)->Unit(benchmark::kMicrosecond);

void BM_GoFav(benchmark::State &state) {
    // Favourites are saved on every toggle: keep them in a scratch configuration directory.
    const auto dir = std::filesystem::temp_directory_path() / "zv-bench-config";
    std::filesystem::create_directories(dir);
    ::setenv("XDG_CONFIG_HOME", dir.c_str(), 1);
    installBuiltin();
    goMore(); // 1,000 tiles are refilled each time
    for (auto _ : state) {
        goFav(999); // pins it in front
        goFav(0);   // and puts it back
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GoFav)->Unit(benchmark::kMicrosecond);

// A favourites list far beyond anyone's: 800,000 faces in a 13 MB file, the catalogue's own
// first. Arg 0: no favourites; 1: that file read as a start reads it (kept to kFavoritesCap);
// 2: the whole list installed, as every start did before the cap.
class BigFavourites {
  public:
    explicit BigFavourites(int how) : dir_(std::filesystem::temp_directory_path() / "zv-bench-favs") {
        std::filesystem::create_directories(dir_ / "zelvorn-picker");
        ::setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
        static IndexPtr idx = builtinIndex().value;
        std::vector<std::string> all;
        for (const EntryRef &e : idx->Entries)
            all.emplace_back(e.T);
        for (int k = 0; all.size() < 800000; ++k) {
            char face[32];
            std::snprintf(face, sizeof face, "fav-face-%06d", k);
            all.emplace_back(face);
        }
        if (how == 1) {
            std::ofstream(dir_ / "zelvorn-picker" / "favorites.json") << jsonStringArray(all);
            installFromFiles(idx);
        } else {
            installState(idx, Settings{}, how == 2 ? std::move(all) : std::vector<std::string>{});
        }
        rebuildChips();
        refilter(kFirstPage, 0);
        clearNotice();
    }
    ~BigFavourites() { std::filesystem::remove_all(dir_); }

  private:
    std::filesystem::path dir_;
};

void BM_KeyWithManyFavourites(benchmark::State &state) {
    BigFavourites favs(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        goSearch("cat");
        benchmark::DoNotOptimize(ctl.shown);
    }
    state.SetLabel(std::to_string(ctl.favs.size()) + " favourites");
}
BENCHMARK(BM_KeyWithManyFavourites)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

// A pin and its unpin, each saved.
void BM_PinWithManyFavourites(benchmark::State &state) {
    BigFavourites favs(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        goFav(5);
        goFav(0);
    }
    state.SetLabel(std::to_string(ctl.favs.size()) + " favourites");
}
BENCHMARK(BM_PinWithManyFavourites)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(4);

// A start with that file, up to the first page: 1, read as a start reads it; 2, the whole list
// installed, as before the cap.
void BM_StartWithManyFavourites(benchmark::State &state) {
    BigFavourites favs(1);
    const IndexPtr idx = ctl.idx;
    const std::string path = favoritesPath();
    for (auto _ : state) {
        if (state.range(0) == 1)
            installFromFiles(idx);
        else
            installState(idx, Settings{}, readFavorites(path).value);
        rebuildChips();
        refilter(kFirstPage, 0);
        clearNotice();
    }
    state.SetLabel(std::to_string(ctl.favs.size()) + " favourites");
}
BENCHMARK(BM_StartWithManyFavourites)->DenseRange(1, 2)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
