#!/usr/bin/python3
"""--toggle: with no instance it starts one detached that shows its panel; with one it
opens and closes the panel and starts nothing; racing starts and toggles end with one instance
whose panel has been toggled exactly once per --toggle."""

import os
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from harness import DesktopTest, holds_for, main, settings_text, wait_for  # noqa: E402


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


class RacingStartsTest(DesktopTest):
    def quit_instance(self):
        d = self.d
        q = d.start_picker("--quit", name="picker-quit")
        self.assertEqual(q.wait(20), 0, q.stderr())
        wait_for(lambda: not d.picker_pids(), 10, "the instance to end")

    def test_a_start_and_a_toggle_racing_leave_the_panel_shown(self):
        # The start's look for a running instance once sent "show" to the instance the toggle
        # started, and the toggle then hid it again: 4-5 % of rounds ended with the panel closed.
        d = self.d
        d.write_config("settings.json", settings_text(paste=False))
        for rnd in range(50):
            start = d.start_picker(name="picker-start")
            toggle = d.start_picker("--toggle", name="picker-toggle")
            self.assertEqual(toggle.wait(30), 0, f"round {rnd}: {toggle.stderr()}")
            d.wait_visible(timeout=15)
            self.assertEqual(len(d.picker_pids()), 1, f"round {rnd}")
            self.assertTrue(holds_for(lambda: d.panel_visible(), 0.2), f"round {rnd}: the panel closed again")
            self.quit_instance()
            self.assertEqual(start.wait(10), 0, f"round {rnd}: {start.stderr()}")

    def test_simultaneous_toggles_start_one_instance_and_each_toggles_once(self):
        # 200 of them once spawned 284 instances, and the panel's state was right in 3 of 10 rounds.
        d = self.d
        d.write_config("settings.json", settings_text(paste=False))
        for n in (12, 15, 20):
            toggles = [d.start_picker("--toggle", name="picker-toggle") for _ in range(n)]
            for t in toggles:
                self.assertEqual(t.wait(60), 0, t.stderr())
            self.assertEqual(len(d.picker_pids()), 1, f"{n} toggles")
            if n % 2:
                d.wait_visible()
            self.assertTrue(holds_for(lambda: d.panel_visible() == bool(n % 2), 0.5), f"{n} toggles")
            self.quit_instance()


if __name__ == "__main__":
    main()
