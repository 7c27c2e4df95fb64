// The instance socket's words and the command codes they become: the one place of both.
//
// A client connects to the socket of its user's instance, writes one line and closes; there
// is no reply. The line is a word, for "show" and "toggle" optionally a blank and the asking
// client's activation token (instance/activation.h), and a line feed. Scripts and older
// clients write these words themselves, so a word once given never changes its meaning.
// Needs no header of its own beyond the standard library: the launcher, the server and the
// window's bridge all include it.
#pragma once

#include <string_view>

// The codes zv_post carries to goCommand: the words of the instance socket. The calls take a
// plain int, so that a code from elsewhere (none of these) arrives and is ignored.
enum ZvCommand : int {
    zv_command_none = 0,
    zv_command_toggle = 1,
    zv_command_show = 2,
    zv_command_quit = 3,
    zv_command_reload = 4, // the catalogue and my-faces.json read again, as the tray's Reload data
};

namespace instance {

struct Word {
    std::string_view text;
    ZvCommand code;
};
// Every word the instance answers to, compared exactly (case included).
inline constexpr Word kWords[] = {
    {"toggle", zv_command_toggle},
    {"show", zv_command_show},
    {"quit", zv_command_quit},
    {"reload", zv_command_reload},
};

// The word a client writes to ask for code; "" for zv_command_none.
constexpr std::string_view wordOf(ZvCommand code) {
    for (const Word &w : kWords)
        if (w.code == code) return w.text;
    return {};
}

// The socket and the start lock, both in runtimeDir() (base/runtime_dir.h).
inline constexpr std::string_view kSocketName = "zelvorn-picker.sock";
inline constexpr std::string_view kLockName = "zelvorn-picker.lock";

} // namespace instance
