/*
 * Feeds argument vectors, without a program name, to parseOptions and checks the status that comes
 * back: -1 means carry on with opts, 0 means help was asked for, and 2 means a complaint followed
 * by the option list. One test pins the exact text of that list, so the others can compare with
 * optionList() instead of a copy. The limit stays text in Options; scanLimit and scanScreen, which
 * turn text into numbers, are tested on their own, including what they refuse.
 */
#include "cli/options.h"

#include <gtest/gtest.h>

namespace {

TEST(ParseOptions, AcceptsBothDashStylesAndValueForms) {
    struct Case {
        std::vector<std::string> args;
        Options want;
    };
    // Builds the expected result from a default Options, so a row names only the fields that
    // differ. The checks below compare the other fields too, which catches an argument that sets
    // more than it should.
    auto with = [](auto set) {
        Options o;
        set(o);
        return o;
    };
    // One dash or two mean the same, and a value follows either "=" or as the next argument. Only
    // the first "=" splits: "-out=a=b" gives out the value "a=b". When an option is repeated, the
    // last value wins.
    const Case cases[] = {
        {{}, Options{}},
        {{"--version"}, with([](Options &o) { o.version = true; })},
        {{"-version"}, with([](Options &o) { o.version = true; })},
        {{"-selftest", "--out", "r.json"}, with([](Options &o) { o.selftest = true, o.out = "r.json"; })},
        {{"--out=r.json"}, with([](Options &o) { o.out = "r.json"; })},
        {{"-out=a=b"}, with([](Options &o) { o.out = "a=b"; })},
        {{"--out="}, Options{}},
        {{"--out", "-version"},
         with([](Options &o) { o.out = "-version"; })}, // the next argument, whatever it is
        {{"--render", "a.png", "--render-query", "creepy smile", "--render-screen=1920x1080"},
         with([](Options &o) {
             o.render = "a.png", o.render_query = "creepy smile", o.render_screen = "1920x1080";
         })},
        {{"-render-settings", "s.png", "-render-settings-hex", "#3fa9f5"},
         with([](Options &o) { o.render_settings = "s.png", o.render_settings_hex = "#3fa9f5"; })},
        {{"--out", "a", "--out", "b"}, with([](Options &o) { o.out = "b"; })},
        {{"--toggle", "--diag"}, with([](Options &o) { o.toggle = o.diag = true; })},
        {{"-quit"}, with([](Options &o) { o.quit = true; })},
        {{"--diag", "--"}, with([](Options &o) { o.diag = true; })}, // "--" may end the line
        {{"--render-query", "toggle", "--render", "-"},
         with([](Options &o) { o.render_query = "toggle", o.render = "-"; })}, // values, not strays
        {{"--render", "\xff.png"}, with([](Options &o) { o.render = "\xff.png"; })},
        {{"--export-catalogue", "all.json"}, with([](Options &o) { o.export_catalogue = "all.json"; })},
        // Everything after --add FACE is a tag, options and "--" included.
        {{"--add", "(._.)", "meh", "--toggle", "--"}, with([](Options &o) {
             // The --toggle here lands in add_tags and o.toggle stays false, because nothing after
             // the face is read as an option. Options before --add still count, as the next row
             // shows with --diag.
             o.add_given = true, o.add = "(._.)", o.add_tags = {"meh", "--toggle", "--"};
         })},
        {{"--diag", "-add=-_-"}, with([](Options &o) { o.diag = o.add_given = true, o.add = "-_-"; })},
        {{"--add", ""}, with([](Options &o) { o.add_given = true; })}, // given, empty: refused later
    };
    for (const Case &c : cases) {
        ParsedArgs p = parseOptions(c.args);
        // The first row has no arguments, so args[0] may not be read without this check.
        std::string label = c.args.empty() ? "(none)" : c.args[0] + " ...";
        EXPECT_EQ(p.status, -1) << label << ": " << p.message;
        EXPECT_EQ(p.message, "") << label;
        EXPECT_EQ(p.opts.version, c.want.version) << label;
        EXPECT_EQ(p.opts.selftest, c.want.selftest) << label;
        EXPECT_EQ(p.opts.toggle, c.want.toggle) << label;
        EXPECT_EQ(p.opts.quit, c.want.quit) << label;
        EXPECT_EQ(p.opts.diag, c.want.diag) << label;
        EXPECT_EQ(p.opts.out, c.want.out) << label;
        EXPECT_EQ(p.opts.render, c.want.render) << label;
        EXPECT_EQ(p.opts.render_query, c.want.render_query) << label;
        EXPECT_EQ(p.opts.render_settings, c.want.render_settings) << label;
        EXPECT_EQ(p.opts.render_settings_hex, c.want.render_settings_hex) << label;
        EXPECT_EQ(p.opts.render_screen, c.want.render_screen) << label;
        // add_given is compared apart from add because an empty face leaves add equal to its
        // default; only the flag tells "--add" with "" from no --add at all.
        EXPECT_EQ(p.opts.add_given, c.want.add_given) << label;
        EXPECT_EQ(p.opts.add, c.want.add) << label;
        EXPECT_EQ(p.opts.add_tags, c.want.add_tags) << label;
        EXPECT_EQ(p.opts.export_catalogue, c.want.export_catalogue) << label;
    }
}

TEST(ParseOptions, BooleanValues) {
    struct Case {
        std::string arg;
        bool want;
    };
    // Accepts 1, t, T, 0, f, F and the full words in lower case, upper case or capitalised. Other
    // words, such as "yes", are complaints in the next test.
    const Case cases[] = {
        {"--toggle=true", true},  {"--toggle=TRUE", true}, {"--toggle=True", true},  {"--toggle=1", true},
        {"--toggle=t", true},     {"--toggle=T", true},    {"-toggle=false", false}, {"-toggle=FALSE", false},
        {"-toggle=False", false}, {"-toggle=0", false},    {"-toggle=f", false},     {"-toggle=F", false},
    };
    for (const Case &c : cases) {
        // The bare --toggle first sets the option to true, so a false row passes only if the later
        // value really overrides it. On its own, "-toggle=false" would match the default even if
        // it were ignored.
        ParsedArgs p = parseOptions({"--toggle", c.arg});
        EXPECT_EQ(p.status, -1) << c.arg;
        EXPECT_EQ(p.opts.toggle, c.want) << c.arg;
    }
}

TEST(ParseOptions, RejectsWithOneComplaintAndTheList) {
    struct Case {
        std::vector<std::string> args;
        std::string complaint;
    };
    // Complaints about a known or unknown option name it with one dash, however it was typed:
    // "--nope" is reported as "-nope". Bad syntax is quoted as typed, so "---version" keeps its
    // three dashes. Values appear in quotes with invalid bytes escaped, as in "a\xffb". An empty
    // value after "=" is not a boolean either, though a string option accepts one.
    const Case cases[] = {
        {{"--nope"}, "flag provided but not defined: -nope"},
        {{"--diag", "-x=1"}, "flag provided but not defined: -x"},
        {{"--out"}, "flag needs an argument: -out"},
        {{"--version", "--render-screen"}, "flag needs an argument: -render-screen"},
        {{"--toggle=yes"}, R"(invalid boolean value "yes" for -toggle)"},
        {{"--version="}, R"(invalid boolean value "" for -version)"},
        {{"---version"}, "bad flag syntax: ---version"},
        {{"-=x"}, "bad flag syntax: -=x"},
        // Stray arguments: each would otherwise have started the instance without a word.
        {{"foo"}, R"(unexpected argument "foo": every argument is an option or an option's value)"},
        {{"toggle"}, R"(unexpected argument "toggle": every argument is an option or an option's value)"},
        {{"--diag", "extra", "--version"},
         R"(unexpected argument "extra": every argument is an option or an option's value)"},
        {{"--diag", "--", "--version"},
         R"(unexpected argument "--version": every argument is an option or an option's value)"},
        // A bare boolean takes no argument: "false" here would have been ignored, the toggle done.
        {{"--toggle", "false"},
         R"(unexpected argument "false": every argument is an option or an option's value)"},
        {{"--diag", "-"}, R"(unexpected argument "-": every argument is an option or an option's value)"},
        // Text for Pango must be UTF-8; a path need not be.
        {{"--render-query", "a\xff"
                            "b"},
         R"(invalid UTF-8 in the value of -render-query: "a\xffb")"},
        {{"--render-settings-hex=#\xc0\xa0"},
         R"(invalid UTF-8 in the value of -render-settings-hex: "#\xc0\xa0")"},
    };
    for (const Case &c : cases) {
        ParsedArgs p = parseOptions(c.args);
        EXPECT_EQ(p.status, 2) << c.args[0];
        // The whole message is compared, so a second complaint, or a missing option list, fails
        // the row.
        EXPECT_EQ(p.message, c.complaint + "\n" + optionList()) << c.args[0];
    }
}

TEST(ParseOptions, HelpListsTheOptionsWithStatusZero) {
    // The first element spells out its type because the compiler takes the list's element type
    // from it; the bare braces then convert. In the last row -h must end the parsing, since going
    // on to --nope would give status 2.
    for (std::vector<std::string> args :
         {std::vector<std::string>{"-h"}, {"-help"}, {"--help"}, {"--h"}, {"--version", "-h", "--nope"}}) {
        ParsedArgs p = parseOptions(args);
        EXPECT_EQ(p.status, 0) << args[0];
        EXPECT_EQ(p.message, optionList()) << args[0];
    }
    // Help after the options end is a stray argument.
    EXPECT_EQ(parseOptions({"--", "-h"}).status, 2);
}

TEST(OptionList, NamesEveryOptionWithItsHelpInOrder) {
    const std::string list = optionList();
    // Each entry is two spaces and the option with one dash, then "string" if it takes a value,
    // then the help on a line of its own after four spaces and a tab. Neighbouring literals
    // without a comma between them join into one entry.
    const char *const lines[] = {
        "  -version\n    \tprint the version and exit\n",
        "  -selftest\n    \trun the headless self-test and exit (no display needed)\n",
        "  -out string\n    \tself-test report path (default stdout)\n",
        "  -toggle\n    \topen or close the picker in the running instance, starting one if none runs\n",
        "  -quit\n    \ttell the running instance to exit, and wait until it has\n",
        "  -diag\n    \tprint display capabilities (visual, layer-shell) and exit\n",
        "  -render string\n    \tpaint the picker at 1100x700 into this PNG and exit (no display needed)\n",
        "  -render-query string\n    \tsearch text for --render\n",
        "  -render-settings string\n    \tpaint the settings pane at 1100x700 into this PNG and exit (no "
        "display "
        "needed)\n",
        "  -render-settings-hex string\n    \taccent field text for --render-settings (default: the saved "
        "accent)\n",
        "  -render-screen string\n    \twith --render/--render-settings: paint as a WxH layer-shell overlay, "
        "panel "
        "centred\n",
        "  -search string\n    \tprint the faces the picker lists for this search text, one a line, and exit "
        "(no display needed)\n",
        "  -limit string\n    \twith --search: print at most this many faces\n",
        "  -add string\n    \tadd this face to my-faces.json, the words after it its tags (the first its "
        "category), and reload the running instance\n",
        "  -export-catalogue string\n    \twrite the faces in use into this file, as a catalogue (a start "
        "for "
        "zelvorn.json)\n",
    };
    std::string want = "Usage of zelvorn-picker:\n";
    for (const char *l : lines)
        want += l;
    // Comparing one joined string checks order and completeness together: an option added, moved
    // or reworded must be changed in the table above as well.
    EXPECT_EQ(list, want);
}

// An empty query is a valid search, so searching, not the text, records that --search was given.
// "--search=" sets it and leaves search empty, while --limit alone stores its text and leaves
// searching false.
TEST(Search, GivenEvenWithAnEmptyQuery) {
    struct Case {
        std::vector<std::string> args;
        bool searching;
        std::string search, limit;
    };
    const Case cases[] = {
        {{"--search", "cat"}, true, "cat", ""},           {{"--search="}, true, "", ""},
        {{"-search", "", "--limit", "5"}, true, "", "5"}, {{"--limit=3"}, false, "", "3"},
        {{"--render-query", "cat"}, false, "", ""},
    };
    for (const Case &c : cases) {
        ParsedArgs p = parseOptions(c.args);
        EXPECT_EQ(p.status, -1) << c.args[0];
        EXPECT_EQ(p.opts.searching, c.searching) << c.args[0];
        EXPECT_EQ(p.opts.search, c.search) << c.args[0];
        EXPECT_EQ(p.opts.limit, c.limit) << c.args[0];
    }
}

// The whole text must be decimal digits: no sign, space or trailing letter. Leading zeros are
// allowed and do not mean octal, so "007" gives 7.
TEST(ScanLimit, TakesWholeNumbersAboveZero) {
    const std::pair<std::string, int> good[] = {{"1", 1}, {"30", 30}, {"007", 7}, {"2147483647", 2147483647}};
    for (const auto &[text, want] : good) {
        int got = -1;
        EXPECT_TRUE(scanLimit(text, got)) << text;
        EXPECT_EQ(got, want) << text;
    }
    // 2147483648 is one more than an int can hold, and the twenty-digit number is too big even for
    // 64 bits, so neither may wrap round to an accepted value.
    for (const char *bad : {"", "0", "-1", "+3", "3x", " 3", "2147483648", "99999999999999999999"}) {
        int got = -1;
        EXPECT_FALSE(scanLimit(bad, got)) << bad;
        // A refused text must leave the caller's variable as it was; -1 can stand for that because
        // it is never a valid limit.
        EXPECT_EQ(got, -1) << bad;
    }
}

// White space is skipped before each number but not before the "x", which must be lower case.
// Signs are read, and whatever follows the second number is ignored, so "1920x1080px" gives 1920
// and 1080 while "1920 x1080" fails. A number outside the range of int fails the scan.
TEST(ScanScreen, ReadsTwoNumbersLikeScanf) {
    struct Case {
        std::string in;
        bool ok;
        int w, h;
    };
    const Case cases[] = {
        {"1920x1080", true, 1920, 1080},
        {"1920x1080px", true, 1920, 1080},
        {" 1920x 1080", true, 1920, 1080},
        {"\t800x\n600", true, 800, 600},
        {"0x1080", true, 0, 1080}, // reads; the caller rejects sizes that are not positive
        {"+5x-3", true, 5, -3},
        {"2147483647x1", true, 2147483647, 1},
        {"-2147483648x1", true, -2147483648, 1},
        {"1920", false, 0, 0},
        {"1920x", false, 0, 0},
        {"1920 x1080", false, 0, 0},
        {"1920X1080", false, 0, 0},
        {"wide", false, 0, 0},
        {"", false, 0, 0},
        {"x1080", false, 0, 0},
        {"+x5", false, 0, 0},
        {"2147483648x1", false, 0, 0},
        {"1x99999999999999999999", false, 0, 0},
    };
    for (const Case &c : cases) {
        // No row expects -7, so a scan that reports success without storing both numbers is
        // caught.
        int w = -7, h = -7;
        EXPECT_EQ(scanScreen(c.in, w, h), c.ok) << '"' << c.in << '"';
        // After a failed scan w and h are not looked at, so this test says nothing about what they
        // hold then, unlike the one for scanLimit.
        if (c.ok) {
            EXPECT_EQ(w, c.w) << c.in;
            EXPECT_EQ(h, c.h) << c.in;
        }
    }
}

} // namespace
