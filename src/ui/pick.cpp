#include "ui/pick.h"

#include "base/fd.h"
#include "base/main_loop.h"
#include "base/spawn.h"
#include "ui/focused_window.h"
#include "ui/notice.h"
#include "ui/results.h"
#include "ui/state.h"
#include "ui/user_files.h"
#include "window/bridge.h"

#include <glib.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <sys/wait.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

constexpr auto kPasteDelay = std::chrono::milliseconds(250);
constexpr size_t kToolOutput = 4096; // of a tool's standard error, enough for its complaint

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

std::string lastLine(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.remove_suffix(1);
    size_t nl = text.rfind('\n');
    return std::string(nl == std::string_view::npos ? text : text.substr(nl + 1));
}

constexpr const char *kStillCopied =
    " The face is on the clipboard: paste it yourself, or turn off paste after pick "
    "in Settings.";

// The failure last shown; "" once a paste went through.
std::string lastFailure;

} // namespace

std::vector<std::string> wtypePasteArgs(PasteKey key) {
    // Press the modifiers, tap v, release them; then release VoidSymbol, a key no application or
    // input method acts on. wtype uploads a keymap of only the keys it names, in order, and GTK 3
    // matches its key bindings only below the keymap's highest keycode: with v as the last key,
    // a GTK 3 entry sees Ctrl+v but never pastes. The extra key puts v below the top.
    switch (key) {
    case PasteKey::ctrlShiftV:
        return {"-M", "ctrl", "-M", "shift", "-k", "v", "-m", "shift", "-m", "ctrl", "-p", "VoidSymbol"};
    case PasteKey::shiftInsert:
        return {"-M", "shift", "-k", "Insert", "-m", "shift", "-p", "VoidSymbol"};
    case PasteKey::ctrlV:
        break;
    }
    return {"-M", "ctrl", "-k", "v", "-m", "ctrl", "-p", "VoidSymbol"};
}

std::vector<std::string> xdotoolPasteArgs(PasteKey key) {
    const char *chord = key == PasteKey::ctrlShiftV    ? "ctrl+shift+v"
                        : key == PasteKey::shiftInsert ? "shift+Insert"
                                                       : "ctrl+v";
    return {"key", "--clearmodifiers", chord};
}

PasteKey pasteKey(const PasteEnv &env) {
    const PasteKey key = pasteKeyFor(env.target);
    // Shift+Insert pastes the primary selection: without the face there it would paste
    // whatever was selected last.
    if (key == PasteKey::shiftInsert && !env.primaryHoldsFace) return PasteKey::ctrlV;
    return key;
}

std::vector<std::string> pasteCommand(const PasteEnv &env) {
    std::vector<std::string> cmd;
    const PasteKey key = pasteKey(env);
    if (!env.wtype.empty() && !env.waylandDisplay.empty()) {
        cmd.push_back(env.wtype);
        for (std::string &a : wtypePasteArgs(key))
            cmd.push_back(std::move(a));
    } else if (!env.xdotool.empty() && !env.display.empty()) {
        cmd.push_back(env.xdotool);
        for (std::string &a : xdotoolPasteArgs(key))
            cmd.push_back(std::move(a));
    }
    return cmd;
}

std::string pasteUnavailable(const PasteEnv &env) {
    // Under Wayland wtype is the tool to install even where xdotool could reach Xwayland windows.
    const char *tool = !env.waylandDisplay.empty() ? "wtype" : !env.display.empty() ? "xdotool" : nullptr;
    if (!tool) return "";
    return std::string("could not paste: ") + tool + " is not installed; install it (package " + tool + ")." +
           kStillCopied;
}

PasteEnv currentPasteEnv(std::string target) {
    return {envText("WAYLAND_DISPLAY"), envText("DISPLAY"), findProgram("wtype"), findProgram("xdotool"),
            std::move(target)};
}

