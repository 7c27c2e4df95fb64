// The remote-desktop routes: a session that sends key presses through the desktop itself, made
// at the first paste and kept for the instance's life (making one asks the user on GNOME, and
// ending one takes the keyboard focus away from the window the paste was meant for).
#pragma once

#include "base/error.h"
#include "paste/focused_window.h"

#include <functional>
#include <string>

// True when the XDG RemoteDesktop portal answers on the session bus and offers a keyboard.
// runs on a paste thread
bool portalOffered();
// Sends the chord through the portal's session, starting one first when there is none:
// beforeAsking runs once before the first Start, which may show the desktop's dialog. A
// refusal is an error of kind pasteDeclined. Where the portal offers persistence, the restore
// token is kept in stateDir ("" to keep none) and handed back at the next start.
// runs on a paste thread
Error portalSendChord(PasteKey key, const std::string &stateDir, const std::function<void()> &beforeAsking);

// True when mutter's own remote-desktop interface is on the session bus.
// runs on a paste thread
bool mutterOffered();
// Sends the chord through a session of mutter's own interface, started at the first call.
// runs on a paste thread
Error mutterSendChord(PasteKey key);
