// Picking: the face goes to the clipboard, the picker hides, and Ctrl+V may follow.
#pragma once

#include "base/error.h"

#include <string>
#include <vector>

// What the paste command is chosen from: two display variables and where the two tools were
// found on PATH ("" when not found).
struct PasteEnv {
    std::string waylandDisplay;
    std::string display;
    std::string wtype;
    std::string xdotool;
};

// The tool's arguments that send Ctrl+V, after the program name.
const std::vector<std::string> &wtypePasteArgs();
const std::vector<std::string> &xdotoolPasteArgs();

// The full command line (program first), or empty when neither tool applies.
std::vector<std::string> pasteCommand(const PasteEnv &env);
// The environment and PATH of this process.
PasteEnv currentPasteEnv();

// Runs argv[0] with stdio on /dev/null and waits; an error when it cannot start or fails.
Error runQuiet(const std::vector<std::string> &argv);

// Waits 250 ms, then sends Ctrl+V with the tool that fits the display; reports a failure on
// standard error.
// runs on a paste thread
void paste();
