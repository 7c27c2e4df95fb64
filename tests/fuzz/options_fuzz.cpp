// The option parser: any argument list is accepted, answered with help, or rejected with a
// complaint and the option list; an accepted one written out again in the long "--name=value"
// form parses to the same options. The screen-size scan is checked the same way.
// Input: the arguments separated by NUL bytes.
#include "cli/options.h"
#include "oracle.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

// Splits the input into arguments, parses them once and judges the answer by its status. Status 0
// or 2 must bring a message that ends in optionList, while -1 sends the options through longForm,
// a second parse and same. A new field of Options belongs in both helpers: left out of same it is
// not compared, and left out of longForm it does not reach the second parse. The screen scan runs
// whatever the status was.
const char *const fuzz::kOracle = "options";

namespace {

using fuzz::require;

bool same(const Options &a, const Options &b) {
    return a.version == b.version && a.selftest == b.selftest && a.out == b.out && a.toggle == b.toggle &&
           a.diag == b.diag && a.render == b.render && a.render_query == b.render_query &&
           a.render_settings == b.render_settings && a.render_settings_hex == b.render_settings_hex &&
           a.render_screen == b.render_screen;
}

// Writes each option even when it is false or empty, so the parser must also take "--toggle=false"
// and "--out=". Values go in unescaped: an out of "a=b" becomes "--out=a=b", which only reads back
// if the name ends at the first "=".
std::vector<std::string> longForm(const Options &o) {
    std::vector<std::string> args;
    auto flag = [&](const char *name, bool on) {
        args.push_back(std::string("--") + name + (on ? "=true" : "=false"));
    };
    auto text = [&](const char *name, const std::string &value) {
        args.push_back(std::string("--") + name + "=" + value);
    };
    flag("version", o.version);
    flag("selftest", o.selftest);
    text("out", o.out);
    flag("toggle", o.toggle);
    flag("diag", o.diag);
    text("render", o.render);
    text("render-query", o.render_query);
    text("render-settings", o.render_settings);
    text("render-settings-hex", o.render_settings_hex);
    text("render-screen", o.render_screen);
    return args;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    std::string_view bytes = fuzz::text(data, size);
    std::vector<std::string> args;
    // The bound is inclusive so that a trailing NUL gives an empty last argument: "a", NUL makes
    // "a" and "". The step past the end then stops the loop.
    for (size_t start = 0; start <= bytes.size();) {
        size_t nul = bytes.find('\0', start);
        if (nul == std::string_view::npos) nul = bytes.size();
        args.emplace_back(bytes.substr(start, nul - start));
        start = nul + 1;
    }
    // For empty input the loop has added one empty argument; clearing it tests a call with no
    // arguments.
    if (size == 0) args.clear();

    ParsedArgs p = parseOptions(args);
    require(p.status == -1 || p.status == 0 || p.status == 2, "an unknown status");
    const std::string list = optionList();
    if (p.status >= 0) {
        // The length is compared first, because the subtraction below would wrap around on a
        // message shorter than the list.
        require(p.message.size() >= list.size() &&
                    p.message.compare(p.message.size() - list.size(), list.size(), list) == 0,
                "help or a complaint without the option list");
        if (p.status == 2) require(p.message.size() > list.size(), "a rejection without a complaint");
    } else {
        ParsedArgs again = parseOptions(longForm(p.opts));
        require(again.status == -1, "the long form of accepted options was rejected");
        require(same(again.opts, p.opts), "the long form parses to other options");
    }

    int w = 0, h = 0;
    if (!args.empty() && scanScreen(args.back(), w, h)) {
        int w2 = 0, h2 = 0;
        require(scanScreen(std::to_string(w) + "x" + std::to_string(h), w2, h2),
                "a scanned size does not rescan");
        require(w2 == w && h2 == h, "a scanned size rescans differently");
    }
    return 0;
}
