#include "instance/activation.h"
#include "instance/server.h"
#include "instance/start.h"
#include "support/fixtures.h"
#include "support/raw_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

// The command codes the server posted and the token kept for each, as the main thread would
// take it when it runs the command.
std::mutex seenMutex;
std::condition_variable seenChanged;
std::vector<std::pair<int, std::string>> seen;

void recordWithToken(int code) {
    std::string token = instance::takeActivationToken();
    const std::lock_guard<std::mutex> lock(seenMutex);
    seen.emplace_back(code, std::move(token));
    seenChanged.notify_all();
}

std::vector<std::pair<int, std::string>> waitSeen(size_t n) {
    std::unique_lock<std::mutex> lock(seenMutex);
    seenChanged.wait_for(lock, std::chrono::seconds(5), [n] { return seen.size() >= n; });
    return seen;
}

} // namespace

TEST(ActivationToken, RidesAfterTheWordAndOnlyWhenUsable) {
    struct Case {
        std::string line;
        int code;
        std::string token;
    } cases[] = {
        {"toggle\n", 1, ""},
        {"toggle kwin-42_abc\n", 1, "kwin-42_abc"},
        {"show gnome-shell/Zelvorn/1234-0-host_TIME56\r\n", 2, "gnome-shell/Zelvorn/1234-0-host_TIME56"},
        {"  toggle   tok  \n", 1, "tok"},
        {"toggle two words\n", 0, ""}, // not one token: not a command either
        {"toggle \x01\n", 0, ""},      // a control character is no token
        {"toggle t\xc3\xa9\n", 0, ""}, // nor is anything beyond ASCII
        {"toggle " + std::string(256, 'a') + "\n", 0, ""},
        {"toggle " + std::string(255, 'a') + "\n", 1, std::string(255, 'a')},
        {"hello tok\n", 0, "tok"}, // a token after an unknown word is never kept (no command)
    };
    for (const Case &c : cases) {
        EXPECT_EQ(instance::commandCode(c.line), c.code) << c.line;
        if (c.code) {
            EXPECT_EQ(tokenOfLine(c.line), c.token) << c.line;
        }
    }
    EXPECT_EQ(wordWithToken("toggle", "abc"), "toggle abc");
    EXPECT_EQ(wordWithToken("toggle", ""), "toggle");
    EXPECT_EQ(wordWithToken("toggle", "a b"), "toggle");
}

TEST(ActivationToken, ComesFromTheEnvironmentOfTheClient) {
    struct Case {
        const char *xdg, *startup, *want;
    } cases[] = {
        {"wl-token", "x11-id", "wl-token"},
        {nullptr, "x11-id_TIME1", "x11-id_TIME1"},
        {"bad token", "x11-id", "x11-id"},
        {nullptr, nullptr, ""},
    };
    for (const Case &c : cases) {
        EnvGuard xdg("XDG_ACTIVATION_TOKEN", c.xdg), startup("DESKTOP_STARTUP_ID", c.startup);
        EXPECT_EQ(ownActivationToken(), c.want);
    }
}

// A --toggle's token travels over the real socket to the instance, which keeps it for the show
// the command asks for; an older client's bare word still works and carries none.
TEST(ActivationToken, TravelsFromToggleToTheInstance) {
    TempDir tmp;
    ASSERT_FALSE(tmp.fsPath().empty());
    EnvGuard runtime("XDG_RUNTIME_DIR", tmp.fsPath().c_str());
    auto l = instance::listen();
    ASSERT_FALSE(l.err) << l.err.text();
    std::thread server([&] { instance::serve(l.value, recordWithToken); });
    {
        EnvGuard token("XDG_ACTIVATION_TOKEN", "kwin-token-7");
        EXPECT_FALSE(instance::toggleOrStart([] {
            return Result<instance::StartedInstance>{{}, Error("must not start")};
        }));
    }
    waitSeen(1);
    // An older client: the bare word, written by hand.
    const int fd = connectRaw((tmp.fsPath() / "zelvorn-picker.sock").string());
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::send(fd, "toggle\n", 7, MSG_NOSIGNAL), 7);
    ::close(fd);
    std::vector<std::pair<int, std::string>> got = waitSeen(2);
    l.value.close();
    server.join();
    const std::vector<std::pair<int, std::string>> want = {{1, "kwin-token-7"}, {1, ""}};
    EXPECT_EQ(got, want);
}
