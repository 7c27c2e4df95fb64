#include "ui/pick.h"

#include "ui/state.h"
#include "window/bridge.h"

#include <glib.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <spawn.h>
#include <sys/wait.h>
#include <system_error>
#include <thread>

extern char **environ;

namespace {

constexpr auto kPasteDelay = std::chrono::milliseconds(250);

std::string envText(const char *name) {
    const char *v = std::getenv(name);
    return v ? v : "";
}

std::string findProgram(const char *name) {
    gchar *found = g_find_program_in_path(name);
    std::string path = found ? found : "";
    g_free(found);
    return path;
}

} // namespace

const std::vector<std::string> &wtypePasteArgs() {
    // Press Ctrl, tap v, release Ctrl; then release VoidSymbol, a key no application or input
    // method acts on. wtype uploads a keymap of only the keys it names, in order, and GTK 3
    // matches its key bindings only below the keymap's highest keycode: with v as the last
    // key, a GTK 3 entry sees Ctrl+v but never pastes. The extra key puts v below the top.
    static const std::vector<std::string> args = {"-M", "ctrl", "-k", "v", "-m", "ctrl", "-p", "VoidSymbol"};
    return args;
}

const std::vector<std::string> &xdotoolPasteArgs() {
    static const std::vector<std::string> args = {"key", "--clearmodifiers", "ctrl+v"};
    return args;
}

std::vector<std::string> pasteCommand(const PasteEnv &env) {
    std::vector<std::string> cmd;
    if (!env.wtype.empty() && !env.waylandDisplay.empty()) {
        cmd.push_back(env.wtype);
        cmd.insert(cmd.end(), wtypePasteArgs().begin(), wtypePasteArgs().end());
    } else if (!env.xdotool.empty() && !env.display.empty()) {
        cmd.push_back(env.xdotool);
        cmd.insert(cmd.end(), xdotoolPasteArgs().begin(), xdotoolPasteArgs().end());
    }
    return cmd;
}

PasteEnv currentPasteEnv() {
    return {envText("WAYLAND_DISPLAY"), envText("DISPLAY"), findProgram("wtype"), findProgram("xdotool")};
}

Error runQuiet(const std::vector<std::string> &argv) {
    if (argv.empty()) return Error("no command");
    std::vector<std::string> copies = argv;
    std::vector<char *> args;
    for (std::string &a : copies)
        args.push_back(a.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int fd = 0; fd <= 2; ++fd)
        posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    pid_t pid = 0;
    int rc = ::posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return Error("start " + argv[0] + ": " + std::strerror(rc));

    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return Error(std::string("wait: ") + std::strerror(errno));
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {};
    if (WIFEXITED(status)) return Error("exit status " + std::to_string(WEXITSTATUS(status)));
    if (WIFSIGNALED(status)) return Error(std::string("signal: ") + strsignal(WTERMSIG(status)));
    return Error("ended abnormally");
}

// runs on a paste thread
void paste() {
    std::this_thread::sleep_for(kPasteDelay);
    std::vector<std::string> cmd = pasteCommand(currentPasteEnv());
    if (cmd.empty()) return;
    if (Error err = runQuiet(cmd)) std::cerr << "zelvorn-picker: paste: " + err.text() + "\n";
}

void goPick(int index) {
    if (index < 0 || index >= ctl.shown) return;
    const Entry &entry = ctl.idx->Entries[static_cast<size_t>(ctl.results[static_cast<size_t>(index)])];
    zv_copy(entry.T.c_str());
    zv_hide();
    if (!ctl.settings.PasteAfterPick) return;
    try {
        std::thread(paste).detach();
    } catch (const std::system_error &e) {
        std::cerr << "zelvorn-picker: paste: " << e.what() << '\n';
    }
}
