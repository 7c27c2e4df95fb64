// The focused window's names under KWin, which has no request for them: a small script, loaded
// through KWin's scripting interface on the session bus, reads the active window and calls back.
#pragma once

#include <string>

// The active window's resource class, resource name and desktop file name, blank-separated, as
// KWin reports them (an Xwayland window's X11 class, a Wayland window's app id); "" when KWin is
// not on the session bus or has not answered within a second.
// runs on a paste thread
std::string kwinFocusedApp();

// The script that reports the active window to method Report(nonce, names) of object path on
// the bus name receiver. KWin 5 names the window activeClient, KWin 6 activeWindow.
std::string kwinFocusScript(const std::string &receiver, const std::string &path, const std::string &nonce);
