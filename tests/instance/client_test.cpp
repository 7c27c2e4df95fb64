// The instance socket's client: where the socket is, and the word it writes.
#include "instance/client.h"
#include "socket_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <mutex>
#include <pthread.h>
#include <string>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

TEST(InstancePath, FollowsTheRuntimeDirectoryElseAPrivateOne) {
    TempDir tmp;
    const std::string uid = std::to_string(::getuid());
    const std::string state = tmp.file("state"), home = tmp.file("home"), t = tmp.file("t");
    const std::string deep = tmp.file(std::string(90, 'd')); // no room for a socket below it
    std::filesystem::create_directories(t);
    struct Case {
        const char *xdg, *stateHome, *home, *tmpdir;
        std::string want;
    } cases[] = {
        {"/run/user/7", state.c_str(), nullptr, "/var/tmp", "/run/user/7/zelvorn-picker.sock"},
        {"/run/user/7/", nullptr, nullptr, nullptr,
         "/run/user/7//zelvorn-picker.sock"}, // plain concatenation
        // Without it: the user's own state directory, which no other user can write in.
        {"", state.c_str(), home.c_str(), t.c_str(), state + "/zelvorn-picker/run/zelvorn-picker.sock"},
        {nullptr, nullptr, home.c_str(), t.c_str(),
         home + "/.local/state/zelvorn-picker/run/zelvorn-picker.sock"},
        {"run", "state", home.c_str(), t.c_str(),
         home + "/.local/state/zelvorn-picker/run/zelvorn-picker.sock"},
        // A state directory too deep for a socket address, or none: a directory of the user's own
        // in $TMPDIR or /tmp.
        {nullptr, deep.c_str(), nullptr, t.c_str(), t + "/zelvorn-picker-" + uid + "/zelvorn-picker.sock"},
        {nullptr, nullptr, nullptr, t.c_str(), t + "/zelvorn-picker-" + uid + "/zelvorn-picker.sock"},
        {nullptr, nullptr, nullptr, "tmp", "/tmp/zelvorn-picker-" + uid + "/zelvorn-picker.sock"},
    };
    for (const Case &c : cases) {
        EnvGuard xdg("XDG_RUNTIME_DIR", c.xdg), st("XDG_STATE_HOME", c.stateHome), h("HOME", c.home),
            tmpdir("TMPDIR", c.tmpdir);
        EXPECT_EQ(instance::socketPath(), c.want)
            << (c.xdg ? c.xdg : "(unset)") << " " << (c.stateHome ? c.stateHome : "(unset)") << " "
            << (c.tmpdir ? c.tmpdir : "(unset)");
        EXPECT_EQ(instance::lockPath(), c.want.substr(0, c.want.size() - 4) + "lock");
    }
    EXPECT_FALSE(std::filesystem::exists(deep)) << "nothing is made where it is not used";
}

TEST_F(InstanceSocket, SendCmdWritesTheWordAndALineFeed) {
    // A bare listening socket, read by hand: the wire format itself.
    auto l = instance::listen();
    ASSERT_FALSE(l.err) << l.err.text();
    ASSERT_FALSE(instance::sendCmd("toggle"));
    int fd = ::accept(l.value.fd(), nullptr, nullptr);
    ASSERT_GE(fd, 0);
    char buf[64];
    std::string got;
    for (ssize_t n; (n = ::recv(fd, buf, sizeof buf, 0)) > 0;)
        got.append(buf, static_cast<size_t>(n));
    ::close(fd);
    EXPECT_EQ(got, "toggle\n"); // and the client closed: recv saw the end
    l.value.close();
}
