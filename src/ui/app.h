// The interactive run and the commands that reach the main thread. Main thread only.
#pragma once

#include "theme/palette.h"
#include "ui/instance.h"

#include <string>

// Runs the instance until the tray's Exit; the exit status.
int runApp(instance::Listener &listener);

// Applies settings.Accent to the window (palette, stylesheet); the tray icon to show: the
// tinted heart's path, or "face-smile" when it cannot be written.
std::string applyTheme();
// Hands the accent's five window colours over and returns the accent.
Colour setPalette();

// Shows the picker when hidden, hides it when visible.
void toggle();
