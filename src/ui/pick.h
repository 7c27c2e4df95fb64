// Picking: the face goes to the clipboard, the picker hides, and a paste chord may follow.
#pragma once

#include "base/error.h"
#include "paste/focused_window.h"

#include <string>
#include <vector>

// The window's pick callback (ui/callbacks): a tile picked.
void goPick(int index);

// What the paste command is chosen from: two display variables, where the two tools were
// found on PATH ("" when not found), and the focused window's class names or app id ("" when
// unknown), which tells a terminal from other windows; and whether the primary selection holds
// the face (only then may the xterm family be sent Shift+Insert).
struct PasteEnv {
    std::string waylandDisplay;
    std::string display;
    std::string wtype;
    std::string xdotool;
    std::string target;
    bool primaryHoldsFace = false;
};

// The tool's arguments that send the key, after the program name.
std::vector<std::string> wtypePasteArgs(PasteKey key = PasteKey::ctrlV);
std::vector<std::string> xdotoolPasteArgs(PasteKey key = PasteKey::ctrlV);
// The key for env's target: Shift+Insert only while the primary selection holds the face, and
// then also for a Wayland window nobody named.
PasteKey pasteKey(const PasteEnv &env);

// The full command line (program first), or empty when neither tool applies.
std::vector<std::string> pasteCommand(const PasteEnv &env);
// When pasteCommand is empty: what is missing and what to do, for the user; "" when there is
// no display to paste into at all.
std::string pasteUnavailable(const PasteEnv &env);
// The environment and PATH of this process, with target as given.
PasteEnv currentPasteEnv(std::string target);

// Runs argv[0] with stdin and stdout on /dev/null and waits; an error when it cannot start or
// fails, ending with the last line the command wrote to its standard error, if any.
Error runQuiet(const std::vector<std::string> &argv);

// What a pick hands its paste thread: the focused window's WM_CLASS as the panel saw it on
// X11 ("" elsewhere), whether the pick put the face in the primary selection too, and whether
// the Wayland compositor offers a virtual keyboard (read on the main thread).
struct PasteRequest {
    std::string x11Target;
    bool primaryHoldsFace = false;
    bool virtualKeyboard = false;
};

// Waits 250 ms, then sends the paste chord that fits the focused window through the route
// choosePasteRoute picks from what the session offers. Returns "" when the paste was sent,
// else the message for the user.
// runs on a paste thread
std::string paste(const PasteRequest &req);

// A paste's outcome on the main thread: a failure is shown in the footer and logged once,
// and stays until a paste succeeds or paste after pick is switched off (pasteSwitchedOff).
void pasteOutcome(const std::string &message);

// Starts the paste thread for what pasteRequest found while the panel was shown (the face
// already in the primary selection where the target pastes from it); nothing when paste after
// pick is off.
void startPaste(const PasteRequest &req);
// Adds face to the recent faces and saves them, unless remembering is off; when the panel is
// hidden the list is rebuilt for its next show. Main thread, off the pick's path (see goPick).
void rememberPick(const std::string &face);
void pasteSwitchedOff();
