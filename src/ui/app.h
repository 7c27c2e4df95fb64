// The interactive run and the commands that reach the main thread. Main thread only.
#pragma once

#include "data/catalogue.h"
#include "theme/palette.h"
#include "ui/instance.h"

#include <string>
#include <string_view>

// Runs the instance until the tray's Exit, "quit" on the socket or a terminating signal; the
// exit status. The listener is closed (its socket file removed) on every way out.
int runApp(instance::Listener &listener);

// How the notices about the catalogue begin, at start and on a reload; a reload that succeeds
// clears only these.
inline constexpr std::string_view kDataNotice = "could not load data: ";
inline constexpr std::string_view kReloadNotice = "reload failed: ";
// readData, or when the user's file is broken the built-in catalogue with a notice saying why.
Result<IndexPtr> loadDataAtStart();

// Applies settings.Accent to the window (palette, stylesheet); the tray icon to show: the
// tinted heart's path, or "face-smile" when it cannot be written.
std::string applyTheme();
// Hands the accent's five window colours over and returns the accent.
Colour setPalette();

// Shows the picker when hidden, hides it when visible.
void toggle();
