// The tray menu's codes and the controller side of the settings pane. Main thread only.
#pragma once

#include "theme/palette.h"
#include "window/bridge.h"

#include <string>

// The window's callbacks (ui/callbacks): a ZvMenu (a tray menu row, or the gear), and the
// settings pane's Save: nullptr when saved, otherwise a malloc'd message for the pane.
void goMenu(int code);
char *goSaveSettings(ZvSettings settings);

// Reads the catalogue and my-faces.json again (the tray's Reload data and the socket's
// "reload"): a file that does not load keeps what was loaded and says so in the footer.
void reloadData();

// Opens the settings pane with accentText and the saved switches.
void openSettings(const std::string &accentText);

// "" when the accent's palette meets every contrast floor; else the refusal the settings pane
// shows, naming each failing pair with its ratio and floor.
std::string unreadableAccent(Colour accent);
