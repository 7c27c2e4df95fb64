// A small catalogue installed into the controller, with the real window state behind the bridge.
#pragma once

#include "data/catalogue.h"
#include "settings/settings.h"
#include "ui/notice.h"
#include "ui/state.h"
#include "window/bridge.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace zvtest {

// 1,234 faces "face-0" .. "face-1233" in six categories, round robin from happy; every face
// is tagged smile and joy, and seven of them (3, 103, ..., 603) also quokka.
// Categories by count, then name: angry 206, cat 206, happy 206, sad 206, bear 205, music 205.
inline std::string catalogueJson(int n = 1234) {
    static const char *names[] = {"happy", "sad", "angry", "cat", "bear", "music"};
    std::string json = "[";
    for (int i = 0; i < n; ++i) {
        if (i) json += ',';
        json += "{\"t\":\"face-" + std::to_string(i) + "\",\"c\":\"" + names[i % 6] +
                "\",\"g\":[\"smile\",\"joy\"";
        if (i < 700 && i % 100 == 3) json += ",\"quokka\"";
        json += "],\"l\":[\"Label\"]}";
    }
    return json + "]";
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
        std::string tmpl = (std::filesystem::temp_directory_path() / "zv-ctl-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        const char *old = std::getenv("XDG_CONFIG_HOME");
        hadConfig_ = old != nullptr;
        if (old) oldConfig_ = old;
        ::setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);

        Result<IndexPtr> idx = loadIndex(catalogueJson());
        ASSERT_FALSE(idx.err) << idx.err.text();
        install(idx.value, Settings{}, {});
    }
    void TearDown() override {
        if (hadConfig_)
            ::setenv("XDG_CONFIG_HOME", oldConfig_.c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
        std::filesystem::remove_all(dir_);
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

    std::filesystem::path dir_;
    std::string oldConfig_;
    bool hadConfig_ = false;
};

} // namespace zvtest
