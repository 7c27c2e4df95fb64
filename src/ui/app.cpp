#include "ui/app.h"

#include "data/catalogue.h"
#include "data/favorites.h"
#include "settings/settings.h"
#include "theme/tray_icon.h"
#include "ui/notice.h"
#include "ui/results.h"
#include "ui/state.h"
#include "ui/user_files.h"
#include "window/bridge.h"

#include <glib-unix.h>

#include <csignal>
#include <iostream>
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

std::string applyTheme() {
    const Colour accent = setPalette();
    zv_set_css(css(derivePalette(accent)).c_str());
    Result<std::string> icon = writeTrayIcon(accent);
    if (icon.err) {
        std::cerr << "zelvorn-picker: tray icon: " << icon.err.text() << '\n';
        return "face-smile";
    }
    return icon.value;
}

void toggle() {
    if (zv_visible())
        zv_hide();
    else
        zv_show(ctl.settings.AlwaysOnTop ? 1 : 0);
}

void goCommand(int code) {
    if (code == 1)
        toggle();
    else if (code == 2)
        zv_show(ctl.settings.AlwaysOnTop ? 1 : 0);
    else if (code == 3)
        zv_quit(); // runApp then closes the socket on its way out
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

Result<IndexPtr> loadDataAtStart() {
    Result<IndexPtr> data = readData();
    if (!data.err) return data;
    // The user's file is broken: the built-in faces keep the picker usable meanwhile, and the
    // footer says why until a reload finds the file mended. The file itself is left alone.
    Result<IndexPtr> builtin = loadIndex(builtinData());
    if (builtin.err) return data;
    showNotice(std::string(kDataNotice) + data.err.text() + "; showing the built-in faces");
    return builtin;
}

int runApp(instance::Listener &listener) {
    ClosesListener closes{listener};
    // First of all: a signal that comes while the instance starts is kept for the main loop,
    // which then ends at once, through the same way out as the tray's Exit.
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        g_unix_signal_add(sig, onTerminate, nullptr);
    if (!zv_init()) {
        std::cerr << "zelvorn-picker: cannot open a display\n";
        return 1;
    }
    Result<IndexPtr> data = loadDataAtStart();
    if (data.err) {
        std::cerr << "zelvorn-picker: could not load data: " << data.err.text() << '\n';
        return 1;
    }
    installFromFiles(data.value);
    zv_build();
    zv_tray(applyTheme().c_str());
    rebuildChips();
    refilter(kFirstPage, 0);

    std::thread server;
    try {
        server = std::thread([&listener] { instance::serve(listener); });
    } catch (const std::system_error &e) {
        // The tray still opens the picker; only later starts and --toggle cannot reach it.
        std::cerr << "zelvorn-picker: socket: " << e.what() << '\n';
    }

    zv_main();

    closes.now();
    if (server.joinable()) server.join();
    return 0;
}
