#!/usr/bin/python3
"""One instance per user: the socket, its one-word commands, and starting twice."""

import os
import signal
import socket
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from harness import DesktopTest, holds_for, main, settings_text, wait_for  # noqa: E402

QUIET = settings_text(paste=False)


class InstanceTest(DesktopTest):
    def test_plain_start_builds_hidden_writes_icon_and_binds_socket(self):
        d = self.d
        d.start_instance(settings=QUIET)
        icon = os.path.join(d.runtime, "zelvorn-picker", "heart-ff6fae.png")
        wait_for(lambda: os.path.exists(icon), 10, "the tray icon file")
        with open(icon, "rb") as f:
            self.assertEqual(f.read(8), b"\x89PNG\r\n\x1a\n")
        self.assertEqual(os.stat(os.path.dirname(icon)).st_mode & 0o777, 0o700)
        self.assertTrue(holds_for(lambda: not d.panel_visible(), 0.5), "a plain start must not show the panel")

    def test_second_plain_start_exits_zero_and_shows_the_first(self):
        d = self.d
        first = d.start_instance(settings=QUIET)
        second = d.start_picker(name="picker-second")
        self.assertEqual(second.wait(10), 0)
        self.assertEqual(second.stderr(), "")
        d.wait_visible()
        self.assertTrue(first.running())
        self.assertEqual(len(d.picker_pids()), 1)

    def test_show_twice_stays_and_toggle_twice_returns(self):
        d = self.d
        d.start_instance(settings=QUIET)
        d.send("show\n")
        wid = d.wait_visible()
        d.send("show\n")
        self.assertTrue(holds_for(lambda: d.viewable(wid), 0.4), "a second show must keep the panel visible")
        d.send("toggle\n")
        d.wait_hidden()
        d.send("toggle\n")
        d.wait_visible()
        d.send("toggle\n")
        d.wait_hidden()

    def test_accepted_spellings_show_the_panel(self):
        d = self.d
        d.start_instance(settings=QUIET)
        for word in [b"show\r\n", b"  show \t\n", b"show"]:
            with self.subTest(word=word):
                d.send(word)
                d.wait_visible()
                d.send("toggle\n")
                d.wait_hidden()

    def test_ignored_words_and_only_the_first_line(self):
        # Each case is followed by one "toggle". The commands of both connections are queued
        # before the second one is sent, because the instance closes a connection only after
        # queueing its command; so the panel ends visible exactly when the case did nothing
        # (or, for two lines, when only the first line counted).
        d = self.d
        d.start_instance(settings=QUIET)
        for data in [b"SHOW\n", b"sho", b"showx\n", b"", b"toggle\ntoggle\n"]:
            with self.subTest(data=data):
                if data == b"toggle\ntoggle\n":
                    d.send(data)
                    wid = d.wait_visible()
                    self.assertTrue(holds_for(lambda: d.viewable(wid), 0.4), "the second line must be ignored")
                    d.send("toggle\n")
                    d.wait_hidden()
                    continue
                d.send(data)
                d.send("toggle\n")
                wid = d.wait_visible()
                self.assertTrue(holds_for(lambda: d.viewable(wid), 0.4), f"{data!r} must be ignored")
                d.send("toggle\n")
                d.wait_hidden()

    def test_silent_client_is_closed_after_two_seconds_while_others_are_served(self):
        d = self.d
        d.start_instance(settings=QUIET)
        silent = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        silent.connect(d.socket_path)
        opened = time.monotonic()
        try:
            d.send("show\n")
            d.wait_visible()
            served = time.monotonic() - opened
            silent.settimeout(10)
            self.assertEqual(silent.recv(64), b"")
            closed = time.monotonic() - opened
        finally:
            silent.close()
        self.assertLess(served, closed, "the show must be served while the silent client is still connected")
        self.assertGreaterEqual(closed, 1.8, "the silent client was closed before its 2 s deadline")
        self.assertLess(closed, 6.0, "the silent client was not closed after its 2 s deadline")

    def test_socket_left_by_a_killed_instance_does_not_stop_the_next(self):
        d = self.d
        d.write_config("settings.json", QUIET)
        first = d.start_instance()
        [pid] = d.picker_pids()
        os.kill(pid, signal.SIGKILL)
        # Its `timeout` wrapper ends once the instance is reaped, after its files are closed.
        first.wait(10)
        self.assertTrue(os.path.exists(d.socket_path), "the killed instance should have left its socket file")
        self.assertFalse(d.socket_answers())
        second = d.start_instance()
        d.send("show\n")
        d.wait_visible()
        self.assertTrue(second.running())
        self.assertEqual(len(d.picker_pids()), 1)

    def test_simultaneous_starts_leave_one_instance(self):
        d = self.d
        d.write_config("settings.json", QUIET)
        a = d.start_picker(name="picker-a")
        b = d.start_picker(name="picker-b")
        wait_for(lambda: not a.running() or not b.running(), 20, "one of the two starts to end")
        ended = a if not a.running() else b
        kept = b if ended is a else a
        self.assertEqual(ended.popen.returncode, 0, ended.stderr())
        self.assertTrue(holds_for(kept.running, 1.0))
        self.assertEqual(len(d.picker_pids()), 1)
        # The one left is the one that owns the socket: a show reaches it.
        d.send("show\n")
        d.wait_visible()


if __name__ == "__main__":
    main()
