#!/usr/bin/python3
"""Racing starts and toggles with no instance running: one instance wins, and its panel has
been toggled exactly once per --toggle, whoever won."""

import os
import signal
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from harness import DesktopTest, holds_for, main, settings_text, wait_for  # noqa: E402


def children(pid):
    """Process ids of the live children of pid."""
    out = []
    for entry in os.listdir("/proc"):
        try:
            with open(f"/proc/{entry}/stat") as f:
                fields = f.read().rsplit(")", 1)[1].split()
        except (OSError, IndexError):
            continue
        if int(fields[1]) == pid and fields[0] != "Z":
            out.append(int(entry))
    return out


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
        # The panel opens around the pointer, which then keeps a focus change from hiding it:
        # only a word to the instance may hide it here.
        d.pointer(960, 540)
        for rnd in range(50):
            start = d.start_picker(name="picker-start")
            toggle = d.start_picker("--toggle", name="picker-toggle")
            self.assertEqual(toggle.wait(30), 0, f"round {rnd}: {toggle.stderr()}")
            # Shown for good: a stray "show" before the toggle would leave it closed, and stays so.
            wait_for(lambda: holds_for(d.panel_visible, 0.5), 15, f"round {rnd}: the panel to stay shown")
            self.assertEqual(len(d.picker_pids()), 1, f"round {rnd}")
            self.quit_instance()
            self.assertEqual(start.wait(10), 0, f"round {rnd}: {start.stderr()}")

    def test_a_plain_start_while_a_toggle_starts_the_instance_leaves_the_panel_shown(self):
        # A plain start that came once the toggle's instance listened, before the toggle's word,
        # showed the panel first and the toggle then hid it (3 of 120 rounds, the start 0-390 ms
        # after the toggle). Here the toggle is held still over that moment, by SIGSTOP.
        d = self.d
        d.write_config("settings.json", settings_text(paste=False))
        d.pointer(960, 540)
        toggle = d.start_picker("--toggle", name="picker-toggle")
        client = wait_for(lambda: children(toggle.pid), 10, "the --toggle client")[0]
        instance = wait_for(lambda: children(client), 10, "the instance it starts")[0]
        os.kill(client, signal.SIGSTOP)
        try:
            wait_for(d.socket_answers, 20, "the instance to listen")
            start = d.start_picker(name="picker-start")
            # Its word, had it been let through, is heard within this time.
            holds_for(start.running, 1.0)
        finally:
            os.kill(client, signal.SIGCONT)
        self.assertEqual(toggle.wait(30), 0, toggle.stderr())
        self.assertEqual(start.wait(30), 0, start.stderr())
        wait_for(lambda: holds_for(d.panel_visible, 0.5), 15, "the panel to stay shown")
        self.assertEqual(d.picker_pids(), [instance])

    def test_simultaneous_toggles_start_one_instance_and_each_toggles_once(self):
        # 200 of them once spawned 284 instances, and the panel's state was right in 3 of 10 rounds.
        d = self.d
        d.write_config("settings.json", settings_text(paste=False))
        for n in (12, 15, 20):
            toggles = [d.start_picker("--toggle", name="picker-toggle") for _ in range(n)]
            for t in toggles:
                self.assertEqual(t.wait(60), 0, t.stderr())
            self.assertEqual(len(d.picker_pids()), 1, f"{n} toggles")
            # A client is done once its word is written; the instance may still be carrying
            # the words out, so the state that counts is the one that lasts.
            wait_for(lambda: holds_for(lambda: d.panel_visible() == bool(n % 2), 0.5), 15,
                     f"the panel {'shown' if n % 2 else 'hidden'} after {n} toggles")
            self.quit_instance()



if __name__ == "__main__":
    main()
