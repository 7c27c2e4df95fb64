/*
 * Picks the paste chord for a window from its names, and asks sway or Hyprland over a Unix socket
 * which window has the focus. Both lookups connect, send one request, gather the reply under a
 * one-second deadline and take a name out of the JSON. They differ in how the reply ends: sway's
 * header states its length, while Hyprland's runs until the peer closes. A lookup that fails
 * reports no error and just returns an empty string. No state is kept between calls.
 */
#include "paste/focused_window.h"

#include "base/fd.h"
#include "base/json_read.h"
#include "base/text.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Class names and app ids of the terminal emulators Debian and the common desktops ship. Their
// paste chord is Ctrl+Shift+V; Ctrl+V would reach the program inside as the byte 0x16.
constexpr std::string_view kTerminals[] = {
    "foot",
    "footclient",
    "st",
    "st-256color",
    "stterm",
    "stterm-256color",
    "kitty",
    "alacritty",
    "wezterm",
    "org.wezfurlong.wezterm",
    "com.mitchellh.ghostty",
    "ghostty",
    "gnome-terminal",
    "gnome-terminal-server",
    "org.gnome.terminal",
    "org.gnome.console",
    "kgx",
    "org.gnome.ptyxis",
    "ptyxis",
    "konsole",
    "org.kde.konsole",
    "yakuake",
    "org.kde.yakuake",
    "xfce4-terminal",
    "terminator",
    "tilix",
    "com.gexperts.tilix",
    "lxterminal",
    "mate-terminal",
    "qterminal",
    "terminology",
    "sakura",
    "guake",
    "tilda",
    "termite",
    "roxterm",
    "cool-retro-term",
    "deepin-terminal",
    "io.elementary.terminal",
    "com.raggesilver.blackbox",
    "contour",
    "rio",
    "x-terminal-emulator",
};

// Folds ASCII letters only, so the result does not depend on the locale. The size check comes
// first because the loop indexes b by a's length.
bool foldEqual(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

// Depth-first search. True means the focused node was found, which ends the search even when that
// node has no name; out is then left as it was.
bool findFocused(simdjson::dom::element node, std::string &out) {
    simdjson::dom::object obj;
    if (node.get(obj)) return false;
    bool focused = false;
    if (obj["focused"].get(focused) == simdjson::SUCCESS && focused) {
        std::string_view id;
        // An app_id that is missing, null or empty falls through to the X11 class.
        if (obj["app_id"].get(id) == simdjson::SUCCESS && !id.empty()) {
            out = std::string(id);
        } else if (obj["window_properties"]["class"].get(id) == simdjson::SUCCESS) {
            out = std::string(id);
        }
        return true;
    }
    for (const char *key : {"nodes", "floating_nodes"}) {
        simdjson::dom::array children;
        if (obj[key].get(children)) continue;
        for (simdjson::dom::element child : children)
            if (findFocused(child, out)) return true;
    }
    return false;
}

using Clock = std::chrono::steady_clock;

bool waitReady(int fd, short events, Clock::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // A negative timeout would make poll wait forever. The cast truncates, so 0.9 ms left already
    // counts as expired.
    if (left <= 0) return false;
    pollfd p{fd, events, 0};
    // A hang-up also makes poll return above 0; the caller's recv then sees the end of the stream.
    return ::poll(&p, 1, static_cast<int>(left)) > 0;
}

// The deadline is a fixed point in time, so a reply that trickles in small pieces cannot extend
// the wait.
bool readAll(int fd, char *buf, size_t n, Clock::time_point deadline) {
    while (n > 0) {
        if (!waitReady(fd, POLLIN, deadline)) return false;
        ssize_t got = ::recv(fd, buf, n, MSG_DONTWAIT);
        if (got <= 0) {
            // MSG_DONTWAIT keeps recv from blocking past the deadline, so EAGAIN leads back to
            // waitReady. A return of 0 means the peer closed before n bytes came, which is a
            // failure here.
            if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            return false;
        }
        buf += got;
        n -= static_cast<size_t>(got);
    }
    return true;
}

} // namespace

// The xterm names are tested here because kTerminals does not hold them: isTerminal alone is false
// for "xterm", which would then get Ctrl+V.
PasteKey pasteKeyFor(std::string_view names) {
    for (std::string_view word : splitFields(names))
        for (std::string_view t : {std::string_view("xterm"), std::string_view("uxterm")})
            if (foldEqual(word, t)) return PasteKey::shiftInsert;
    return isTerminal(names) ? PasteKey::ctrlShiftV : PasteKey::ctrlV;
}

