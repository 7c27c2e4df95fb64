#include "ui/pick.h"

#include "base/fd.h"
#include "base/i18n.h"
#include "base/main_loop.h"
#include "base/runtime_dir.h"
#include "base/spawn.h"
#include "paste/focused_window.h"
#include "paste/kwin_window.h"
#include "paste/remote.h"
#include "paste/route.h"
#include "ui/notice.h"
#include "ui/results.h"
#include "ui/state.h"
#include "ui/user_files.h"
#include "window/bridge.h"

#include <glib.h>

#include <atomic>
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
    // A window the desktop does not name (GNOME and KDE on Wayland) may be a terminal or not:
    // Shift+Insert pastes in both, the clipboard in toolkits' fields and the primary selection
    // in terminals, once both hold the face.
    if (env.target.empty() && !env.waylandDisplay.empty())
        return env.primaryHoldsFace ? PasteKey::shiftInsert : PasteKey::ctrlV;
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
    return printed(tr("could not paste: %s is not installed; install it (package %s)."), tool, tool) +
           tr(kStillCopied);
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

namespace {

// Once declined, the portal is not asked again while this instance lives.
std::atomic<bool> portalDeclined{false};

// Where the portal keeps its restore token; "" keeps none.
std::string tokenDir() {
    Result<std::string> dir = stateDir();
    return dir.err ? "" : dir.value;
}

// The tools' route: the command line, run and its failure worded.
// runs on a paste thread
std::string pasteWithTool(const PasteEnv &env) {
    std::vector<std::string> cmd = pasteCommand(env);
    if (cmd.empty()) return pasteUnavailable(env);
    const ToolRun run = runTool(cmd);
    if (!run.err) return "";
    const std::string tool = cmd[0].substr(cmd[0].rfind('/') + 1);
    // wtype has no status of its own for a compositor without the protocol: only its words say so.
    if (run.complaint.find("virtual keyboard") != std::string::npos)
        return tr("could not paste: this desktop offers wtype no virtual keyboard.") +
               std::string(tr(kStillCopied));
    return printed(tr("could not paste: %s: %s."), tool.c_str(), run.err.text().c_str()) + tr(kStillCopied);
}

// What the session offers, measured now; virtualKeyboard was read on the main thread.
// runs on a paste thread
SessionOffers measureOffers(const PasteEnv &env, bool virtualKeyboard) {
    SessionOffers o;
    o.wayland = !env.waylandDisplay.empty();
    o.x11 = !env.display.empty();
    o.virtualKeyboard = virtualKeyboard;
    o.wtype = !env.wtype.empty();
    o.xdotool = !env.xdotool.empty();
    o.declined = portalDeclined;
    // The bus only where a key must go through it.
    if (o.wayland && !(o.virtualKeyboard && o.wtype) && !o.declined) {
        o.portal = portalOffered();
        if (!o.portal) o.mutter = mutterOffered();
    }
    return o;
}

} // namespace

// runs on a paste thread
std::string paste(const PasteRequest &req) {
    std::this_thread::sleep_for(kPasteDelay);
    // Under sway, Hyprland and KWin the compositor says who has the focus, Wayland clients included; what the
    // panel saw through Xwayland knows only X11 windows and may be stale.
    std::string target;
    if (!envText("WAYLAND_DISPLAY").empty()) target = swayFocusedApp(envText("SWAYSOCK"));
    if (target.empty() && !envText("HYPRLAND_INSTANCE_SIGNATURE").empty())
        target = hyprlandFocusedApp(
            hyprlandSocket(envText("XDG_RUNTIME_DIR"), envText("HYPRLAND_INSTANCE_SIGNATURE")));
    if (target.empty() && !envText("WAYLAND_DISPLAY").empty()) target = kwinFocusedApp();
    if (target.empty()) target = req.x11Target;
    PasteEnv env = currentPasteEnv(std::move(target));
    env.primaryHoldsFace = req.primaryHoldsFace;
    const std::string desktop = envText("XDG_CURRENT_DESKTOP");
    Result<PasteRoute> route = choosePasteRoute(measureOffers(env, req.virtualKeyboard));
    if (route.err) return pasteAdvice(route.err, desktop);
    Error err;
    switch (route.value) {
    case PasteRoute::portal:
        err = portalSendChord(pasteKey(env), tokenDir(),
                              [] { postToMainLoop([] { pasteOutcome(consentNotice()); }); });
        if (err.is(ErrorKind::pasteDeclined)) portalDeclined = true;
        break;
    case PasteRoute::mutter:
        err = mutterSendChord(pasteKey(env));
        break;
    case PasteRoute::wtype:
        env.display.clear(); // never the X11 tool for a Wayland session
        return pasteWithTool(env);
    case PasteRoute::x11Tool:
        env.waylandDisplay.clear();
        return pasteWithTool(env);
    case PasteRoute::none:
        break;
    }
    return err ? pasteAdvice(err, desktop) : "";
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

namespace {

// Whether the Wayland compositor keeps a primary selection (zv_wayland_offers is 0 on X11).
// Without the protocol (weston) GTK 3 would carry the primary selection on the clipboard's
// device and take the clipboard back.
bool waylandPrimaryOffered() {
    return zv_wayland_offers("zwp_primary_selection_device_manager_v1") ||
           zv_wayland_offers("gtk_primary_selection_device_manager");
}

// What the paste thread needs to know, asked while the panel is still shown: under Wayland
// only a focused window may set a selection, so the face goes to the primary selection now.
PasteRequest pasteRequest(const std::string &face) {
    PasteRequest req;
    req.x11Target = zv_target_class();
    // xterm pastes only the primary selection from the keyboard, and so do terminals given
    // Shift+Insert where a Wayland desktop does not name the focused window: the face goes
    // there too.
    req.primaryHoldsFace = (req.x11Target.empty() && waylandPrimaryOffered()) ||
                           pasteKeyFor(req.x11Target) == PasteKey::shiftInsert;
    if (req.primaryHoldsFace) zv_copy_primary(face.c_str());
    req.virtualKeyboard = zv_wayland_offers("zwp_virtual_keyboard_manager_v1") != 0;
    return req;
}

} // namespace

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
    // Asked before the panel hides: under Wayland only a focused window may set a selection.
    PasteRequest req;
    if (ctl.settings.PasteAfterPick) req = pasteRequest(face);
    zv_hide();
    startPaste(req);
    // Remembered once the paste is under way: the file's write never stands between the pick and
    // the paste.
    postToMainLoop([face] { rememberPick(face); });
}

void startPaste(const PasteRequest &req) {
    if (!ctl.settings.PasteAfterPick) return;
    try {
        std::thread([req] {
            // runs on a paste thread; the outcome goes back to the main loop
            postToMainLoop([message = paste(req)] { pasteOutcome(message); });
        }).detach();
    } catch (const std::system_error &e) {
        std::cerr << "zelvorn-picker: paste: " << e.what() << '\n';
    }
}
