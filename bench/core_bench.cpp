// Loading and searching the catalogue: the built-in one (its JSON loaded as a user's file
// would be, and its form prepared at build time opened as the program does), and generated
// ones of the built-in catalogue's size and of 100,000 entries made deterministically from
// its faces.
#include "base/files.h"
#include "data/catalogue.h"
#include "data/favorites.h"
#include "data/index_form.h"
#include "data/language.h"
#include "data/order.h"
#include "data/own_faces.h"
#include "data/recent.h"
#include "data/search.h"
#include "data/suggest.h"
#include "support/catalogue.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

const char *const kQueries[] = {"", "e", "cat", "sad", "shrug", "gf", "creepy smile", "table flip", "xyzzy",
                                "happy cat",
                                // each word finds faces, no face has them all
                                "coffee sword owl rain"};
constexpr int kQueryCount = static_cast<int>(sizeof kQueries / sizeof kQueries[0]);

// Everyday words of the kind the catalogue's tags and categories hold.
const char *const kWords[] = {
    "happy",   "sad",      "angry",    "confused",  "surprised",   "shocked",   "crying",      "tears",
    "laugh",   "laughing", "joy",      "smile",     "smirk",       "creepy",    "shrug",       "whatever",
    "meh",     "bored",    "tired",    "sleeping",  "wave",        "bye",       "hello",       "hug",
    "hugging", "cuddle",   "love",     "heart",     "kiss",        "kissing",   "blush",       "cute",
    "shy",     "nervous",  "scared",   "cat",       "kitty",       "neko",      "dog",         "puppy",
    "bear",    "bird",     "fish",     "bunny",     "rabbit",      "pig",       "monkey",      "mouse",
    "table",   "flip",     "flipping", "rage",      "music",       "dance",     "dancing",     "singing",
    "food",    "eating",   "drink",    "coffee",    "tea",         "running",   "fight",       "punch",
    "gun",     "sword",    "magic",    "star",      "sparkle",     "flower",    "sun",         "rain",
    "snow",    "night",    "party",    "celebrate", "win",         "triumph",   "thanks",      "grateful",
    "please",  "begging",  "sorry",    "apologize", "thinking",    "wondering", "curious",     "looking",
    "staring", "wink",     "tongue",   "evil",      "devil",       "angel",     "dead",        "sick",
    "hurt",    "pain",     "sweat",    "worried",   "embarrassed", "proud",     "cool",        "sunglasses",
    "writing", "reading",  "sleepy",   "yawn",      "friend",      "friends",   "girlfriend",  "boyfriend",
    "dating",  "lonely",   "excited",  "yay",       "cheer",       "point",     "pointing",    "hide",
    "hiding",  "peek",     "run",      "fly",       "fox",         "wolf",      "owl",         "frog",
    "cow",     "sheep",    "horse",    "panda",     "koala",       "lenny",     "disapproval", "stare",
    "lewd",    "smug",     "sassy",    "salute",    "bow",         "kneel",     "sleep",       "hungry",
    "catch",   "throw",    "ball",     "sport",
};
constexpr size_t kWordCount = sizeof kWords / sizeof kWords[0];

// Characters that decorate a face, to make the generated faces distinct.
const char *const kMarks[] = {"", "✧", "♪", "☆", "ﾉ", "ゞ", "*", "~", "♡", "°", "ω", "･"};

std::vector<std::string> builtinFaces() {
    std::vector<std::string> faces;
    Result<IndexPtr> r = builtinIndex();
    if (!r.err)
        for (const EntryRef e : r.value->Entries)
            faces.emplace_back(e.T);
    if (faces.empty()) faces.push_back("(・_・)");
    return faces;
}

// A catalogue of n entries: the built-in faces again and again with marks, 105 categories,
// mostly four to eight tags with the category first, one label. About 130 bytes of JSON each.
std::string generatedCatalogue(size_t n) {
    static const std::vector<std::string> faces = builtinFaces();
    std::mt19937 rng(20261216);
    std::vector<Entry> entries;
    entries.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        Entry e;
        e.T = std::string(kMarks[(i / faces.size()) % 12]) + faces[i % faces.size()] +
              kMarks[(i / faces.size() / 12) % 12];
        if (i >= faces.size() * 144) e.T += std::to_string(i);
        e.C = kWords[rng() % 105];
        e.G.push_back(e.C);
        for (size_t k = 3 + rng() % 5; k > 0; --k)
            e.G.push_back(kWords[rng() % kWordCount]);
        std::string label = kWords[rng() % kWordCount];
        label[0] = static_cast<char>(label[0] - 32);
        e.L.push_back(label + " " + kWords[rng() % kWordCount]);
        entries.push_back(std::move(e));
    }
    return catalogueJson(entries);
}