namespace {

// A tool's run: how it failed (no error when it succeeded) and the last line of its complaint.
struct ToolRun {
    Error err;
    std::string complaint;
};

ToolRun runTool(const std::vector<std::string> &argv) {
    // The tool's complaint is the most useful part of a failure: wtype says when the compositor
    // refuses it a virtual keyboard.
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return {sysError("pipe", errno), {}};
    UniqueFd said_r(ends[0]), said_w(ends[1]);
    Result<pid_t> child = spawnQuiet(argv, {said_w.get(), false});
    said_w.reset(); // the child holds the only writing end left
    if (child.err) return {child.err, {}};
    std::string said;
    char buf[512];
    for (;;) {
        ssize_t n = ::read(said_r.get(), buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        said.append(buf, static_cast<size_t>(n));
        if (said.size() > kToolOutput) said.erase(0, said.size() - kToolOutput);
    }
    said_r.reset();

    int status = 0;
    while (::waitpid(child.value, &status, 0) < 0) {
        if (errno != EINTR) return {sysError("wait", errno), {}};
    }
    const std::string how = exitText(status);
    if (how.empty()) return {};
    std::string line = lastLine(said);
    return {Error(line.empty() ? how : how + ": " + line), std::move(line)};
}

} // namespace

Error runQuiet(const std::vector<std::string> &argv) {
    return runTool(argv).err;
}

// runs on a paste thread
std::string paste(const std::string &x11Target, bool primaryHoldsFace) {
    std::this_thread::sleep_for(kPasteDelay);
    // Under sway the compositor says who has the focus, Wayland clients included; what the
    // panel saw through Xwayland knows only X11 windows and may be stale.
    std::string target;
    if (!envText("WAYLAND_DISPLAY").empty()) target = swayFocusedApp(envText("SWAYSOCK"));
    if (target.empty()) target = x11Target;
    PasteEnv env = currentPasteEnv(std::move(target));
    env.primaryHoldsFace = primaryHoldsFace;
    std::vector<std::string> cmd = pasteCommand(env);
    if (cmd.empty()) return pasteUnavailable(env);
    const ToolRun run = runTool(cmd);
    if (!run.err) return "";
    const std::string tool = cmd[0].substr(cmd[0].rfind('/') + 1);
    // wtype has no status of its own for a compositor without the protocol: only its words say so.
    if (run.complaint.find("virtual keyboard") != std::string::npos)
        return "could not paste: this desktop offers wtype no virtual keyboard (GNOME and KDE on Wayland do "
               "not)." +
               std::string(kStillCopied);
    return "could not paste: " + tool + ": " + run.err.text() + "." + kStillCopied;
}

void pasteOutcome(const std::string &message) {
    if (message.empty()) {
        if (!lastFailure.empty() && currentNotice() == lastFailure) clearNotice();
        lastFailure.clear();
        return;
    }
    // Told once: the same failure on every pick would only bury the log.
    if (message == lastFailure) return;
    lastFailure = message;
    showNotice(message);
}

void pasteSwitchedOff() {
    if (!lastFailure.empty() && currentNotice() == lastFailure) clearNotice();
    lastFailure.clear();
}

void rememberPick(const std::string &face) {
    if (!ctl.settings.RememberRecent) return;
    ctl.recent = recordUse(std::move(ctl.recent), face, static_cast<int64_t>(std::time(nullptr)));
    if (Error err = saveRecentFile())
        std::cerr << "zelvorn-picker: could not save recent faces: " << err.text() << '\n';
    // The panel is hidden: the next show finds the face in its place, the view as it was.
    chipStates();
    if (!zv_visible()) refilter(ctl.shown, zv_get_scroll());
}

void goPick(int index) {
    if (index < 0 || index >= ctl.shown) return;
    const std::string face(ctl.idx->Entries[static_cast<size_t>(ctl.results[static_cast<size_t>(index)])].T);
    zv_copy(face.c_str());
    zv_hide();
    startPaste(face);
    // Remembered once the paste is under way: the file's write never stands between the pick and
    // the paste.
    postToMainLoop([face] { rememberPick(face); });
}

void startPaste(const std::string &face) {
    if (!ctl.settings.PasteAfterPick) return;
    const std::string target = zv_target_class();
    // xterm pastes only the primary selection from the keyboard: it gets the face there too.
    const bool primary = pasteKeyFor(target) == PasteKey::shiftInsert;
    if (primary) zv_copy_primary(face.c_str());
    try {
        std::thread([target, primary] {
            // runs on a paste thread; the outcome goes back to the main loop
            postToMainLoop([message = paste(target, primary)] { pasteOutcome(message); });
        }).detach();
    } catch (const std::system_error &e) {
        std::cerr << "zelvorn-picker: paste: " << e.what() << '\n';
    }
}
