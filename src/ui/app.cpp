#include "ui/app.h"

#include "base/files.h"
#include "base/i18n.h"
#include "base/runtime_dir.h"
#include "data/catalogue.h"
#include "data/favorites.h"
#include "data/language.h"
#include "data/own_faces.h"
#include "instance/activation.h"
#include "instance/log.h"
#include "instance/start.h"
#include "settings/settings.h"
#include "theme/tray_icon.h"
#include "ui/callbacks.h"
#include "ui/menu.h"
#include "ui/notice.h"
#include "ui/results.h"
#include "ui/state.h"
#include "ui/user_files.h"
#include "window/bridge.h"

#include <glib-unix.h>

#include <csignal>
#include <future>
#include <iostream>
#include <malloc.h>
#include <sys/resource.h>
#include <system_error>
#include <thread>

Colour setPalette() {
    // settings.Accent is always a valid colour: loading falls back to the default and saving
    // stores only parsed colours.
    const Colour accent = parseHex(ctl.settings.Accent).value;
    const Palette p = derivePalette(accent);
    zv_set_palette(p.accent, p.accent_dim, p.bg, p.text, p.secondary);
    return accent;
}

namespace {

Colour applyColours() {
    const Colour accent = setPalette();
    zv_set_css(css(derivePalette(accent)).c_str());
    return accent;
}

std::string trayIcon(Colour accent) {
    Result<std::string> icon = writeTrayIcon(accent);
    if (icon.err) {
        std::cerr << "zelvorn-picker: tray icon: " << icon.err.text() << '\n';
        return "face-smile";
    }
    return icon.value;
}

// The tray waits until the picker a --toggle asked for is on the screen: neither the icon
// file nor the indicator's bus calls are needed for that first frame.
void startTray() {
    zv_tray(trayIcon(parseHex(ctl.settings.Accent).value).c_str());
    // The start's passing work is over: the loading thread's arena, a catalogue file's JSON,
    // the first paint's scratch. glibc keeps what was freed for reuse by the same thread;
    // handing it back keeps the idle instance small.
    malloc_trim(0);
}

} // namespace

std::string applyTheme() {
    return trayIcon(applyColours());
}

void toggle() {
    if (zv_visible())
        zv_hide();
    else
        zv_show(ctl.settings.AlwaysOnTop ? 1 : 0);
}

void goCommand(int code) {
    // Taken whatever the word: a token left behind would be spent by a later, unrelated show.
    zv_set_activation_token(instance::takeActivationToken().c_str());
    switch (code) {
    case zv_command_toggle:
        toggle();
        break;
    case zv_command_show:
        zv_show(ctl.settings.AlwaysOnTop ? 1 : 0);
        break;
    case zv_command_quit:
        zv_quit(); // runApp then closes the socket on its way out
        break;
    case zv_command_reload:
        reloadData();
        break;
    default:
        break;
    }
}

namespace {

// Closes the listener on every way out of runApp, so that no socket file outlives the instance
// that bound it. Closing twice would unlink a socket a newer instance may have bound since.
struct ClosesListener {
    instance::Listener &listener;
    bool closed = false;
    void now() {
        if (!closed) listener.close();
        closed = true;
    }
    ~ClosesListener() { now(); }
};

// A terminating signal ends the instance the way the tray's Exit does.
gboolean onTerminate(gpointer) {
    zv_quit();
    return G_SOURCE_CONTINUE;
}

} // namespace

// runs on the loading thread
StartData loadDataAtStart(const Result<std::string> &dir) {
    std::string ownFaces;
    Result<IndexPtr> data = readDataIn(dir, &ownFaces);
    if (!data.err) return {data, ownFaces.empty() ? "" : tr(kOwnFacesNotice) + ownFaces};
    // The user's file is broken: the built-in faces keep the picker usable meanwhile, and the
    // footer says why until a reload finds the file mended. The file itself is left alone.
    Result<IndexPtr> builtin = builtinIndex();
    if (builtin.err) return {data, ""};
    Result<IndexPtr> withOwn = withOwnFaces(builtin.value, joinPath(dir.value, kOwnFacesFile));
    if (!withOwn.err) builtin = withOwn;
    return {builtin, tr(kDataNotice) + data.err.text() + tr("; showing the built-in faces")};
}

