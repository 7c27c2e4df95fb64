// The controller side of the headless render and display report commands.
#pragma once

#include "base/error.h"

#include <string>

// Paints the picker, or its settings pane, into a PNG without a display.
Error runRender(const std::string &path, const std::string &query, bool settingsPane, const std::string &hex,
                bool layer, int width, int height);
// Prints what the display offers; the exit status.
int diag();
