// Which way the paste key goes, chosen from what the session offers, and how a route's failure
// is told to the user for the desktop in use.
#pragma once

#include "base/error.h"
#include "paste/focused_window.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

enum class PasteRoute {
    none,    // nothing can send a key here: the face stays on the clipboard
    x11Tool, // xdotool, for an X11 session only: against Xwayland it "succeeds" while nothing lands
    wtype,   // a wlroots virtual keyboard (sway, Hyprland, river...)
    portal,  // the XDG RemoteDesktop portal (GNOME, KDE Plasma), one session for the instance's life
    mutter,  // mutter's own org.gnome.Mutter.RemoteDesktop, where the portal cannot serve
};

// What the session offers, as measured at the pick.
struct SessionOffers {
    bool wayland = false;         // WAYLAND_DISPLAY is set
    bool x11 = false;             // DISPLAY is set
    bool virtualKeyboard = false; // the compositor offers zwp_virtual_keyboard_manager_v1
    bool wtype = false;           // on PATH
    bool xdotool = false;         // on PATH
    bool portal = false;          // the RemoteDesktop portal answers and can make a keyboard
    bool mutter = false;          // org.gnome.Mutter.RemoteDesktop is on the session bus
    bool declined = false;        // the user declined the portal's request in this instance
};

// The route, or an error of kind pasteNoRoute, pasteToolMissing or pasteDeclined. Under Wayland
// the X11 tool is never chosen; the portal comes before mutter's own interface, which needs no
// dialog but is mutter's alone and shows the same indicator.
Result<PasteRoute> choosePasteRoute(const SessionOffers &offers);

// Said after every failed paste, in English (tr translates it): the face is still on the clipboard.
extern const char *const kStillCopied;

// The footer's words for a failed paste: what went wrong, what to do on this desktop
// (desktop: XDG_CURRENT_DESKTOP), and that the face is still on the clipboard.
std::string pasteAdvice(const Error &err, const std::string &desktop);

// Told in the footer before the desktop first asks the user: what the permission is for.
std::string consentNotice();

// The key presses and releases (X keysym, pressed) of a paste chord, for the routes that send
// keysyms (the portal, mutter).
std::vector<std::pair<uint32_t, bool>> chordKeysyms(PasteKey key);
