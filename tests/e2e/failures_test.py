#!/usr/bin/python3
"""Failures that reach the user: a broken catalogue opens the built-in faces with a notice in
the panel's footer (and a reload keeps what works until the file is mended), an instance that
cannot start makes --toggle fail with its own message, and a detached instance's failures land
in its log file."""

import json
import os
import signal
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from harness import SOURCE_DIR, DesktopTest, catalogue_entries, main, read_text, settings_text, wait_for  # noqa: E402
from sni_watcher import Watcher  # noqa: E402

with open(os.path.join(SOURCE_DIR, "resources", "zelvorn.json"), encoding="utf-8") as f:
    FIRST_BUILTIN = json.load(f)[0]["t"]

ENTRIES = catalogue_entries(tiles=20)
PW, PH = 1100, 700
# A typo while editing: the comma after the second entry's face is missing.
BROKEN = '[\n {"t": "(o_o)", "c": "x"},\n {"t": "(x_x)" "c": "y"}\n]\n'
WRONG_TYPE = '[{"t": "(o_o)"},\n {"t": 5}]'


def log_path(d):
    return os.path.join(d.home, ".local", "state", "zelvorn-picker", "zelvorn-picker.log")


class CatalogueTest(DesktopTest):
    def footer_ink(self, origin):
        """How many pixels of the footer's band differ from the panel's plain background: the
        notice box and its text, or nothing where the grid has no tiles."""
        x, y = origin
        rows = self.d.pixels(x + 20, y + PH - 46, 500, 32)
        bg = self.d.pixel(x + PW - 40, y + PH - 6)  # below the footer, plain panel
        return sum(1 for row in rows for px in row if max(abs(a - b) for a, b in zip(px, bg)) > 12)

    def pick_first(self):
        d = self.d
        d.show()
        d.key("Return")
        d.wait_hidden()
        return wait_for(d.clipboard, 5, "a face on the clipboard")

    def test_broken_catalogue_opens_the_builtin_faces_with_the_message_in_the_footer(self):
        d = self.d
        watcher = Watcher(d.env["DBUS_SESSION_BUS_ADDRESS"])
        self.addCleanup(watcher.close)
        path = d.write_config("zelvorn.json", BROKEN)
        stamp = os.stat(path).st_mtime_ns
        d.pointer(960, 540)
        proc = d.start_instance(settings=settings_text(paste=False))
        item = watcher.wait_item()
        menu = watcher.properties(item)["Menu"]

        said = f"zelvorn-picker: could not load data: {path}:3:14: unexpected string constant \"(x_x)\", " \
               "expected character `,'; showing the built-in faces"
        wait_for(lambda: said in proc.stderr().splitlines(), 5, "the message naming the file and the place")
        wid, x, y, w, h = d.show()
        self.assertEqual((w, h), (PW, PH))
        wait_for(lambda: self.footer_ink((x, y)) > 400, 5, "the notice in the footer")
        d.key("Escape")
        d.wait_hidden()
        self.assertEqual(self.pick_first(), FIRST_BUILTIN)

        # Still broken, another way: the faces stay, the notice says what is wrong now.
        with open(path, "w") as f:
            f.write(WRONG_TYPE)
        watcher.click(item.bus_name, menu, "Reload data")
        said = f"zelvorn-picker: reload failed: {path}: entry 2: json: cannot unmarshal number into " \
               "Entry.t of type string; kept the faces loaded before"
        wait_for(lambda: said in proc.stderr().splitlines(), 5, "the reload's message")
        wid, x, y, w, h = d.show()
        wait_for(lambda: self.footer_ink((x, y)) > 400, 5, "the notice in the footer")
        d.key("Escape")
        d.wait_hidden()
        self.assertEqual(self.pick_first(), FIRST_BUILTIN)
        self.assertEqual(read_text(path), WRONG_TYPE, "the file on disk was changed")

        # Mended: its faces replace the built-in ones and the footer empties.
        d.write_catalogue(ENTRIES)
        watcher.click(item.bus_name, menu, "Reload data")
        wait_for(lambda: "zelvorn-picker: reloaded 28 zelvorn in 3 categories" in proc.stderr(), 5, "the reload")
        wid, x, y, w, h = d.show()
        wait_for(lambda: self.footer_ink((x, y)) == 0, 5, "the footer to empty")
        d.key("Escape")
        d.wait_hidden()
        self.assertEqual(self.pick_first(), ENTRIES[0]["t"])
        self.assertNotEqual(stamp, 0)


