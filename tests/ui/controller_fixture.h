// A small catalogue installed into the controller, with the real window state behind the bridge.
#pragma once

#include "data/catalogue.h"
#include "settings/settings.h"
#include "support/catalogue.h"
#include "support/fixtures.h"
#include "ui/notice.h"
#include "ui/state.h"
#include "window/bridge_test.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace zvtest {

// 1,234 faces "face-0" .. "face-1233" in six categories, round robin from happy; every face
// is tagged smile and joy, and seven of them (3, 103, ..., 603) also quokka.
// Categories by count, then name: angry 206, cat 206, happy 206, sad 206, bear 205, music 205.
inline std::string catalogueJson(int n = 1234) {
    static const char *names[] = {"happy", "sad", "angry", "cat", "bear", "music"};
    std::vector<Entry> entries;
    for (int i = 0; i < n; ++i) {
        Entry e{"face-" + std::to_string(i), names[i % 6], {"smile", "joy"}, {"Label"}};
        if (i < 700 && i % 100 == 3) e.G.push_back("quokka");
        entries.push_back(std::move(e));
    }
    return ::catalogueJson(entries);
}

inline std::vector<std::string> tileFaces() {
    std::vector<std::string> faces;
    for (int i = 0; i < zv_tile_count(); ++i)
        faces.push_back(zv_tile_shown(i).face);
    return faces;
}

inline std::string countText() {
    return zv_count_shown() ? zv_count_shown() : "(none)";
}

class ControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(tmp_.path().empty());
        dir_ = tmp_.path();
        config_ = std::make_unique<EnvGuard>("XDG_CONFIG_HOME", tmp_.path());
        state_ = std::make_unique<EnvGuard>("XDG_STATE_HOME", tmp_.path() + "/state");

        Result<IndexPtr> idx = loadIndex(catalogueJson());
        ASSERT_FALSE(idx.err) << idx.err.text();
        install(idx.value, Settings{}, {});
    }
    void TearDown() override {
        config_.reset();
        state_.reset();
    }

    // Fresh controller and window records, the way a start leaves them.
    void install(IndexPtr idx, Settings settings, std::vector<std::string> favs) {
        installState(std::move(idx), std::move(settings), std::move(favs));
        clearNotice();
        zv_reset_tiles();
        zv_clear_chips();
        zv_select(0);
        zv_close_settings();
    }

    TempDir tmp_;
    std::filesystem::path dir_;
    std::unique_ptr<EnvGuard> config_, state_;
};

} // namespace zvtest
