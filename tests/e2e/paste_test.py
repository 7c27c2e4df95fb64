#!/usr/bin/python3
"""Paste after pick: the picked face reaches the application that had the focus, and with
the switch off no paste tool runs."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from harness import DesktopTest, catalogue_entries, holds_for, main, settings_text, wait_for  # noqa: E402

ENTRIES = catalogue_entries(tiles=20)


class PasteTest(DesktopTest):
    def test_picked_face_arrives_in_the_focused_application(self):
        d = self.d
        target, target_wid = d.start_target()
        d.pointer(1900, 10)
        d.start_instance(catalogue=ENTRIES, settings=settings_text(paste=True))
        d.show()
        d.type("qzfruit")
        d.key("Return")
        d.wait_hidden()
        wait_for(lambda: "text:(cherry)1" in target.stdout().splitlines(), 10,
                 "the face to be pasted into the target's entry")
        self.assertEqual(d.active_window(), target_wid)
        self.assertEqual(d.clipboard(), "(cherry)1")

    def test_paste_tool_runs_only_when_the_switch_is_on(self):
        for paste in (True, False):
            with self.subTest(paste=paste):
                self.renew()
                d = self.d
                # A stand-in xdotool first on the picker's search path records how it was run.
                fakebin = os.path.join(d.dir, "fakebin")
                record = os.path.join(d.dir, "xdotool-ran")
                os.mkdir(fakebin)
                with open(os.path.join(fakebin, "xdotool"), "w") as f:
                    f.write(f'#!/bin/sh\nprintf "%s\\n" "$*" >> "{record}"\n')
                os.chmod(os.path.join(fakebin, "xdotool"), 0o755)
                env = dict(d.env, PATH=fakebin + ":" + d.env["PATH"])
                d.pointer(1900, 10)
                d.start_instance(catalogue=ENTRIES, settings=settings_text(paste=paste), env=env)
                d.show()
                d.key("Return")
                d.wait_clipboard(ENTRIES[0]["t"])
                d.wait_hidden()
                if paste:
                    wait_for(lambda: os.path.exists(record), 5, "the paste tool to run")
                    with open(record) as f:
                        self.assertEqual(f.read(), "key --clearmodifiers ctrl+v\n")
                else:
                    # The paste would come 250 ms after the pick; watch well past that.
                    self.assertTrue(holds_for(lambda: not os.path.exists(record), 1.5),
                                    "a paste tool ran with paste after pick off")


if __name__ == "__main__":
    main()
