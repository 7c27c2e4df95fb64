#!/usr/bin/python3
"""GNOME without a screen: the real picker under headless mutter, typed into through mutter's
remote-desktop interface. mutter offers no layer-shell, so the panel is an ordinary window:
it must come up focused, centred on the monitor (not in the corner under the top bar), without
a layer-shell warning in the log; typing searches, Enter picks, Escape and a second toggle hide.
Paste goes through the RemoteDesktop portal, whose dialog the user may decline: then the face
stays on the clipboard and the footer (and the log) says how to paste by hand."""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from desktops import XK_Escape, XK_Return, MutterCase, Terminal, elapsed_ms, report  # noqa: E402
from wayland_session import CATALOGUE, Client, clipboard, wait_for  # noqa: E402

XK_space, XK_Tab = 0x20, 0xff09

LAYER_WARNING = "does not support the Layer Shell protocol"
CONSENT = "To paste for you, the picker asks the desktop once"
DECLINED = ("paste declined: the face is on the clipboard; paste it with Ctrl+V (Ctrl+Shift+V in a terminal), "
            "or turn off paste after pick in Settings.")


class Gnome(MutterCase):

    def wait_dialog(self, target):
        """Until the portal's dialog has taken the keyboard from the target, which had it back
        once the panel hid."""
        target.wait_event(lambda e: e["event"] == "focus", 10, "the keyboard back in the target")
        target.wait_event(lambda e: e["event"] == "blur", 20, "the portal's dialog to take the keyboard")
        time.sleep(1.5)  # its widgets take their focus after the window does

    def test_panel_focused_centred_and_picks(self):
        picker = self.picker("plain", paste=False)
        target = self.target("gnome-target")
        report("GNOME toggle to focused panel", self.toggle_to_focus(picker, target))
        self.keys.type("zyxwhug")
        self.keys.keysym(XK_Return)
        wait_for(lambda: clipboard(self.session, self.env) == CATALOGUE[2]["t"], 10, "the typed query's face picked")
        target.wait_event(lambda e: e["event"] == "focus", 10, "the keyboard back in the target")
        self.assertNotIn(LAYER_WARNING, picker.output())

        # Escape hides; a second toggle hides too.
        self.toggle_to_focus(picker, target)
        self.keys.keysym(XK_Escape)
        target.wait_event(lambda e: e["event"] == "focus", 10, "Escape to give the keyboard back")
        self.toggle_to_focus(picker, target)
        target.drain()
        picker.toggle()
        target.wait_event(lambda e: e["event"] == "focus", 10, "a second toggle to give the keyboard back")

    def test_panel_is_centred(self):
        # Alone on the screen, where mutter puts an ordinary window in the top-left corner of the
        # work area (0,32 under GNOME's top bar). The grid's three tiles (153x107 pixels each)
        # would span x 12..471, y 112..219 there; centred on the 1280x800 monitor the 1100x700
        # panel spans (90, 50) to (1190, 750) and its tiles x 102..561, y 162..269: a click at
        # (520, 240) picks the third face only when the panel is centred.
        picker = self.picker("centred", paste=False)
        picker.toggle()
        faces = [c["t"] for c in CATALOGUE]

        def click_picks():
            self.keys.pointer_to(520, 240, self.desktop.width, self.desktop.height)
            self.keys.click()
            return clipboard(self.session, self.env) in faces
        wait_for(click_picks, 10, "a click on the centred panel's third tile to pick it", interval=0.3)

    def test_declined_consent_keeps_the_face_and_says_so(self):
        picker = self.picker("decline", paste=True)
        target = self.target("gnome-decline-target")
        self.toggle_to_focus(picker, target)
        self.keys.type("zyxwflip")
        self.keys.keysym(XK_Return)
        # The footer says what the dialog is for before the desktop asks.
        wait_for(lambda: CONSENT in picker.output(), 40, "the consent notice")
        self.wait_dialog(target)
        self.keys.keysym(XK_Escape)
        wait_for(lambda: DECLINED in picker.output(), 20, "the declined notice")
        self.assertEqual(clipboard(self.session, self.env), CATALOGUE[1]["t"])
        self.assertFalse(any(e["event"] == "text" for e in target.drain()), "something was pasted after a refusal")
        # Asked at most once: the next pick copies without a dialog and without a new notice.
        self.toggle_to_focus(picker, target)
        self.keys.type("zyxwhug")
        self.keys.keysym(XK_Return)
        wait_for(lambda: clipboard(self.session, self.env) == CATALOGUE[2]["t"], 10, "the second face copied")
        time.sleep(1.0)
        self.assertEqual(picker.output().count(CONSENT), 1)
        self.assertEqual(picker.output().count(DECLINED), 1)

    def test_allowed_once_then_pastes_without_asking(self):
        picker = self.picker("allow", paste=True)
        target = self.target("gnome-allow-target")
        self.toggle_to_focus(picker, target)
        self.keys.type("zyxwflip")
        self.keys.keysym(XK_Return)
        wait_for(lambda: CONSENT in picker.output(), 40, "the consent notice")
        self.wait_dialog(target)
        # The dialog of xdg-desktop-portal-gnome 43: the switch that allows remote interaction
        # has the focus; three tabs on, the Share button.
        for key in (XK_space, XK_Tab, XK_Tab, XK_Tab, XK_space):
            self.keys.keysym(key)
            time.sleep(0.3)  # GTK moves its focus between frames
        face = CATALOGUE[1]["t"]
        target.wait_event(lambda e: e["event"] == "text" and e["text"] == face, 20, "the face pasted")
        # The session is kept: the next pick pastes with no dialog.
        self.toggle_to_focus(picker, target)
        self.keys.type("zyxwhug")
        self.keys.keysym(XK_Return)
        start = time.monotonic()
        target.wait_event(lambda e: e["event"] == "text" and e["text"].endswith(CATALOGUE[2]["t"]), 20,
                          "the second face pasted")
        report("GNOME pick to pasted text (session kept)", elapsed_ms(start))

        # A GTK 4 entry: Shift+Insert pastes the clipboard there too.
        gtk4 = Client(self.session, "gtk4-entry", "gnome-gtk4-target", self.env)
        gtk4.wait_event(lambda e: e["event"] == "ready", 10, "the GTK 4 target focused")
        self.toggle_to_focus(picker, gtk4)
        self.keys.type("zyxwhug")
        self.keys.keysym(XK_Return)
        gtk4.wait_event(lambda e: e["event"] == "text" and e["text"] == CATALOGUE[2]["t"], 20,
                        "the face pasted into GTK 4")

        # A terminal, which GNOME does not name to the picker: the chord must paste there too
        # (Ctrl+V would reach its program as the byte 0x16).
        term = Terminal(self.session, self.env, "gnome-term", self.keys)
        picker.toggle()
        term.wait_blur()
        self.keys.type("zyxwflip")
        self.keys.keysym(XK_Return)
        start = time.monotonic()
        wait_for(lambda: term.received() == face.encode().hex(), 10, "the face's bytes in the terminal")
        # Shift+Insert pastes the primary selection in a terminal: the pick put the face there.
        rc, primary, _ = self.session.run(["wl-paste", "--primary", "--no-newline"], self.env, limit=5)
        self.assertEqual(primary, face)
        report("GNOME pick to pasted text in a terminal", elapsed_ms(start))
        self.assertEqual(picker.output().count(CONSENT), 1)
        self.assertNotIn("could not paste", picker.output())


if __name__ == "__main__":
    unittest.main(verbosity=2)
