#!/usr/bin/python3
"""The picker as a layer-shell overlay under headless sway on a 1920x1080 output: the overlay
mapped on the overlay layer under its namespace, drawn only where the centred panel is, and
pointer input that reaches the window beneath everywhere but on the panel."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from wayland_session import (Client, Picker, Pointer, WaylandCase, overlay_events, pointer_tool,  # noqa: E402
                             program_path, wait_for)

PANEL_X, PANEL_Y, PANEL_W, PANEL_H = 410, 190, 1100, 700

# Points well inside the panel and well outside it, where the screen picture is compared.
INSIDE_SAMPLES = [(PANEL_X + PANEL_W * i // 8, PANEL_Y + PANEL_H * j // 8) for i in range(1, 8) for j in range(1, 8)]
OUTSIDE_SAMPLES = [(x, y) for x in (60, 200, 1700, 1860) for y in (150, 500, 1000)] + \
                  [(x, y) for x in (700, 1200) for y in (120, 950)]


class LayerOverlay(WaylandCase):
    tools = ("wtype", "grim")

    @classmethod
    def set_up_session(cls, s):
        cls.pointer = Pointer(s, pointer_tool(), cls.env)
        cls.beneath = Client(s, "gtk3-clicks", "beneath", cls.env)
        cls.beneath.wait_event(lambda e: e["event"] == "ready", 10, "the window beneath")
        cls.pointer.do("move 960 1070")  # away from the points the tests look at
        cls.baseline = cls.sway.settled_screenshot(cls.client_run)
        cls.picker = Picker(s, program_path(), {"WAYLAND_DISPLAY": cls.sway.socket}).start()

    def changed(self, img, points):
        return [p for p in points if img.pixel(*p) != self.baseline.pixel(*p)]

    def panel_drawn(self):
        img = self.sway.screenshot(self.client_run)
        return len(self.changed(img, INSIDE_SAMPLES)) > 0.9 * len(INSIDE_SAMPLES), img

    def wait_shown(self):
        return wait_for(lambda: self.panel_drawn()[0], 5, "the panel on screen", interval=0.1)

    def wait_hidden(self):
        wait_for(lambda: not self.panel_drawn()[0], 5, "the panel to leave the screen", interval=0.1)

    def overlay_events(self):
        return overlay_events(self.sway)

    def show(self):
        if not self.panel_drawn()[0]:
            self.picker.toggle()
            self.wait_shown()

    def test_2_toggle_maps_overlay_layer(self):
        self.assertFalse(self.panel_drawn()[0], "the panel shows before any toggle")
        created, destroyed = self.overlay_events()
        self.picker.toggle()
        # sway logs every new layer surface with its namespace, layer (3 = overlay) and anchors
        # (15 = all four edges); layer surfaces are not part of its IPC tree.
        wait_for(lambda: self.overlay_events()[0] == created + 1, 5, "sway to log the overlay surface")
        self.wait_shown()
        shot = self.sway.screenshot(self.client_run)
        self.assertEqual(self.changed(shot, OUTSIDE_SAMPLES), [],
                         "the overlay covers the screen outside the panel")
        names = [w.get("name") for w in self.sway.windows()]
        self.assertNotIn("Zelvorn Picker", names, "the picker is a tiled window, not a layer surface")
        self.assertIn("beneath", names)

        self.picker.toggle()
        wait_for(lambda: self.overlay_events()[1] == destroyed + 1, 5, "the overlay surface to go")
        self.wait_hidden()
        self.assertEqual(self.overlay_events()[0], created + 1, "a second surface was created")

    def test_3_clicks_outside_the_panel_reach_the_window_beneath(self):
        # (x, y, reaches the window beneath): the panel's edges are exact.
        cases = [
            (PANEL_X, PANEL_Y + 300, False),
            (PANEL_X + PANEL_W - 1, PANEL_Y + 300, False),
            (PANEL_X + 500, PANEL_Y, False),
            (PANEL_X + 500, PANEL_Y + PANEL_H - 1, False),
            (PANEL_X - 1, PANEL_Y + 300, True),
            (PANEL_X + PANEL_W, PANEL_Y + 300, True),
            (PANEL_X + 500, PANEL_Y - 1, True),
            (PANEL_X + 500, PANEL_Y + PANEL_H, True),
            (100, 100, True),
            (1800, 1000, True),
        ]
        # The input region must hold on every show, not only the first: hiding destroys the layer
        # surface and the next show creates a new one (while the canvas keeps its size).
        if self.overlay_events()[1] == 0:
            self.picker.toggle()
            self.wait_shown()
            self.picker.toggle()
            self.wait_hidden()
        # Clicks on the panel first: they keep the picker focused and shown.
        for x, y, reaches in sorted(cases, key=lambda c: c[2]):
            with self.subTest(x=x, y=y):
                self.show()
                self.beneath.drain()
                self.pointer.click_at(x, y)
                if reaches:
                    ev = self.beneath.wait_event(lambda e: e["event"] == "click", 3, "a click beneath")
                    self.assertEqual((ev["x"], ev["y"]), (x, y))
                else:
                    got = [e for e in self.beneath.drain(settle=0.5) if e["event"] == "click"]
                    self.assertEqual(got, [], "a click on the panel went through")
                    self.assertTrue(self.panel_drawn()[0], "a click on the panel hid it")
        self.assertCleanOutput(self.picker)


if __name__ == "__main__":
    unittest.main(verbosity=2)
