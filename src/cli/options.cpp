/*
 * Turns the command line into an Options value by looking each name up in one table, which also
 * yields the usage text. parseOptions goes through the arguments from left to right, stores each
 * value through the member pointer in its table row, and stops at the first mistake with status 2
 * and a message. Values are kept as text here; scanLimit and scanScreen turn such text into
 * numbers and write their results only on success.
 */
#include "cli/options.h"

#include "base/i18n.h"
#include "base/text.h"
#include "base/utf8.h"

#include <cctype>
#include <climits>

namespace {

// Each row sets exactly one of flag and text. parseOptions tests flag and otherwise writes through
// text, so a row with neither would go through a null member pointer.
struct OptionDef {
    const char *name;
    const char *help;
    bool Options::*flag;            // set for a boolean option
    std::string Options::*text;     // set for a string option
    bool Options::*given = nullptr; // set too when the option is there, whatever its value
    bool words = false;             // its value is text to show or search, never a path: valid UTF-8
};

// The order here is the order of the usage text. N_ only marks the help for translation;
// optionList translates it when it is printed.
const OptionDef kOptions[] = {
    {"version", N_("print the version and exit"), &Options::version, nullptr},
    {"selftest", N_("run the headless self-test and exit (no display needed)"), &Options::selftest, nullptr},
    {"out", N_("self-test report path (default stdout)"), nullptr, &Options::out},
    {"toggle", N_("open or close the picker in the running instance, starting one if none runs"),
     &Options::toggle, nullptr},
    {"quit", N_("tell the running instance to exit, and wait until it has"), &Options::quit, nullptr},
    {"diag", N_("print display capabilities (visual, layer-shell) and exit"), &Options::diag, nullptr},
    {"render", N_("paint the picker at 1100x700 into this PNG and exit (no display needed)"), nullptr,
     &Options::render},
    {"render-query", N_("search text for --render"), nullptr, &Options::render_query, nullptr, true},
    {"render-settings", N_("paint the settings pane at 1100x700 into this PNG and exit (no display needed)"),
     nullptr, &Options::render_settings},
    {"render-settings-hex", N_("accent field text for --render-settings (default: the saved accent)"),
     nullptr, &Options::render_settings_hex, nullptr, true},
    {"render-screen",
     N_("with --render/--render-settings: paint as a WxH layer-shell overlay, panel centred"), nullptr,
     &Options::render_screen},
    {"search",
     N_("print the faces the picker lists for this search text, one a line, and exit (no display needed)"),
     nullptr, &Options::search, &Options::searching, true},
    {"limit", N_("with --search: print at most this many faces"), nullptr, &Options::limit},
    {"add",
     N_("add this face to my-faces.json, the words after it its tags (the first its category), and "
        "reload the running instance"),
     nullptr, &Options::add},
    {"export-catalogue",
     N_("write the faces in use into this file, as a catalogue (a start for zelvorn.json)"), nullptr,
     &Options::export_catalogue},
};

const OptionDef *findOption(std::string_view name) {
    for (const OptionDef &d : kOptions)
        if (name == d.name) return &d;
    return nullptr;
}

// Accepts just these spellings, so "yes" or "tRUE" fails, and out keeps its value then.
bool parseBool(std::string_view v, bool &out) {
    static const char *const yes[] = {"1", "t", "T", "TRUE", "true", "True"};
    static const char *const no[] = {"0", "f", "F", "FALSE", "false", "False"};
    for (const char *s : yes)
        if (v == s) return out = true, true;
    for (const char *s : no)
        if (v == s) return out = false, true;
    return false;
}

bool validUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const utf8::Decoded d = utf8::decode(text.data() + i, text.size() - i);
        if (d.rune == utf8::kInvalid) return false;
        i += d.len;
    }
    return true;
}

// The complaint comes first and the full option list after it. Options read before the mistake
// stay in the result, so a caller has to look at status before using them.
ParsedArgs reject(ParsedArgs out, const std::string &complaint) {
    out.status = 2;
    out.message = complaint + "\n" + optionList();
    return out;
}

// One number of "%dx%d": blanks, an optional sign, at least one digit; false on overflow.
bool scanInt(std::string_view text, size_t &pos, int &value) {
    while (pos < text.size() && std::isspace(static_cast<unsigned char>(text[pos])))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) negative = text[pos++] == '-';
    size_t start = pos;
    long long v = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
        v = v * 10 + (text[pos++] - '0');
        // One more than INT_MAX is let through because the sign is applied later: "-2147483648" is
        // a valid int, while "2147483648" is refused by the range test below. Stopping here also
        // keeps v far from overflowing on a long run of digits.
        if (v > static_cast<long long>(INT_MAX) + 1) return false;
    }
    // A sign or blanks alone are not a number.
    if (pos == start) return false;
    if (negative) v = -v;
    if (v > INT_MAX || v < INT_MIN) return false;
    value = static_cast<int>(v);
    return true;
}

} // namespace

