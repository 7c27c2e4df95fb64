// The process entry: parse, check the screen size, perform exactly one action.
// Everything, the toolkit included, runs on this initial thread; only the socket server
// and the paste helper run elsewhere, and they never touch the toolkit.
#include "cli/options.h"
#include "selftest/selftest.h"
#include "ui/app.h"
#include "ui/instance.h"
#include "ui/render.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char *kBanner = "Zelvorn Picker (Linux) " ZV_VERSION;

int renderOutcome(const Error &err) {
    if (!err) return 0;
    std::cerr << "zelvorn-picker: " << err.text() << '\n';
    return 1;
}

} // namespace

int main(int argc, char **argv) {
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    ParsedArgs parsed = parseOptions(args);
    if (parsed.status >= 0) {
        (parsed.status == 0 ? std::cout : std::cerr) << parsed.message;
        return parsed.status;
    }
    const Options &o = parsed.opts;

    // Checked before every action, so a bad size fails even beside --version.
    int width = 1100, height = 700;
    const bool layer = !o.render_screen.empty();
    if (layer && (!scanScreen(o.render_screen, width, height) || width <= 0 || height <= 0)) {
        std::cerr << "zelvorn-picker: --render-screen wants WxH, e.g. 1920x1080\n";
        return 2;
    }

    if (o.version) {
        std::cout << kBanner << '\n';
        return 0;
    }
    if (o.selftest) {
        if (Error err = runSelftest(o.out)) {
            std::cerr << "selftest failed: " << err.text() << '\n';
            return 1;
        }
        return 0;
    }
    if (o.diag) return diag();
    if (!o.render.empty())
        return renderOutcome(runRender(o.render, o.render_query, false, "", layer, width, height));
    if (!o.render_settings.empty())
        return renderOutcome(
            runRender(o.render_settings, "", true, o.render_settings_hex, layer, width, height));
    if (o.toggle) {
        if (Error err = instance::toggleOrStart(instance::startDetached)) {
            std::cerr << "zelvorn-picker --toggle: " << err.text() << '\n';
            return 1;
        }
        return 0;
    }
    if (o.quit) {
        if (Error err = instance::quitInstance()) {
            std::cerr << "zelvorn-picker --quit: " << err.text() << '\n';
            return 1;
        }
        return 0;
    }

    Result<instance::Listener> listener = instance::listen();
    if (listener.err) {
        if (listener.err.text() == instance::kAlreadyRunning) return 0; // it was told to show itself
        std::cerr << "zelvorn-picker: socket: " << listener.err.text() << '\n';
        return 1;
    }
    return runApp(listener.value);
}
