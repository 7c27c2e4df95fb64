// The controller's share of a keystroke: filtering the built-in catalogue and handing the
// first page of tiles to the window state, and the refill after a favourite toggle.
#include "data/catalogue.h"
#include "settings/settings.h"
#include "ui/results.h"
#include "ui/state.h"
#include "window/bridge.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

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

} // namespace