std::string optionList() {
    std::string out = tr("Usage of zelvorn-picker:\n");
    for (const OptionDef &d : kOptions) {
        out += "  -";
        out += d.name;
        // Only options that take a value get the word; a boolean is listed by its bare name.
        if (d.text) out += " string";
        out += "\n    \t";
        out += tr(d.help);
        out += '\n';
    }
    return out;
}

ParsedArgs parseOptions(const std::vector<std::string> &args) {
    ParsedArgs out;
    size_t i = 0;
    while (i < args.size()) {
        const std::string &arg = args[i];
        // No option takes arguments of its own beyond its value, so anything else is a mistake
        // ("zelvorn-picker toggle" for --toggle) that would otherwise start the instance
        // without a word. "--" ends the options and may end the command line.
        if (arg == "--" && i + 1 == args.size()) break;
        // A lone "-" is refused here too, being too short to hold a name.
        if (arg.size() < 2 || arg[0] != '-' || arg == "--") {
            // A "--" that reaches this point is not the last argument, so args[i + 1] exists; the
            // complaint names what follows it.
            const std::string &stray = arg == "--" ? args[i + 1] : arg;
            return reject(
                std::move(out),
                printed(tr("unexpected argument %s: every argument is an option or an option's value"),
                        quoteGo(stray).c_str()));
        }
        // One dash and two mean the same: "-quit" and "--quit" both look up "quit".
        const size_t dashes = arg[1] == '-' ? 2 : 1;
        std::string_view name = std::string_view(arg).substr(dashes);
        if (name.empty() || name[0] == '-' || name[0] == '=')
            return reject(std::move(out), tr("bad flag syntax: ") + arg);
        ++i;
        std::string_view value;
        bool hasValue = false;
        // Splits at the first '=' only, so "--out=a=b" gives out the value "a=b". "--out=" has a
        // value, the empty one, and does not take the next argument.
        if (size_t eq = name.find('='); eq != std::string_view::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasValue = true;
        }
        const OptionDef *def = findOption(name);
        if (!def) {
            // Asked only after the table, since help is not a row of its own. It ends the parsing
            // with status 0, whatever arguments follow.
            if (name == "help" || name == "h") {
                out.status = 0;
                out.message = optionList();
                return out;
            }
            return reject(std::move(out), tr("flag provided but not defined: -") + std::string(name));
        }
        if (def->flag) {
            // A bare boolean is true and never takes the next argument: "--toggle=false" turns it
            // off, while in "--toggle false" the second word is refused as a stray argument.
            bool b = true;
            if (hasValue && !parseBool(value, b))
                return reject(std::move(out), printed(tr("invalid boolean value %s for -%s"),
                                                      quoteGo(value).c_str(), std::string(name).c_str()));
            out.opts.*(def->flag) = b;
            continue;
        }
        if (!hasValue) {
            if (i >= args.size())
                return reject(std::move(out), tr("flag needs an argument: -") + std::string(name));
            // Taken whatever it looks like, so "--search -x" searches for "-x".
            value = args[i++];
        }
        // Only rows marked words are checked; a path may hold other bytes and is stored as given.
        // quoteGo escapes the invalid bytes for the message.
        if (def->words && !validUtf8(value))
            return reject(std::move(out), printed(tr("invalid UTF-8 in the value of -%s: %s"),
                                                  std::string(name).c_str(), quoteGo(value).c_str()));
        out.opts.*(def->text) = std::string(value);
        // Lets a search for empty text be told from no --search at all.
        if (def->given) out.opts.*(def->given) = true;
        if (def->text == &Options::add) {
            // Everything after --add FACE is its tags, whatever it looks like.
            out.opts.add_given = true;
            // i is already past the face, in both the "--add FACE" and the "--add=FACE" form, so
            // the tags start here. With nothing after the face the list is empty.
            out.opts.add_tags.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
            break;
        }
    }
    return out;
}

// Digits only, with no sign or blanks, and at least 1: "007" gives 7, while "0", "+5" and "" fail.
bool scanLimit(std::string_view text, int &limit) {
    long long v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
        // Tested after each digit, so v never grows large enough to overflow.
        if (v > INT_MAX) return false;
    }
    if (text.empty() || v == 0) return false;
    limit = static_cast<int>(v);
    return true;
}

// Reads "1100x700" as 1100, then the 'x', then 700. Both numbers go into locals first, so a bad
// height leaves width untouched as well. The range is not checked: "-5x0" yields -5 and 0.
bool scanScreen(std::string_view text, int &width, int &height) {
    size_t pos = 0;
    int w = 0, h = 0;
    if (!scanInt(text, pos, w)) return false;
    if (pos >= text.size() || text[pos] != 'x') return false;
    ++pos;
    if (!scanInt(text, pos, h)) return false;
    width = w;
    height = h;
    return true;
}
