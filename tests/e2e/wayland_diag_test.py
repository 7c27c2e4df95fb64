#!/usr/bin/python3
"""The display report under headless sway on a 1920x1080 output: layer-shell is offered, the
window is built as an overlay, and its panel is the centred 1100x700 rectangle."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from wayland_session import WaylandCase, base_env, program_path  # noqa: E402


class DisplayReport(WaylandCase):
    keyboard = False

    def report(self):
        runtime = self.session.mkdir("diag-run")
        env = base_env(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=self.sway.socket, HOME=runtime)
        rc, out, err = self.session.run([program_path(), "--diag"], env)
        self.assertEqual(rc, 0, err)
        self.assertEqual(len(out.splitlines()), 6, out)
        return out.splitlines()

    def test_layer_shell_is_reported(self):
        display, visual, layer, depths, rgba, window = self.report()
        self.assertEqual(display, "display=%s type=GdkWaylandDisplay" % self.sway.socket)
        self.assertEqual(visual, "visual_rgba=yes depth=32 alpha_capable=1")
        self.assertEqual(layer, "layer_shell_supported=1 layer_compiled=1")
        self.assertEqual(depths, "window_visual_depth=32 gdkwindow_visual_depth=32")
        self.assertEqual(rgba, "gdkwindow_rgba=1")
        self.assertRegex(window, r"^layer_mode=1 panel=")

    def test_panel_is_centred_on_the_output(self):
        self.assertEqual(self.report()[5], "layer_mode=1 panel=1100x700+410+190")

if __name__ == "__main__":
    unittest.main(verbosity=2)
