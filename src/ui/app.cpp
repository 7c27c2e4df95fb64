#include "ui/app.h"

#include "data/catalogue.h"
#include "data/favorites.h"
#include "settings/settings.h"
#include "theme/tray_icon.h"
#include "ui/results.h"
#include "ui/state.h"
#include "ui/user_files.h"
#include "window/bridge.h"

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
}

int runApp(instance::Listener &listener) {
    if (!zv_init()) {
        std::cerr << "zelvorn-picker: cannot open a display\n";
        return 1;
    }
    Result<IndexPtr> data = readData();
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

    listener.close();
    if (server.joinable()) server.join();
    return 0;
}