const std::string &catalogueOf(int which) {
    static const std::string medium = generatedCatalogue(6582);
    static const std::string large = generatedCatalogue(100000);
    static const std::string builtin = readFile(ZV_CATALOGUE_JSON).value;
    return which == 0 ? builtin : which == 1 ? medium : large;
}

const char *nameOf(int which) {
    return which == 0 ? "builtin" : which == 1 ? "generated6582" : "generated100k";
}

IndexPtr indexOf(int which) {
    static IndexPtr cache[3];
    if (!cache[which]) {
        Result<IndexPtr> r = loadIndex(catalogueOf(which));
        if (r.err) {
            std::fprintf(stderr, "catalogue %s does not load: %s\n", nameOf(which), r.err.text().c_str());
            std::exit(1);
        }
        cache[which] = r.value;
    }
    return cache[which];
}

void BM_LoadIndex(benchmark::State &state) {
    const int which = static_cast<int>(state.range(0));
    const std::string &bytes = catalogueOf(which);
    for (auto _ : state) {
        Result<IndexPtr> r = loadIndex(bytes);
        benchmark::DoNotOptimize(r.value);
        // Freeing the catalogue is not part of loading it.
        state.PauseTiming();
        r.value.reset();
        state.ResumeTiming();
    }
    state.SetLabel(std::string(nameOf(which)) + ", " + std::to_string(indexOf(which)->Entries.size()) +
                   " entries, " + std::to_string(bytes.size()) + " bytes");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_LoadIndex)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// What the program does instead for the built-in catalogue: opens the form made at build time.
void BM_OpenBuiltinForm(benchmark::State &state) {
    for (auto _ : state) {
        Result<std::shared_ptr<IndexForm>> form = openForm(builtinForm());
        IndexPtr idx = indexOn(std::move(form.value));
        benchmark::DoNotOptimize(idx.get());
    }
}
BENCHMARK(BM_OpenBuiltinForm)->Unit(benchmark::kMicrosecond);

void BM_Filter(benchmark::State &state) {
    const int which = static_cast<int>(state.range(0));
    const char *query = kQueries[state.range(1)];
    IndexPtr idx = indexOf(which);
    size_t matches = 0;
    for (auto _ : state) {
        std::vector<int> r = Filter(*idx, query, "");
        matches = r.size();
        benchmark::DoNotOptimize(r.data());
    }
    state.SetLabel(std::string(nameOf(which)) + " \"" + query + "\" -> " + std::to_string(matches));
}

void filterArgs(benchmark::internal::Benchmark *b) {
    for (int which = 0; which < 3; ++which)
        for (int q = 0; q < kQueryCount; ++q)
            b->Args({which, q});
}
BENCHMARK(BM_Filter)->Apply(filterArgs)->Unit(benchmark::kMicrosecond);

// The filter with a search language beside English: each word also looked up, stemmed or cut
// into keys, in the language's words. English queries as the user of that language types them
// too, and a long run of Japanese, the most keys to cut.
const std::pair<const char *, const char *> kLanguageQueries[] = {{"de", "cat"},
                                                                  {"de", "happy cat"},
                                                                  {"de", "Katze"},
                                                                  {"de", "traurige Katze"},
                                                                  {"de", "überraschung"},
                                                                  {"ja", "cat"},
                                                                  {"ja", "ねこ"},
                                                                  {"ja", "誕生日ケーキ"},
                                                                  {"ja", "黒猫と犬の誕生日ケーキとコーヒー"},
                                                                  {"zh", "生日蛋糕"},
                                                                  {"ru", "кошка"},
                                                                  {"fr", "k"}};
constexpr int kLanguageQueryCount = static_cast<int>(sizeof kLanguageQueries / sizeof kLanguageQueries[0]);

void BM_FilterInLanguage(benchmark::State &state) {
    const int which = static_cast<int>(state.range(0));
    const auto [lang, query] = kLanguageQueries[state.range(1)];
    IndexPtr idx = indexOf(which);
    setSearchLanguage(lang);
    size_t matches = 0;
    for (auto _ : state) {
        std::vector<int> r = Filter(*idx, query, "");
        matches = r.size();
        benchmark::DoNotOptimize(r.data());
    }
    setSearchLanguage("");
    state.SetLabel(std::string(nameOf(which)) + " " + lang + " \"" + query + "\" -> " +
                   std::to_string(matches));
}