namespace {

// The limits a long-running instance must not trip over: every connection of a flood takes a
// descriptor (the soft limit is often 1,024 of a hard 500,000), and a save beyond RLIMIT_FSIZE
// would end the instance by SIGXFSZ without a word instead of failing as a write that is told.
void raiseLimits() {
    rlimit files{};
    if (::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur < files.rlim_max) {
        files.rlim_cur = files.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &files);
    }
    std::signal(SIGXFSZ, SIG_IGN);
}

// What the user should know from the start, though nothing failed outright: variables ignored
// and runtime directories stepped around. Told in the log (through standard error) and the footer.
std::vector<std::string> startNotes() {
    std::vector<std::string> notes = ignoredEnvironment();
    RuntimeDir runtime = findRuntimeDir();
    for (const std::string &skipped : runtime.skipped)
        notes.push_back(printed(tr("runtime directory %s; using %s instead"), skipped.c_str(),
                                runtime.path.empty() ? tr("none") : runtime.path.c_str()));
    return notes;
}

} // namespace

int runApp() {
    // Before any thread (GLib's signal watch starts one) can read the environment it changes.
    instance::adoptStartLock(); // held until the socket listens
    // Then: a signal that comes while the instance starts is kept for the main loop,
    // which then ends at once, through the same way out as the tray's Exit.
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        g_unix_signal_add(sig, onTerminate, nullptr);
    raiseLimits();
    capLogInSession();
    if (Error err = instance::checkBindable()) {
        std::cerr << "zelvorn-picker: socket: " << err.text() << '\n';
        return 1;
    }
    // The settings' language before anything is said, the notices of the catalogue's loading
    // included; the settings are read again, with their notices, once the catalogue is there.
    useLanguage(loadSettings(settingsPath()).Language);
    const std::vector<std::string> notes = startNotes();
    // The catalogue loads on a thread of its own while the toolkit starts: the two are the
    // longest parts of a start and need nothing of each other.
    std::future<StartData> loading;
    try {
        loading = std::async(std::launch::async, loadDataAtStart, configDir());
    } catch (const std::system_error &) {
        loading = std::async(std::launch::deferred, loadDataAtStart, configDir());
    }
    if (!zv_init(controllerCallbacks())) {
        std::cerr << "zelvorn-picker: cannot open a display\n";
        return 1;
    }
    Result<instance::Listener> listening = instance::listen();
    if (listening.err) {
        // Another start won the race: whatever started this one talks to it.
        if (listening.err.is(instance::kAlreadyRunning)) return 0;
        std::cerr << "zelvorn-picker: socket: " << listening.err.text() << '\n';
        return 1;
    }
    instance::Listener &listener = listening.value;
    ClosesListener closes{listener};
    StartData start = loading.get();
    if (!start.notice.empty()) showNotice(start.notice);
    for (const std::string &note : notes)
        addNotice(note);
    Result<IndexPtr> &data = start.data;
    if (data.err) {
        std::cerr << "zelvorn-picker: could not load data: " << data.err.text() << '\n';
        return 1;
    }
    // Serving from here on: a --toggle that started this instance is waiting in the socket,
    // and its command must be queued before the main loop first runs (commands are carried
    // out only there, once everything is built), ahead of the work that can wait.
    std::thread server;
    try {
        server = std::thread([&listener] { instance::serve(listener, zv_post); });
    } catch (const std::system_error &e) {
        // The tray still opens the picker; only later starts and --toggle cannot reach it.
        std::cerr << "zelvorn-picker: socket: " << e.what() << '\n';
    }

    installFromFiles(data.value);
    zv_build();
    applyColours();
    zv_when_settled(startTray);
    rebuildChips();
    refilter(kFirstPage, 0);

    zv_main();

    closes.now();
    if (server.joinable()) server.join();
    return 0;
}
