// Where the per-user runtime and state files go: the instance socket and the tinted tray icon;
// the log and the recently used faces.
#pragma once

#include "base/error.h"

#include <string>

// $XDG_RUNTIME_DIR, else $TMPDIR, else /tmp (the first that is set and not empty).
std::string runtimeDir();

// The picker's state directory: $XDG_STATE_HOME/zelvorn-picker (a relative $XDG_STATE_HOME is
// ignored, as the base directory rules say), else ~/.local/state/zelvorn-picker. Not created.
Result<std::string> stateDir();
