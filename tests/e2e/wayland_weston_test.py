#!/usr/bin/python3
"""The picker on weston, a compositor without layer-shell: it falls back to a normal window.

Headless weston (no seat at all): the display report says so, and --toggle maps and unmaps an
ordinary 1100x700 toplevel, as weston's own scene graph shows. Weston nested in headless sway
(weston's wayland backend, so it has a seat with sway's virtual keyboard): a query and Enter
pick a face onto weston's clipboard; the paste tool, which needs a protocol weston lacks, fails
and is reported, and the clipboard keeps the face."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from wayland_session import (CATALOGUE, Picker, WaylandCase, Weston, clipboard, program_path,  # noqa: E402
                             type_keys, wait_for)

TITLE = "Zelvorn Picker"


class WestonFallback(WaylandCase):
    tools = ("weston", "weston-debug", "wtype", "wl-paste")

    @classmethod
    def set_up_session(cls, s):
        cls.headless = Weston(s)
        cls.nested = Weston(s, width=1600, height=900, parent=cls.sway)
        cls.pickers = {}
        for name, weston in (("headless", cls.headless), ("nested", cls.nested)):
            cls.pickers[name] = Picker(s, program_path(), {"WAYLAND_DISPLAY": weston.socket},
                                       settings={"paste_after_pick": True}, name=name,
                                       seat=weston is cls.nested).start()

    def test_display_report(self):
        for name in ("headless", "nested"):
            with self.subTest(compositor=name):
                rc, out, err = self.pickers[name].cmd("--diag")
                self.assertEqual(rc, 0, err)
                lines = out.splitlines()
                self.assertEqual(len(lines), 6, out)
                self.assertRegex(lines[0], r"^display=\S+ type=GdkWaylandDisplay$")
                self.assertEqual(lines[2], "layer_shell_supported=0 layer_compiled=1")
                self.assertRegex(lines[5], r"^layer_mode=0 panel=\d+x\d+\+0\+0$")

    def test_toggle_shows_and_hides_a_normal_window(self):
        weston, picker = self.headless, self.pickers["headless"]
        self.assertEqual(weston.toplevels(TITLE), [])
        picker.toggle()
        views = wait_for(lambda: weston.toplevels(TITLE), 5, "the picker's window in weston's scene graph")
        self.assertEqual(len(views), 1, views)
        x, y, w, h = views[0]
        self.assertEqual((w, h), (1100, 700))
        self.assertTrue(0 <= x and x + w <= 1920 and 0 <= y and y + h <= 1080, views)
        picker.toggle()
        wait_for(lambda: not weston.toplevels(TITLE), 5, "the window to leave the scene graph")
        self.assertCleanOutput(picker)

    def test_pick_copies_and_a_failing_paste_is_reported(self):
        weston, picker = self.nested, self.pickers["nested"]
        typing_env = self.env  # keys go in through sway's seat
        weston_env = weston.client_env(self.client_run)
        face = CATALOGUE[1]["t"]
        picker.toggle()
        # Mapped is focused: weston's desktop shell activates a new toplevel as it maps it.
        wait_for(lambda: weston.toplevels(TITLE), 5, "the picker's window")
        type_keys(self.session, typing_env, "zyxwflip")
        type_keys(self.session, typing_env, "-k", "Return", "-p", "VoidSymbol")
        wait_for(lambda: clipboard(self.session, weston_env) == face, 5, "the face on weston's clipboard")
        wait_for(lambda: not weston.toplevels(TITLE), 5, "the picker to hide after the pick")
        # weston offers no virtual keyboard for wtype (so wtype is not even tried) and this session
        # no remote-desktop portal: the user is told so, with what to do, in the log and the footer.
        said = ("zelvorn-picker: could not paste: this desktop offers no way to send the paste key; install "
                "xdg-desktop-portal and the portal of your desktop. The face is on the clipboard: paste it "
                "yourself, or turn off paste after pick in Settings.")
        wait_for(lambda: said in picker.output().splitlines(), 5, "the failed paste to be reported")
        self.assertEqual(clipboard(self.session, weston_env), face)
        self.assertCleanOutput(picker)


if __name__ == "__main__":
    unittest.main(verbosity=2)
