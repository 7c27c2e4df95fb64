// The log of a detached instance: what it writes to standard error goes to a file the user can
// find, instead of the null device where a failure would go unseen.
#pragma once

#include "base/error.h"
#include "base/fd.h"

#include <string>
#include <sys/types.h>

// Past this size the log is moved aside to logPath() + ".old" (replacing the one there) when the
// next instance starts, and by a running instance before its next line (capLogInSession), so
// the two together stay under about twice the size.
inline constexpr off_t kLogCap = 256 * 1024;

// $XDG_STATE_HOME/zelvorn-picker/zelvorn-picker.log (the variable must be absolute), else
// $HOME/.local/state/zelvorn-picker/zelvorn-picker.log.
Result<std::string> logPath();

// The log opened for appending by an instance about to start, and where that instance's
// lines begin.
struct OpenLog {
    UniqueFd fd;
    std::string path;
    off_t start = 0;
};

// Creates the folder (mode 0700), moves an oversized log aside, opens the log (mode 0600,
// append, closed on exec) and writes a line marking the start with the date and time.
Result<OpenLog> openLog();

// When standard error is the log file (a detached instance), makes every line written through
// std::cerr move the log aside first once it has grown past kLogCap, so that a long session
// that keeps failing (a pin that cannot be saved, again and again) cannot fill the disk.
// Returns whether it did. Main thread, before any other thread writes to std::cerr.
bool capLogInSession();

// What an instance wrote to the log at path from offset start on: its own messages (the lines
// that begin "zelvorn-picker:"), without that prefix and joined by "; "; when it wrote none,
// its last line; "" when it wrote nothing.
std::string instanceMessage(const std::string &path, off_t start);
