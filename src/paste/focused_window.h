// Which program has the keyboard focus, so that the paste chord can suit it: terminals take
// Ctrl+Shift+V, everything else Ctrl+V. sway and Hyprland tell it over their sockets.
#pragma once

#include <string>
#include <string_view>

// True when any blank-separated word of names (an X11 WM_CLASS instance and class, or a
// Wayland app id) names a terminal emulator, compared without regard to case.
bool isTerminal(std::string_view names);

// The key that pastes into a window, by its names as above.
enum class PasteKey {
    ctrlV,       // every ordinary window
    ctrlShiftV,  // terminals, whose Ctrl+V reaches the program inside as the byte 0x16
    shiftInsert, // the xterm family: no key for the clipboard, Shift+Insert pastes the primary selection
};
PasteKey pasteKeyFor(std::string_view names);

// The focused view's app id (its X11 class for an Xwayland window) as sway reports it over the
// IPC socket at swaysock; "" when it cannot be learned within a second.
// runs on a paste thread
std::string swayFocusedApp(const std::string &swaysock);

// The app id in a sway GET_TREE reply: of the focused node, its app_id, else its X11 class.
std::string focusedAppInTree(std::string_view json);

// Hyprland's request socket for the instance with that signature (HYPRLAND_INSTANCE_SIGNATURE):
// in runtimeDir/hypr, else in /tmp/hypr (before Hyprland 0.40); "" when neither exists.
std::string hyprlandSocket(const std::string &runtimeDir, const std::string &signature);
// The focused window's class (its app id) as Hyprland reports it on that socket; "" when it
// cannot be learned within a second.
// runs on a paste thread
std::string hyprlandFocusedApp(const std::string &socketPath);
// The "class" of a Hyprland activewindow JSON reply; "" when there is none.
std::string activeClassInJson(std::string_view json);
