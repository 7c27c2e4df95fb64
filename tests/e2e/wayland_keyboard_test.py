#!/usr/bin/python3
"""The keyboard alone on the layer-shell overlay under headless sway: Tab to the chips, End to
the last one, Space to narrow the grid, Tab into the grid and Enter to pick, through wtype's
virtual keyboard."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from wayland_session import (CATALOGUE, Picker, WaylandCase, clipboard, overlay_events, program_path,  # noqa: E402
                             show_overlay, type_keys, wait_for)


class KeyboardOnOverlay(WaylandCase):
    tools = ("wtype", "wl-paste")

    @classmethod
    def set_up_session(cls, s):
        cls.picker = Picker(s, program_path(), {"WAYLAND_DISPLAY": cls.sway.socket},
                            settings={"paste_after_pick": False}).start()

    def test_chip_then_face_from_the_keyboard(self):
        s, env = self.session, self.env
        _, destroyed = show_overlay(self.sway, self.picker, self.client_run)
        # Chips: favourites, recent, bear, bird, table (one face each, by name). End reaches "table";
        # unfiltered, the grid would start with the bird. VoidSymbol last: see pick_face.
        type_keys(s, env, "-k", "Tab", "-k", "End", "-k", "space", "-k", "Tab", "-k", "Return", "-p", "VoidSymbol")
        wait_for(lambda: overlay_events(self.sway)[1] == destroyed + 1, 10, "the overlay to hide after the pick")
        wait_for(lambda: clipboard(s, env) == CATALOGUE[1]["t"], 10, "the table flip on the clipboard")


if __name__ == "__main__":
    unittest.main(verbosity=2)
