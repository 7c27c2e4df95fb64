#!/usr/bin/python3
"""KDE Plasma without a screen: the real picker under headless kwin_wayland, typed into through
KWin's fake-input protocol. KWin 5.27 speaks layer-shell version 3, which has no on-demand
keyboard: the overlay must take the keyboard exclusively while shown (typed keys reach the
search field, not the window beneath) and give it back when hidden (Escape, a pick, a second
toggle). Paste goes through the RemoteDesktop portal (xdg-desktop-portal-kde), which starts a
keyboard-only session without a dialog: the paste lands in a GTK 3 entry. KWin names the
focused window through its scripting interface, so a terminal gets its own chord: Alacritty,
whose Shift+Insert is bound here to type a word, receives the face through Ctrl+Shift+V."""
import os
import shutil
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from desktops import (KEY_ENTER, KEY_ESC, KwinCase, Terminal, alacritty_without_primary_paste,  # noqa: E402
                      elapsed_ms, report)
from wayland_session import CATALOGUE, clipboard, log, wait_for  # noqa: E402

NO_ON_DEMAND = "does not support on-demand keyboard interactivity"
REFUSED = "Cannot grant a token"


class Kde(KwinCase):
    def test_overlay_takes_and_gives_back_the_keyboard(self):
        picker = self.picker("focus", paste=False)
        target = self.target("kde-target")
        refused = self.desktop.log_text().count(REFUSED)
        report("KDE toggle to focused overlay", self.toggle_to_focus(picker, target))
        self.keys.type("zyxwhug")
        self.keys.key(KEY_ENTER)
        wait_for(lambda: clipboard(self.session, self.env) == CATALOGUE[2]["t"], 10, "the typed query's face picked")
        target.wait_event(lambda e: e["event"] == "focus", 10, "the keyboard back in the target")
        # Nothing typed for the panel reached the window beneath.
        self.assertFalse([e for e in target.drain() if e["event"] == "text"])

        self.toggle_to_focus(picker, target)
        self.keys.key(KEY_ESC)
        target.wait_event(lambda e: e["event"] == "focus", 10, "Escape to give the keyboard back")
        self.toggle_to_focus(picker, target)
        picker.toggle()
        target.wait_event(lambda e: e["event"] == "focus", 10, "a second toggle to give the keyboard back")
        self.assertNotIn(NO_ON_DEMAND, picker.output())
        # The overlay asked KWin for no activation it could not have.
        self.assertEqual(self.desktop.log_text().count(REFUSED), refused)

    def require_portal(self):
        if not os.path.exists("/usr/share/dbus-1/services/org.freedesktop.impl.portal.desktop.kde.service"):
            self.skipTest("xdg-desktop-portal-kde is not installed")

    def test_paste_through_the_portal(self):
        self.require_portal()
        picker = self.picker("paste", paste=True)
        target = self.target("kde-paste-target")
        self.toggle_to_focus(picker, target)
        self.keys.type("zyxwflip")
        self.keys.key(KEY_ENTER)
        start = time.monotonic()
        face = CATALOGUE[1]["t"]
        target.wait_event(lambda e: e["event"] == "text" and e["text"] == face, 20, "the face pasted")
        report("KDE pick to pasted text (first, with the portal's session start)", elapsed_ms(start))
        self.toggle_to_focus(picker, target)
        self.keys.type("zyxwhug")
        self.keys.key(KEY_ENTER)
        start = time.monotonic()
        target.wait_event(lambda e: e["event"] == "text" and e["text"].endswith(CATALOGUE[2]["t"]), 20,
                          "the second face pasted")
        report("KDE pick to pasted text (session kept)", elapsed_ms(start))
        self.assertNotIn("could not paste", picker.output())

    def test_terminal_named_by_kwin_gets_its_chord(self):
        self.require_portal()
        if not shutil.which("alacritty"):
            self.skipTest("alacritty is not installed")
        picker = self.picker("terminal", paste=True)
        term = Terminal(self.session, self.env, "kde-terminal", self.keys, alacritty_without_primary_paste)
        start = time.monotonic()
        picker.toggle()
        term.wait_blur()
        report("KDE toggle to focused overlay over a terminal", elapsed_ms(start))
        self.keys.type("zyxwflip")
        self.keys.key(KEY_ENTER)
        start = time.monotonic()
        face = CATALOGUE[1]["t"]
        try:
            wait_for(lambda: term.received() == face.encode().hex(), 20, "the face pasted into the terminal")
        finally:
            log("the terminal's program read %r" % bytes.fromhex(term.received()).decode(errors="replace"))
        report("KDE pick to pasted text in a terminal", elapsed_ms(start))
        self.assertNotIn("could not paste", picker.output())


if __name__ == "__main__":
    unittest.main(verbosity=2)
