// Which program has the focus, as sway and Hyprland tell it.
#include "paste/focused_window.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

// The search covers tiled children at depth and floating_nodes alike. A focused node without an
// app_id is known by its window_properties class, as XTerm is here; a tree with no focused node,
// and text that is not JSON, both give an empty string.
TEST(FocusedWindow, TheFocusedNodeOfASwayTree) {
    struct Case {
        const char *tree, *want;
    } cases[] = {
        {R"({"focused":false,"nodes":[{"focused":false,"nodes":[{"focused":true,"app_id":"foot"}]}]})",
         "foot"},
        {R"({"nodes":[{"focused":false,"app_id":"a"}],"floating_nodes":[{"focused":true,"app_id":"b"}]})",
         "b"},
        {R"({"nodes":[{"focused":true,"app_id":null,"window_properties":{"class":"XTerm"}}]})", "XTerm"},
        {R"({"nodes":[{"focused":false,"app_id":"a"}]})", ""},
        {"not json", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(focusedAppInTree(c.tree), c.want) << c.tree;
}

// Only a string counts as a class, so the number 7 gives the same empty answer as a missing member
// or a reply that is not JSON.
TEST(FocusedWindow, TheClassInAHyprlandReply) {
    struct Case {
        const char *json, *want;
    } cases[] = {
        {R"({"address":"0x1","class":"foot","title":"~"})", "foot"},
        {R"({"class":"org.gnome.TextEditor","initialClass":"x"})", "org.gnome.TextEditor"},
        {"{}", ""}, // no window has the focus
        {R"({"class":7})", ""},
        {"unknown request", ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(activeClassInJson(c.json), c.want) << c.json;
}

// A stand-in for Hyprland's request socket: it reads one command and answers the focused
// window as Hyprland does, then closes.
TEST(FocusedWindow, HyprlandIsAskedOverItsSocket) {
    TempDir tmp;
    const fs::path dir = tmp.fsPath() / "hypr" / "sig_123";
    fs::create_directories(dir);
    const std::string path = (dir / ".socket.sock").string();
    EXPECT_EQ(hyprlandSocket(tmp.fsPath().string(), "sig_123"), ""); // nothing listens yet
    const int lfd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(lfd, 0);
    // Zeroed first, because strncpy below copies at most one byte less than the array holds and
    // relies on the last byte being zero already.
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
    ASSERT_EQ(::bind(lfd, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
    // Listening starts before the thread does, so a client can connect even if accept has not been
    // reached yet.
    ASSERT_EQ(::listen(lfd, 1), 0);
    std::string asked;
    std::thread server([&] {
        // One connection is served, so the socket lookups below must not use it up before
        // hyprlandFocusedApp asks.
        const int fd = ::accept(lfd, nullptr, nullptr);
        char buf[64];
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n > 0) asked.assign(buf, static_cast<size_t>(n));
        const std::string reply = R"({"address":"0x55","class":"kitty","title":"shell"})";
        ::send(fd, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(fd);
    });
    EXPECT_EQ(hyprlandSocket(tmp.fsPath().string(), "sig_123"), path);
    EXPECT_EQ(hyprlandSocket(tmp.fsPath().string(), "../sig_123"), "");
    EXPECT_EQ(hyprlandFocusedApp(path), "kitty");
    // The thread writes asked, so it must be joined before the string is read.
    server.join();
    ::close(lfd);
    EXPECT_EQ(asked, "j/activewindow");
    EXPECT_EQ(hyprlandFocusedApp(path + ".gone"), "");
}
