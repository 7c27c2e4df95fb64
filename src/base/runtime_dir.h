// Where the per-user runtime and state files go: the instance socket and its lock, the tinted
// tray icon; the log and the recently used faces. And the rule for the directories the
// environment names.
#pragma once

#include "base/error.h"

#include <string>
#include <vector>

// The value of the environment variable name when it is an absolute path; nullptr when it is
// unset, empty or relative (the XDG rule: a relative path is ignored, as if unset).
const char *absoluteEnv(const char *name);

// One line per directory variable that is set but ignored for being relative:
// "$XDG_CONFIG_HOME is not an absolute path (\"cfg\"); ignored". The program says these at
// start, since what the variable meant to change silently does not happen.
std::vector<std::string> ignoredEnvironment();

// The runtime directory and the candidates that were stepped around to find it.
struct RuntimeDir {
    std::string path;                 // "" when none could be had
    bool own = false;                 // a private directory of the program's, not $XDG_RUNTIME_DIR
    std::vector<std::string> skipped; // "DIR: why" for each candidate stepped around
    Error err;                        // why there is none; kind unusableSocketDir
};

// $XDG_RUNTIME_DIR when it is absolute (used as it is: the session made it). Else a directory
// of this user's own, closed to others, created where missing, chosen the same way by every
// start and every client: $XDG_STATE_HOME/zelvorn-picker/run (else ~/.local/state/...) when a
// socket address can hold a path in it; else "zelvorn-picker-UID" in $TMPDIR or /tmp, then
// "-2" to "-9" after it. A candidate that is not a directory of this user's own closed to
// others (another user may create names in /tmp first) is stepped around, never used.
RuntimeDir findRuntimeDir();
// findRuntimeDir().path.
std::string runtimeDir();

// The picker's state directory: $XDG_STATE_HOME/zelvorn-picker (a relative $XDG_STATE_HOME is
// ignored, as the base directory rules say), else ~/.local/state/zelvorn-picker. Not created.
Result<std::string> stateDir();
