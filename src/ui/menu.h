// The tray menu's codes and the controller side of the settings pane. Main thread only.
#pragma once

#include <string>

// Opens the settings pane with accentText and the three saved switches.
void openSettings(const std::string &accentText);
