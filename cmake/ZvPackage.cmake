# The Debian package: `cpack -G DEB` in a build configured with -DCMAKE_INSTALL_PREFIX=/usr
# (scripts/package does all of it). The shared libraries the program and its modules
# need are found by dpkg-shlibdeps; the fonts are named because nothing links them, yet
# without them most faces show as boxes.

set(CPACK_PACKAGE_NAME zelvorn-picker)
set(CPACK_PACKAGE_VENDOR "The Zelvorn Picker authors")
set(CPACK_PACKAGE_CONTACT "${ZV_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "picker of text emoticons (kaomoji) for the desktop")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZV_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, fonts-noto-core")
# Each way of pasting needs its own: xdotool on X11, wtype where the compositor offers a virtual
# keyboard (sway, Hyprland), the RemoteDesktop portal on GNOME and KDE Plasma under Wayland,
# whose desktop-specific half the desktop itself installs (xdg-desktop-portal-kde starts only
# with the Qt Wayland plugin). Either tool alone leaves the other desktops without paste.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdotool, wtype, xdg-desktop-portal")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "xdg-desktop-portal-gnome | xdg-desktop-portal-kde, qtwayland5")
# CPack puts the summary first and indents the rest as Debian wants, an empty line making
# a new paragraph.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Zelvorn Picker keeps thousands of text faces, such as a shrug or a flipped
table, one hotkey away. Bind a key to zelvorn-picker --toggle, type a search,
narrow it with category chips and pick a face with the mouse or the keyboard:
it goes to the clipboard and, where the desktop allows it, is pasted into the
application you were typing in.

It runs on X11 and Wayland desktops with GTK 3, keeps a tray icon, pins
favourites first, and reads your own catalogue of faces from a JSON file.
Pasting uses xdotool on X11, wtype on wlroots compositors such as sway, and
the desktop's RemoteDesktop portal on GNOME and KDE Plasma under Wayland.")
# Control files 0644 (scripts 0755) whatever the umask of the build.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
