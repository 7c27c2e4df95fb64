#!/usr/bin/python3
"""--toggle: with no instance it starts one detached that shows its panel; with one it
opens and closes the panel and starts nothing."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from harness import DesktopTest, holds_for, main, settings_text  # noqa: E402


def session_id(pid):
    with open(f"/proc/{pid}/stat") as f:
        return int(f.read().rsplit(")", 1)[1].split()[3])


class ToggleTest(DesktopTest):
    def test_toggle_without_instance_starts_one_detached(self):
        d = self.d
        d.write_config("settings.json", settings_text(paste=False))
        started = time.monotonic()
        t = d.start_picker("--toggle", name="picker-toggle")
        self.assertEqual(t.wait(10), 0, t.stderr())
        self.assertLess(time.monotonic() - started, 6.0, "--toggle must return within its 5 s wait")
        self.assertEqual(t.stderr(), "")
        d.wait_visible()
        [pid] = d.picker_pids()
        self.assertNotEqual(pid, t.pid)
        # A new session of its own: not bound to the caller's terminal or process group.
        self.assertEqual(session_id(pid), pid)
        self.assertTrue(os.path.exists(d.socket_path))
        with open(f"/proc/{pid}/cmdline", "rb") as f:
            self.assertEqual(f.read().split(b"\0")[1:], [b""], "the detached instance takes no arguments")

    def test_toggle_with_instance_opens_and_closes_without_new_process(self):
        d = self.d
        d.start_instance(settings=settings_text(paste=False))
        before = d.picker_pids()
        for expect_visible in (True, False, True):
            t = d.start_picker("--toggle", name="picker-toggle")
            self.assertEqual(t.wait(10), 0, t.stderr())
            if expect_visible:
                wid = d.wait_visible()
            else:
                d.wait_hidden()
            self.assertEqual(d.picker_pids(), before, "--toggle must not start another instance")
        self.assertTrue(holds_for(lambda: d.viewable(wid), 0.3))


if __name__ == "__main__":
    main()
