// Where the per-user runtime files go: the instance socket and the tinted tray icon.
#pragma once

#include <string>

// $XDG_RUNTIME_DIR, else $TMPDIR, else /tmp (the first that is set and not empty).
std::string runtimeDir();