void languageArgs(benchmark::internal::Benchmark *b) {
    for (int which : {0, 2})
        for (int q = 0; q < kLanguageQueryCount; ++q)
            b->Args({which, q});
}
BENCHMARK(BM_FilterInLanguage)->Apply(languageArgs)->Unit(benchmark::kMicrosecond);

// What the controller runs on every keystroke: the filter with two favourites pinned.
void BM_FilterFav(benchmark::State &state) {
    IndexPtr idx = indexOf(static_cast<int>(state.range(0)));
    const std::vector<std::string> favs = {std::string(idx->Entries.back().T),
                                           std::string(idx->Entries.front().T)};
    for (auto _ : state) {
        std::vector<int> r = FilterFav(*idx, "cat", "", favs, false);
        benchmark::DoNotOptimize(r.data());
    }
}
BENCHMARK(BM_FilterFav)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// What a search that finds nothing adds to it: the vocabulary, made once per catalogue at the
// first such search, and the suggestion, whose candidates are each searched for.
void BM_Vocabulary(benchmark::State &state) {
    IndexPtr idx = indexOf(static_cast<int>(state.range(0)));
    size_t words = 0;
    for (auto _ : state) {
        Vocabulary vocab(*idx);
        words = vocab.size();
        benchmark::DoNotOptimize(words);
    }
    state.SetLabel(std::string(nameOf(static_cast<int>(state.range(0)))) + ", " + std::to_string(words) +
                   " words");
}
BENCHMARK(BM_Vocabulary)->Arg(0)->Arg(2)->Unit(benchmark::kMillisecond);

const char *const kTypos[] = {"hapy", "slepy cta", "xyzzy", "tabel flpi"};

void BM_Suggest(benchmark::State &state) {
    const int which = static_cast<int>(state.range(0));
    const char *query = kTypos[state.range(1)];
    IndexPtr idx = indexOf(which);
    const Suggester suggester(idx);
    auto finds = [&idx](std::string_view q) { return !Filter(*idx, q, "").empty(); };
    std::string got;
    for (auto _ : state) {
        got = suggester.suggest(query, finds).query;
        benchmark::DoNotOptimize(got.data());
    }
    state.SetLabel(std::string(nameOf(which)) + " \"" + query + "\" -> \"" + got + '"');
}
BENCHMARK(BM_Suggest)->ArgsProduct({{0, 2}, {0, 1, 2, 3}})->Unit(benchmark::kMicrosecond);

// What a start costs when my-faces.json holds three faces: the built-in catalogue is prepared
// again with them in front (without the file the form made at build time is used as it is).
void BM_MergeOwnFaces(benchmark::State &state) {
    const Result<IndexPtr> builtin = builtinIndex();
    const std::vector<Entry> own = {{"(ﾉ◕ヮ◕)ﾉ*:･ﾟ✧ mine", "sparkle", {"sparkle"}, {}},
                                    {"(=^･ω･^=) mine", "cat", {"cat"}, {}},
                                    {"(・_・) mine", "", {}, {}}};
    for (auto _ : state) {
        IndexPtr merged = mergeFaces(*builtin.value, own);
        benchmark::DoNotOptimize(merged.get());
        state.PauseTiming();
        merged.reset();
        state.ResumeTiming();
    }
    state.SetLabel(std::to_string(builtin.value->form->block.size_bytes()) + " bytes of form");
}
BENCHMARK(BM_MergeOwnFaces)->Unit(benchmark::kMillisecond);

// The panel's order on every keystroke with a full history: two favourites and the most
// recent faces the store keeps; range(1) 0 the empty query (the recent row), 1 "cat" (frecency).
void BM_OrderResults(benchmark::State &state) {
    IndexPtr idx = indexOf(static_cast<int>(state.range(0)));
    const std::vector<std::string> favs = {std::string(idx->Entries.back().T),
                                           std::string(idx->Entries.front().T)};
    RecentList recent;
    for (size_t i = 0; i < kRecentEntries; ++i)
        recent = recordUse(std::move(recent), idx->Entries[i * 37 % idx->Entries.size()].T,
                           1'800'000'000 + static_cast<int64_t>(i));
    ResultRequest req;
    req.query = state.range(1) ? "cat" : "";
    req.favs = &favs;
    req.recent = &recent;
    req.recentRow = 14;
    req.now = 1'800'000'000 + 86400;
    for (auto _ : state) {
        std::vector<int> r = orderResults(*idx, req);
        benchmark::DoNotOptimize(r.data());
    }
}
BENCHMARK(BM_OrderResults)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({2, 0})
    ->Args({2, 1})
    ->Unit(benchmark::kMicrosecond);

} // namespace