class StartTest(DesktopTest):
    bus = False

    def test_toggle_reports_an_instance_that_cannot_start_and_leaves_no_socket(self):
        d = self.d
        env = dict(d.env)
        del env["DISPLAY"]
        started = time.monotonic()
        t = d.start_picker("--toggle", env=env, name="picker-toggle")
        self.assertEqual(t.wait(10), 1, t.stderr())
        self.assertLess(time.monotonic() - started, 3.0, "--toggle waited out its time-out")
        log = log_path(d)
        self.assertEqual(t.stderr(), "zelvorn-picker --toggle: the new instance ended: cannot open a display "
                                     f"(log: {log})\n")
        self.assertIn("zelvorn-picker: cannot open a display\n", read_text(log))
        wait_for(lambda: not d.picker_pids(), 5, "the failed instance to be gone")
        self.assertFalse(os.path.exists(d.socket_path), "the failed instance left its socket behind")

    def test_detached_instance_logs_a_paste_failure(self):
        d = self.d
        # An xdotool that refuses, the way a paste tool fails on a desktop it cannot drive.
        fakebin = os.path.join(d.dir, "fakebin")
        os.mkdir(fakebin)
        with open(os.path.join(fakebin, "xdotool"), "w") as f:
            f.write("#!/bin/sh\necho 'xdo: this display refuses synthetic keys' >&2\nexit 1\n")
        os.chmod(os.path.join(fakebin, "xdotool"), 0o755)
        env = dict(d.env, PATH=fakebin + ":" + d.env["PATH"])
        d.write_catalogue(ENTRIES)
        d.write_config("settings.json", settings_text(paste=True))
        d.pointer(960, 540)
        t = d.start_picker("--toggle", env=env, name="picker-toggle")
        self.assertEqual(t.wait(10), 0, t.stderr())
        wid = d.wait_visible()
        d.focus(wid)
        d.key("Return")
        d.wait_clipboard(ENTRIES[0]["t"])
        log = log_path(d)
        wait_for(lambda: "xdo: this display refuses synthetic keys" in read_text(log), 5, "the paste failure in the log")
        lines = [l for l in read_text(log).splitlines() if l.startswith("zelvorn-picker:")]
        self.assertEqual(lines, ["zelvorn-picker: could not paste: xdotool: exit status 1: xdo: this display "
                                 "refuses synthetic keys. The face is on the clipboard: paste it yourself, or "
                                 "turn off paste after pick in Settings."])

    def test_quit_and_a_terminating_signal_end_the_instance_and_remove_its_socket(self):
        d = self.d
        proc = d.start_instance(catalogue=ENTRIES, settings=settings_text(paste=False))
        q = d.start_picker("--quit", name="picker-quit")
        self.assertEqual(q.wait(10), 0, q.stderr())
        self.assertEqual(proc.wait(5), 0, proc.stderr())
        self.assertFalse(os.path.exists(d.socket_path))
        # The way a session ends its programs.
        proc = d.start_instance()
        # Ready: the tray icon is written once the window is built.
        wait_for(lambda: os.path.isdir(os.path.join(d.runtime, "zelvorn-picker")) and
                 os.listdir(os.path.join(d.runtime, "zelvorn-picker")), 10, "the instance to be up")
        [pid] = d.picker_pids()
        os.kill(pid, signal.SIGTERM)
        self.assertEqual(proc.wait(5), 0, proc.stderr())
        self.assertFalse(os.path.exists(d.socket_path))
        q = d.start_picker("--quit", name="picker-quit")
        self.assertEqual(q.wait(10), 1)
        self.assertTrue(q.stderr().startswith("zelvorn-picker --quit: no instance answered: "), q.stderr())


if __name__ == "__main__":
    main()
