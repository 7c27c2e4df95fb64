// The command line: fifteen options, one or two dashes, =value or the next argument. Every
// argument is an option, an option's value or a tag after --add FACE; anything else is refused (status 2).
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct Options {
    bool version = false;
    bool selftest = false;
    std::string out;
    bool toggle = false;
    bool quit = false;
    bool diag = false;
    std::string render;
    std::string render_query;
    std::string render_settings;
    std::string render_settings_hex;
    std::string render_screen;
    std::string search;
    bool searching = false; // --search was given, even with an empty query
    std::string limit;
    bool add_given = false;            // --add was given, also with an empty face (refused then)
    std::string add;                   // the face of --add
    std::vector<std::string> add_tags; // every argument after its face
    std::string export_catalogue;
};

struct ParsedArgs {
    Options opts;
    // -1: go on and dispatch; 0: help was asked for; 2: the command line was rejected.
    int status = -1;
    // What to print before exiting when status >= 0: the complaint (if any) and the option list.
    std::string message;
};

// args excludes the program name.
ParsedArgs parseOptions(const std::vector<std::string> &args);
std::string optionList();
// Scans "%dx%d" like C's sscanf: blanks before each number, optional sign, trailing junk ignored.
bool scanScreen(std::string_view text, int &width, int &height);
// --limit's value: digits only, 1 to INT_MAX.
bool scanLimit(std::string_view text, int &limit);
