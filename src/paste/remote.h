// The remote-desktop routes: a session that sends key presses through the desktop itself, made
// at the first paste and kept for the instance's life (making one asks the user on GNOME, and
// ending one takes the keyboard focus away from the window the paste was meant for).
#pragma once

#include "base/error.h"
#include "paste/focused_window.h"

#include <glib.h>

#include <cstdint>
#include <functional>
#include <string>

// Pressed and released before a new session's first chord: a new virtual keyboard's first key
// can be lost (seen with mutter).
inline constexpr uint32_t kWakeKey = 0xffe2; // Shift_R

// A failed call of the desktop's interface, as an error naming what was asked; frees e.
Error callError(const char *what, GError *e);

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
