// Reading the user's files into the controller, and keeping an unreadable one aside at the
// first save instead of writing over it.
#include "controller_fixture.h"

#include "base/files.h"
#include "data/favorites.h"
#include "data/recent.h"
#include "settings/settings.h"
#include "ui/menu.h"
#include "ui/notice.h"
#include "ui/pick.h"
#include "ui/results.h"
#include "ui/user_files.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/stat.h>

using namespace zvtest;
namespace fs = std::filesystem;

namespace {

std::string contents(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The files kept aside for name in the configuration directory.
std::vector<fs::path> keptAside(const fs::path &dir, const std::string &name) {
    std::vector<fs::path> out;
    for (const auto &e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(name + ".unreadable-", 0) == 0) out.push_back(e.path());
    return out;
}

} // namespace

class UserFiles : public ControllerTest {
  protected:
    void SetUp() override {
        ControllerTest::SetUp();
        conf = dir_ / "zelvorn-picker";
        fs::create_directories(conf);
        Result<IndexPtr> r = loadIndex(catalogueJson());
        ASSERT_FALSE(r.err);
        idx = r.value;
    }
    void write(const std::string &name, const std::string &data, mode_t mode) {
        std::ofstream(conf / name, std::ios::binary) << data;
        ::chmod((conf / name).c_str(), mode);
    }
    // Starts the controller on the files, returning what it said on standard error.
    std::string start() {
        testing::internal::CaptureStderr();
        installFromFiles(idx);
        rebuildChips();
        refilter(kFirstPage, 0);
        return testing::internal::GetCapturedStderr();
    }
    fs::path conf;
    IndexPtr idx;
};

TEST_F(UserFiles, UnreadableFavouritesAreKeptAsideAndThePinSaved) {
    const std::string broken = "[\"face-1\",\"face-2\xff\"]";
    write("favorites.json", broken, 0600);
    const std::string said = start();
    EXPECT_NE(said.find("zelvorn-picker: could not read favorites, starting without them: " +
                        (conf / "favorites.json").string() + ": json: "),
              std::string::npos)
        << said;
    EXPECT_TRUE(ctl.favs.empty());
    EXPECT_EQ(contents(conf / "favorites.json"), broken); // reading alone changes nothing

    testing::internal::CaptureStderr();
    goFav(3);
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_EQ(loadFavorites(favoritesPath()), std::vector<std::string>{"face-3"});
    std::vector<fs::path> aside = keptAside(conf, "favorites.json");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(contents(aside[0]), broken);
    struct stat st {};
    ASSERT_EQ(::stat(aside[0].c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u); // kept as it was
    const std::string want = "favorites could not be read; the old file is kept as " + aside[0].string();
    EXPECT_EQ(told, "zelvorn-picker: " + want + "\n");
    EXPECT_EQ(currentNotice(), want);

    // Told once: the next pin just saves.
    testing::internal::CaptureStderr();
    goFav(1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(keptAside(conf, "favorites.json").size(), 1u);
    EXPECT_EQ(loadFavorites(favoritesPath()).size(), 2u);
}

TEST_F(UserFiles, UnreadableSettingsAreKeptAsideAndTheNewOnesSaved) {
    const std::string broken = "{\"accent\":\"#3fa9f5\",";
    write("settings.json", broken, 0644);
    const std::string said = start();
    EXPECT_NE(said.find("zelvorn-picker: could not read settings, using the defaults: " +
                        (conf / "settings.json").string() + ": json: "),
              std::string::npos)
        << said;
    EXPECT_EQ(ctl.settings.Accent, "#ff6fae");

    EnvGuard runtime("XDG_RUNTIME_DIR", (dir_ / "run").string());
    testing::internal::CaptureStderr();
    char *msg = goSaveSettings({"#3fa9f5", 0, 1, 1, 1});
    const std::string told = testing::internal::GetCapturedStderr();
    ASSERT_EQ(msg, nullptr) << msg;
    EXPECT_EQ(loadSettings(settingsPath()).Accent, "#3fa9f5");
    std::vector<fs::path> aside = keptAside(conf, "settings.json");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(contents(aside[0]), broken);
    EXPECT_NE(told.find("settings could not be read; the old file is kept as " + aside[0].string()),
              std::string::npos)
        << told;

    ASSERT_EQ(goSaveSettings({"#ff6fae", 0, 1, 1, 1}), nullptr);
    EXPECT_EQ(keptAside(conf, "settings.json").size(), 1u);
}

TEST_F(UserFiles, ReadableOrMissingFilesAreSimplyRewritten) {
    write("favorites.json", R"(["face-7"])", 0644);
    EXPECT_EQ(start(), "");
    EXPECT_EQ(ctl.favs, std::vector<std::string>{"face-7"});
    goFav(5);
    EXPECT_TRUE(keptAside(conf, "favorites.json").empty());
    EXPECT_EQ(currentNotice(), "");

    fs::remove(conf / "favorites.json");
    EXPECT_EQ(start(), "");
    goFav(5);
    EXPECT_TRUE(keptAside(conf, "favorites.json").empty());
    EXPECT_EQ(loadFavorites(favoritesPath()).size(), 1u);
}

// Anything but a regular file stays where it is: a directory, a FIFO (replacing it, or a link
// to a device, once turned /dev/zero into a regular file). The save fails and says so.
TEST_F(UserFiles, OnlyARegularFileIsKeptAsideAndNothingElseReplaced) {
    fs::create_directory(conf / "favorites.json");
    ASSERT_EQ(::mkfifo((conf / "settings.json").c_str(), 0644), 0);
    start();
    testing::internal::CaptureStderr();
    goFav(2);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said.rfind("zelvorn-picker: could not save favorites, the change is not kept: ", 0), 0u)
        << said;
    EXPECT_TRUE(fs::is_directory(conf / "favorites.json"));
    EnvGuard runtime("XDG_RUNTIME_DIR", (dir_ / "run").string());
    char *msg = goSaveSettings({"#3fa9f5", 0, 1, 1, 1});
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(std::string(msg), "could not save: write " + (conf / "settings.json").string() +
                                    ": is a FIFO, not a regular file; left as it is");
    std::free(msg);
    EXPECT_TRUE(fs::is_fifo(conf / "settings.json"));
    EXPECT_TRUE(keptAside(conf, "favorites.json").empty());
    EXPECT_TRUE(keptAside(conf, "settings.json").empty());
}

// A pin that could not be saved is not shown as one: the star and the count say what the file
// holds, and the footer says why.
TEST_F(UserFiles, AFailedPinIsToldAndNotShown) {
    write("favorites.json", R"(["face-7"])", 0644);
    start();
    ASSERT_EQ(ctl.favs, std::vector<std::string>{"face-7"});
    const std::string label = chipLabel(0);
    // The file turned into a directory meanwhile: the save fails, as on a full disk.
    fs::remove(conf / "favorites.json");
    fs::create_directory(conf / "favorites.json");
    const std::string face(ctl.idx->Entries[static_cast<size_t>(ctl.results[3])].T);
    testing::internal::CaptureStderr();
    goFav(3);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(ctl.favs, std::vector<std::string>{"face-7"});
    EXPECT_FALSE(ctl.favSet.contains(face));
    EXPECT_EQ(chipLabel(0), label);
    EXPECT_EQ(currentNotice().rfind("could not save favorites, the change is not kept: ", 0), 0u)
        << currentNotice();
    EXPECT_EQ(said, "zelvorn-picker: " + currentNotice() + "\n");
}

// Told at start, in the footer as well as the log, not first at the next save.
TEST_F(UserFiles, UnreadableFilesAreToldAtStartInTheFooter) {
    write("favorites.json", "[\"a\"", 0644);
    fs::create_directory(conf / "settings.json");
    putFile((conf / ".favorites.json.tmp").string(), "[\"newer\"]"); // left by a killed save
    const std::string said = start();
    const std::string notice = currentNotice();
    EXPECT_NE(notice.find("could not read settings, using the defaults: read " +
                          (conf / "settings.json").string() + ": is a directory"),
              std::string::npos)
        << notice;
    EXPECT_NE(notice.find("; could not read favorites, starting without them: " +
                          (conf / "favorites.json").string() + ": json: "),
              std::string::npos)
        << notice;
    EXPECT_NE(said.find("zelvorn-picker: could not read settings"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(conf / ".favorites.json.tmp"));
}

// A list far beyond anyone's is used in part, and kept whole beside the new one at the first
// change: saving only the part would lose the rest without a word.
TEST_F(UserFiles, AListBeyondTheCapIsUsedInPartAndKeptWhole) {
    std::vector<std::string> all;
    for (size_t k = 0; k < kFavoritesCap + 5; ++k)
        all.push_back("face-" + std::to_string(k + 1));
    const std::string path = (conf / "favorites.json").string();
    saveFavorites(path, all);
    start();
    EXPECT_EQ(ctl.favs.size(), kFavoritesCap);
    EXPECT_EQ(ctl.favs.front(), "face-1");
    EXPECT_NE(currentNotice().find(path + " lists 20005 favorites; the first 20000 are used"),
              std::string::npos)
        << currentNotice();
    goFav(0);
    std::vector<fs::path> aside;
    for (const auto &e : fs::directory_iterator(conf))
        if (e.path().filename().string().rfind("favorites.json.all-", 0) == 0) aside.push_back(e.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(loadFavorites(aside[0].string()), all);
    EXPECT_EQ(loadFavorites(path).size(), kFavoritesCap - 1); // face-1 unpinned
}

TEST_F(UserFiles, UnreadableRecentFacesAreKeptAsideAtTheFirstPick) {
    const fs::path state = dir_ / "state" / "zelvorn-picker";
    fs::create_directories(state);
    const std::string broken = "[{\"face\":\"face-1\",\"count\":";
    std::ofstream(state / "recent.json", std::ios::binary) << broken;
    const std::string said = start();
    EXPECT_NE(said.find("zelvorn-picker: could not read recent faces, starting without them: "),
              std::string::npos)
        << said;
    EXPECT_TRUE(ctl.recent.empty());
    EXPECT_EQ(contents(state / "recent.json"), broken);

    testing::internal::CaptureStderr();
    rememberPick("face-3");
    testing::internal::GetCapturedStderr();
    std::vector<fs::path> aside = keptAside(state, "recent.json");
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(contents(aside[0]), broken);
    EXPECT_EQ(readRecent(recentPath()).value.size(), 1u);
}

TEST_F(UserFiles, RecentFacesAreNotReadWhenRememberingIsOff) {
    write("settings.json", R"({"remember_recent":false})", 0644);
    const fs::path state = dir_ / "state" / "zelvorn-picker";
    fs::create_directories(state);
    std::ofstream(state / "recent.json") << R"([{"face":"face-1","count":1,"last":1}])";
    start();
    EXPECT_TRUE(ctl.recent.empty());
    EXPECT_EQ(zv_tile_shown(0).face, std::string("face-0"));
}
