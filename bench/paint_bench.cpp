// Cost of one full paint of the panel: a page of 600 tiles (the grid shows the first rows),
// a row of chips, at window size and as the full-screen overlay. The face-measurement cache
// is what keeps a paint well under 4 ms; the uncached runs show what it saves.
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <string>

#include "sample_faces.h"
#include "window/bridge.h"
#include "window/paint.h"
#include "window/state.h"

namespace {

void fill_page() {
    zv_set_palette(0xff6fae, 0x73324e, 0x0d070a, 0xffe9f3, 0xffa0ca);
    zv_reset_tiles();
    zv_clear_chips();
    const auto &faces = sample_faces();
    for (int i = 0; i < 600; i++) {
        const SampleFace &f = faces[i % faces.size()];
        zv_add_tile(f.face, f.tags, i % 7 == 2);
    }
    const char *chips[] = {"All 600", "\u2605 86", "happy 120", "angry 44", "sad 38", "cute 31",
                           "bear 12", "cat 9",     "magic 8",   "table 7",  "love 6", "cool 5",
                           "peek 3",  "sleepy 3",  "food 2",    "fight 2",  "misc 1", "other 1"};
    for (int i = 0; i < 18; i++)
        zv_add_chip(chips[i], i);
    zv_chip_state(2, "happy 120", 1);
    zv_set_count("600 faces");
    zv_select_first();
    ws.view.hover_tile = 9;
    ws.pane.open = 0;
}

// args: width, height, layer mode, cache on, scroll offset
void BM_PaintPanel(benchmark::State &state) {
    int width = int(state.range(0)), height = int(state.range(1));
    fill_page();
    ws.presence.layer_mode = int(state.range(2));
    set_measure_cache(state.range(3) != 0);
    ws.view.panel_w = 1100;
    ws.view.panel_h = 700;
    zv_set_scroll(double(state.range(4)));
    cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t *cr = cairo_create(surface);
    paint_panel(cr, width, height); // fonts chosen, glyph caches warm
    for (auto _ : state) {
        paint_panel(cr, width, height);
        cairo_surface_flush(surface);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    set_measure_cache(true);
    ws.presence.layer_mode = 0;
}

} // namespace

BENCHMARK(BM_PaintPanel)
    ->ArgNames({"w", "h", "layer", "cache", "scroll"})
    ->Args({1100, 700, 0, 1, 0})
    ->Args({1100, 700, 0, 0, 0})
    ->Args({1100, 700, 0, 1, 160})
    ->Args({1920, 1080, 1, 1, 0})
    ->Args({1920, 1080, 1, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
