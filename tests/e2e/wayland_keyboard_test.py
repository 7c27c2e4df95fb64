#!/usr/bin/python3
"""The keyboard alone on the layer-shell overlay under headless sway: Tab to the chips, End to
the last one, Space to narrow the grid, Tab into the grid and Enter to pick, through wtype's
virtual keyboard."""
import os
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from wayland_session import (CATALOGUE, Picker, Session, Sway, WaylandCase, clipboard, overlay_events,  # noqa: E402
                             program_path, require_tools, type_keys, wait_until)


class KeyboardOnOverlay(WaylandCase):
    @classmethod
    def setUpClass(cls):
        require_tools("sway", "swaymsg", "wtype", "wl-paste")
        cls.session = s = Session("wayland-keyboard")
        try:
            cls.sway = Sway(s).start()
            cls.client_run = s.mkdir("clients-run")
            cls.env = cls.sway.client_env(cls.client_run)
            cls.sway.keep_keyboard(cls.client_run)
            cls.picker = Picker(s, program_path(), {"WAYLAND_DISPLAY": cls.sway.socket},
                                settings={"paste_after_pick": False}).start()
        except BaseException:
            s.dump()
            s.close()
            cls.session = None
            raise

    def test_chip_then_face_from_the_keyboard(self):
        s, env = self.session, self.env
        created, destroyed = overlay_events(self.sway)
        centre = (960, 540)
        before = self.sway.screenshot(self.client_run).pixel(*centre)
        self.picker.toggle()
        wait_until(lambda: overlay_events(self.sway)[0] == created + 1, 10, "the overlay to map")
        wait_until(lambda: self.sway.screenshot(self.client_run).pixel(*centre) != before, 10, "the panel on screen",
                   interval=0.1)
        time.sleep(0.2)
        # Chips: favourites, bear, bird, table (one face each, by name). End reaches "table";
        # unfiltered, the grid would start with the bird. VoidSymbol last: see pick_face.
        type_keys(s, env, "-k", "Tab", "-k", "End", "-k", "space", "-k", "Tab", "-k", "Return", "-p", "VoidSymbol")
        wait_until(lambda: overlay_events(self.sway)[1] == destroyed + 1, 10, "the overlay to hide after the pick")
        wait_until(lambda: clipboard(s, env) == CATALOGUE[1]["t"], 10, "the table flip on the clipboard")


if __name__ == "__main__":
    unittest.main(verbosity=2)
