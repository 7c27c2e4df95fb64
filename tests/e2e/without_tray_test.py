#!/usr/bin/python3
"""Without a tray (no tray host on the session, as GNOME by default) the panel itself leads to
the settings: Ctrl+comma and the gear in its header. In the pane an accent too dark to read is
refused with the failing contrast named, and the saved file stays as it was."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from harness import DesktopTest, catalogue_entries, holds_for, main, near, rgb, settings_text, wait_for  # noqa: E402
from layout import SWATCHES, centre, picker_layout, settings_layout  # noqa: E402

ENTRIES = catalogue_entries(tiles=20)
PW, PH = 1100, 700


class WithoutTrayTest(DesktopTest):
    bus = False  # nobody to show a tray item to

    def start(self):
        d = self.d
        d.pointer(960, 540)
        self.proc = d.start_instance(catalogue=ENTRIES, settings=settings_text(paste=False))
        wid, x, y, w, h = d.show()
        self.assertEqual((w, h), (PW, PH))
        self.origin = (x, y)
        self.wid = wid
        self.S = settings_layout(PW, PH)

    def at(self, point):
        return (self.origin[0] + point[0], self.origin[1] + point[1])

    def pane_open(self):
        # The third swatch is painted opaque in its own colour only while the pane is open.
        sw = self.S["swatch"][2]
        return near(self.d.pixel(*self.at((sw[0] + 22, sw[1] + 11))), rgb(SWATCHES[2]))

    def test_ctrl_comma_and_the_gear_open_the_settings(self):
        self.start()
        d = self.d
        self.assertFalse(self.pane_open())
        d.key("ctrl+comma")
        wait_for(self.pane_open, 5, "the settings pane after Ctrl+comma")
        d.key("Escape")
        wait_for(lambda: not self.pane_open(), 5, "the pane to close")
        if not d.panel_visible():
            d.show()
        gear = picker_layout(PW, PH)["header"]
        d.click(*self.at((int(gear[0] + gear[2] - 11), int(gear[1] + 11))))
        wait_for(self.pane_open, 5, "the settings pane after a click on the gear")
        d.x("import", "-window", "root", "-crop", f"{PW}x{PH}+{self.origin[0]}+{self.origin[1]}",
            os.path.join(d.logs, "pane.png"))

    def test_an_accent_too_dark_to_read_is_refused(self):
        self.start()
        d = self.d
        path = os.path.join(d.config, "settings.json")
        with open(path, "rb") as f:
            before = f.read()
        stamp = os.stat(path).st_mtime_ns
        d.key("ctrl+comma")
        wait_for(self.pane_open, 5, "the settings pane")
        d.key("ctrl+a")
        d.type("#101010")
        d.click(*self.at(centre(self.S["save"])))
        # The refusal in the message line, in red, while the pane stays open.
        x, y, w, h = self.S["message"]

        def message_has_red():
            rows = d.pixels(*self.at((x, y)), 400, int(h))
            return any(px[0] > 200 and px[1] < 140 for row in rows for px in row)
        wait_for(message_has_red, 5, "the refusal in the message line")
        self.assertTrue(holds_for(self.pane_open, 0.5), "the pane closed on a refused accent")
        d.x("import", "-window", "root", "-crop", f"{PW}x{PH}+{self.origin[0]}+{self.origin[1]}",
            os.path.join(d.logs, "refused.png"))
        with open(path, "rb") as f:
            self.assertEqual(f.read(), before)
        self.assertEqual(os.stat(path).st_mtime_ns, stamp)
        # The panel keeps its accent: the stroke on its left edge.
        self.assertTrue(near(d.pixel(self.origin[0], self.origin[1] + PH // 2), rgb("#ff6fae")))


if __name__ == "__main__":
    main()
