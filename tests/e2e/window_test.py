#!/usr/bin/python3
"""The normal-mode window: placed under the pointer inside the work area, and hidden again
shortly after another window takes the focus."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from harness import DesktopTest, catalogue_entries, holds_for, main, settings_text  # noqa: E402

ENTRIES = catalogue_entries(tiles=20)


class WindowTest(DesktopTest):
    def test_window_is_centred_on_the_pointer_and_kept_on_screen(self):
        d = self.d
        d.start_instance(catalogue=ENTRIES, settings=settings_text(paste=False))
        cases = [
            ((10, 10), (0, 0)),
            ((1910, 1070), (820, 380)),
            ((960, 540), (410, 190)),
            ((700, 1000), (150, 380)),
        ]
        for pointer, origin in cases:
            with self.subTest(pointer=pointer):
                d.pointer(*pointer)
                wid = d.show()[0]
                self.assertEqual(d.geometry(wid), origin + (1100, 700))
                d.send("toggle\n")
                d.wait_hidden()

    def test_focus_elsewhere_hides_unless_the_pointer_is_inside(self):
        d = self.d
        _, target = d.start_target()
        d.start_instance(catalogue=ENTRIES, settings=settings_text(paste=False, on_top=False))
        for pointer_inside in (True, False):
            with self.subTest(pointer_inside=pointer_inside):
                d.pointer(960, 300)
                wid = d.show()[0]
                shown = time.monotonic()
                if not pointer_inside:
                    d.pointer(1800, 1000)
                # Focus changes in the first 400 ms after a show never hide the panel: wait that
                # guard out (a stretch of time, nothing to watch) before moving the focus.
                time.sleep(max(0.0, 0.6 - (time.monotonic() - shown)))
                before_focus = time.monotonic()
                d.focus(target)
                if pointer_inside:
                    self.assertTrue(holds_for(lambda: d.viewable(wid), 1.0), "the panel hid with the pointer inside it")
                    d.send("toggle\n")
                    d.wait_hidden()
                else:
                    d.wait_hidden(5)
                    # The focus can only have left the panel after before_focus.
                    self.assertGreaterEqual(time.monotonic() - before_focus, 0.2,
                                            "the panel hid before its 200 ms timer")


if __name__ == "__main__":
    main()
