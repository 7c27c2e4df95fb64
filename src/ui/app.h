// The interactive run and the commands that reach the main thread. Main thread only.
#pragma once

#include "base/i18n.h"
#include "data/catalogue.h"
#include "instance/server.h"
#include "theme/palette.h"

#include <string>
#include <string_view>

// Runs the instance until the tray's Exit, "quit" on the socket or a terminating signal; the
// exit status. The listener is closed (its socket file removed) on every way out.
// The socket is bound only once the display is open: bound earlier, a --toggle waiting for
// this start could hand its word to a socket whose instance is about to fail, and report
// success.
int runApp();

// How the notices about the catalogue begin, at start and on a reload; a reload that succeeds
// clears only these.
inline constexpr const char *kDataNotice = N_("could not load data: ");
inline constexpr const char *kReloadNotice = N_("reload failed: ");
// A my-faces.json that does not load: the other faces are shown, and this says why its are not.
inline constexpr const char *kOwnFacesNotice = N_("could not add your faces: ");
// What the start loads: readDataIn(dir), or when the user's file is broken the built-in
// catalogue (with the user's own faces) and the notice that says why; or the notice that
// my-faces.json did not load. Touches nothing but the files and the compiled-in
// catalogue, so it runs beside the toolkit's start.
struct StartData {
    Result<IndexPtr> data;
    std::string notice;
};
StartData loadDataAtStart(const Result<std::string> &dir);

// Applies settings.Accent to the window (palette, stylesheet); the tray icon to show: the
// tinted heart's path, or "face-smile" when it cannot be written.
std::string applyTheme();
// Hands the accent's five window colours over and returns the accent.
Colour setPalette();

// Shows the picker when hidden, hides it when visible.
void toggle();

// The window's command callback (ui/callbacks): a ZvCommand, a word of the socket, run on the
// main loop.
void goCommand(int code);