// Words are compared whole, so the entry "st" does not match "steam".
bool isTerminal(std::string_view names) {
    for (std::string_view word : splitFields(names))
        for (std::string_view t : kTerminals)
            if (foldEqual(word, t)) return true;
    return false;
}

std::string focusedAppInTree(std::string_view json) {
    JsonDoc doc;
    if (doc.parse(json)) return "";
    std::string out;
    findFocused(doc.root(), out);
    return out;
}

// runs on a paste thread
// A stream socket connected to the Unix socket at path; an empty descriptor when there is none
// to be had (no path, one too long for an address, nobody listening).
static UniqueFd connectUnix(const std::string &path) {
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    // The >= leaves room for a terminating zero, which the zeroed addr already supplies after the
    // copied path.
    if (path.empty() || path.size() >= sizeof addr.sun_path) return {};
    std::memcpy(addr.sun_path, path.data(), path.size());
    UniqueFd sock(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    if (!sock || ::connect(sock.get(), reinterpret_cast<const sockaddr *>(&addr), sizeof addr) != 0)
        return {};
    return sock;
}

// runs on a paste thread
std::string swayFocusedApp(const std::string &swaysock) {
    const UniqueFd sock = connectUnix(swaysock);
    if (!sock) return "";
    const int fd = sock.get();
    const auto deadline = Clock::now() + std::chrono::seconds(1);
    std::string app;
    // The i3 IPC frame: magic, payload length and message type in native byte order; 4 is GET_TREE.
    char request[14] = {'i', '3', '-', 'i', 'p', 'c'};
    const uint32_t length = 0, type = 4;
    // Copied bytewise because offsets 6 and 10 are not aligned for a uint32_t.
    std::memcpy(request + 6, &length, 4);
    std::memcpy(request + 10, &type, 4);
    char header[14];
    if (::send(fd, request, sizeof request, MSG_NOSIGNAL) == static_cast<ssize_t>(sizeof request) &&
        readAll(fd, header, sizeof header, deadline) && std::memcmp(header, "i3-ipc", 6) == 0) {
        uint32_t size = 0;
        std::memcpy(&size, header + 6, 4);
        // The size comes from the peer, so it is capped before the allocation: 64u << 20 is
        // 67108864 bytes, and a reply of that size or more is dropped.
        if (size < (64u << 20)) {
            std::string payload(size, '\0');
            if (readAll(fd, payload.data(), size, deadline)) app = focusedAppInTree(payload);
        }
    }
    return app;
}

std::string hyprlandSocket(const std::string &runtimeDir, const std::string &signature) {
    // The signature must stay a single path component. With "/run/user/1000" and "abc" the first
    // candidate is /run/user/1000/hypr/abc/.socket.sock.
    if (signature.empty() || signature.find('/') != std::string::npos) return "";
    // Hyprland 0.40 moved its sockets from /tmp/hypr into the runtime directory.
    for (const std::string &base :
         {runtimeDir.empty() ? std::string() : runtimeDir + "/hypr", std::string("/tmp/hypr")}) {
        if (base.empty()) continue;
        const std::string path = base + "/" + signature + "/.socket.sock";
        if (::access(path.c_str(), F_OK) == 0) return path;
    }
    return "";
}

std::string activeClassInJson(std::string_view json) {
    JsonDoc doc;
    if (doc.parse(json)) return "";
    std::string_view cls;
    if (doc.root()["class"].get(cls) != simdjson::SUCCESS) return "";
    // The copy is needed because cls points into memory owned by doc, which ends with this
    // function.
    return std::string(cls);
}

// runs on a paste thread
std::string hyprlandFocusedApp(const std::string &socketPath) {
    const UniqueFd sock = connectUnix(socketPath);
    if (!sock) return "";
    const auto deadline = Clock::now() + std::chrono::seconds(1);
    // The request socket answers one command, "j/" asking for JSON, and closes.
    constexpr std::string_view request = "j/activewindow";
    if (::send(sock.get(), request.data(), request.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(request.size()))
        return "";
    std::string reply;
    char buf[4096];
    // The cap is tested before each read, so the reply can pass 1 MiB by at most 4095 bytes.
    while (reply.size() < (1u << 20) && waitReady(sock.get(), POLLIN, deadline)) {
        const ssize_t got = ::recv(sock.get(), buf, sizeof buf, MSG_DONTWAIT);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (got <= 0) break;
        reply.append(buf, static_cast<size_t>(got));
    }
    // Reached after a close, an error, the deadline or the cap alike; a reply cut off midway does
    // not parse and gives "".
    return activeClassInJson(reply);
}
