// The launcher: parse, check the screen size, perform exactly one action. What needs the
// toolkit or the catalogue runs in the engine, loaded only then; the hotkey's --toggle to a
// running instance, --version and a rejected command line never load it.
// Everything, the toolkit included, runs on this initial thread; only the socket server
// and the paste helper run elsewhere, and they never touch the toolkit.
#include "base/i18n.h"
#include "base/panel_size.h"
#include "base/runtime_dir.h"
#include "cli/options.h"
#include "data/language.h"
#include "instance/client.h"
#include "instance/start.h"
#include "launcher/engine_loader.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char *kBanner = "Zelvorn Picker (Linux) " ZV_VERSION;

// The engine, or the one line that says why it cannot be had.
bool engine(Engine &e) {
    Result<Engine> loaded = loadEngine();
    if (loaded.err) {
        std::cerr << "zelvorn-picker: " << loaded.err.text() << '\n';
        return false;
    }
    e = loaded.value;
    return true;
}

// --add: the engine writes the file; then a running instance is told to read it again. No
// instance running is no failure: the next start reads the file anyway.
int addFace(const Options &o) {
    Engine e;
    if (!engine(e)) return 1;
    std::vector<const char *> tags;
    for (const std::string &t : o.add_tags)
        tags.push_back(t.c_str());
    if (int status = e.add(o.add.c_str(), tags.data(), static_cast<int>(tags.size()))) return status;
    (void)instance::sendCmd(zv_command_reload);
    return 0;
}

} // namespace

int main(int argc, char **argv) {
    // Its messages in the language the engine will speak, as far as the environment tells it.
    useLanguage("");
    const std::vector<std::string> args(argv + (argc > 0 ? 1 : 0), argv + argc);
    ParsedArgs parsed = parseOptions(args);
    if (parsed.status >= 0) {
        (parsed.status == 0 ? std::cout : std::cerr) << parsed.message;
        return parsed.status;
    }
    const Options &o = parsed.opts;

    // Checked before every action, so a bad size fails even beside --version.
    int width = kPanelWidth, height = kPanelHeight;
    const bool layer = !o.render_screen.empty();
    if (layer && (!scanScreen(o.render_screen, width, height) || width <= 0 || height <= 0)) {
        std::cerr << "zelvorn-picker: " << tr("--render-screen wants WxH, e.g. 1920x1080") << '\n';
        return 2;
    }

    int limit = 0;
    if (!o.limit.empty() && (!o.searching || !scanLimit(o.limit, limit))) {
        std::cerr << "zelvorn-picker: "
                  << (o.searching ? tr("--limit wants a whole number above 0")
                                  : tr("--limit goes with --search"))
                  << '\n';
        return 2;
    }

    if (o.version) {
        std::cout << kBanner << '\n';
        return 0;
    }
    Engine e;
    if (o.selftest) return engine(e) ? e.selftest(o.out.c_str()) : 1;
    if (o.diag) return engine(e) ? e.diag() : 1;
    if (o.searching) return engine(e) ? e.search(o.search.c_str(), limit) : 2;
    if (!o.render.empty())
        return engine(e) ? e.render(o.render.c_str(), o.render_query.c_str(), 0, "", layer, width, height)
                         : 1;
    if (!o.render_settings.empty())
        return engine(e) ? e.render(o.render_settings.c_str(), "", 1, o.render_settings_hex.c_str(), layer,
                                    width, height)
                         : 1;
    // The instance tells these in its footer and log; a client says them where it was run.
    if (o.toggle || o.quit)
        for (const std::string &note : ignoredEnvironment())
            std::cerr << "zelvorn-picker: " << note << '\n';
    if (o.add_given) return addFace(o);
    if (!o.export_catalogue.empty()) return engine(e) ? e.exportCatalogue(o.export_catalogue.c_str()) : 1;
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

    if (!instance::startedByToggle()) {
        // A second start only asks the running instance to show itself: no engine for that.
        // One that finds another start under way waits for it and then leaves it alone, as if
        // it had won the race itself: a new instance shows nothing until it is asked.
        Error probe = instance::takeStartLock();
        if (probe.is(instance::kAlreadyRunning)) return 0;
        if (probe) {
            std::cerr << "zelvorn-picker: socket: " << probe.text() << '\n';
            return 1;
        }
    }
    instance::handOverStartLock();
    return engine(e) ? e.instance() : 1;
}
