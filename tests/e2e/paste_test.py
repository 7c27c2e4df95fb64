#!/usr/bin/python3
"""Paste after pick: the picked face reaches the application that had the focus (a GTK 3
entry through Ctrl+V, a terminal through its Ctrl+Shift+V), with the switch off no paste tool
runs, and without a paste tool the footer says what is missing."""

import os
import shutil
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from harness import DesktopTest, catalogue_entries, holds_for, main, read_words, settings_text, wait_for  # noqa: E402


def read(path):
    with open(path) as f:
        return f.read()


ENTRIES = catalogue_entries(tiles=20)
CLIENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib", "wayland_client.py")
PW, PH = 1100, 700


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

    def test_picked_face_arrives_in_a_terminal_through_its_paste_chord(self):
        # st takes Ctrl+Shift+V (the clipboard); xterm only Shift+Insert (the primary selection).
        for terminal in ("st", "xterm"):
            with self.subTest(terminal=terminal):
                if shutil.which(terminal) is None:
                    self.skipTest(f"{terminal} is not installed")
                self.renew()
                self.terminal_case([terminal, "-T" if terminal == "xterm" else "-t", "term-target", "-e"])

    def terminal_case(self, terminal_argv):
        d = self.d
        record = os.path.join(d.dir, "tty-bytes.txt")
        # The recorder puts the terminal in raw mode and writes every byte it reads, as hex.
        d.spawn("terminal", terminal_argv + ["/usr/bin/python3", CLIENT, "tty", record])
        wait_for(lambda: "ready" in read_words(record), 10, "the terminal's recorder")
        term_wid = d.wait_window("term-target")
        d.focus(term_wid)
        d.pointer(1900, 10)
        d.start_instance(catalogue=ENTRIES, settings=settings_text(paste=True))
        d.send("toggle\n")
        wid = d.wait_visible()
        d.focus(wid)
        d.type("qzfruit")
        d.key("Return")
        d.wait_hidden()
        face = "(cherry)1".encode().hex()
        wait_for(lambda: face in "".join(read_words(record)[1:]), 10, "the face's bytes in the terminal")
        time.sleep(0.5)  # and nothing after them, which only a pause can show
        self.assertEqual("".join(read_words(record)[1:]), face, "the terminal received more than the face")

    def test_without_a_paste_tool_the_footer_says_what_to_install(self):
        d = self.d
        # A search path without xdotool (only the time limit the harness starts things with):
        # the picker finds no tool to paste with.
        empty = os.path.join(d.dir, "emptybin")
        os.mkdir(empty)
        os.symlink(shutil.which("timeout"), os.path.join(empty, "timeout"))
        env = dict(d.env, PATH=empty)
        d.pointer(1900, 10)
        proc = d.start_instance(catalogue=ENTRIES, settings=settings_text(paste=True), env=env)
        said = ("zelvorn-picker: could not paste: xdotool is not installed; install it (package xdotool). "
                "The face is on the clipboard: paste it yourself, or turn off paste after pick in Settings.")
        for _ in range(2):
            wid, x, y, w, h = d.show()
            d.key("Return")
            d.wait_clipboard(ENTRIES[0]["t"])
            d.wait_hidden()
            wait_for(lambda: said in proc.stderr().splitlines(), 5, "the message about the missing tool")
        self.assertEqual(proc.stderr().splitlines().count(said), 1, "told more than once")
        wid, x, y, w, h = d.show()
        # The footer's box and its text, in the band under the grid.
        bg = d.pixel(x + PW - 40, y + PH - 6)
        rows = d.pixels(x + 20, y + PH - 46, 500, 32)
        ink = sum(1 for row in rows for px in row if max(abs(a - b) for a, b in zip(px, bg)) > 12)
        self.assertGreater(ink, 400, "no notice in the footer")
        d.x("import", "-window", "root", "-crop", f"{PW}x{PH}+{x}+{y}", os.path.join(d.logs, "footer.png"))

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
                    # The shell creates the file before printf writes to it: wait for a whole line.
                    wait_for(lambda: os.path.exists(record) and read(record).endswith("\n"), 5,
                             "the paste tool to run")
                    self.assertEqual(read(record), "key --clearmodifiers ctrl+v\n")
                else:
                    # The paste would come 250 ms after the pick; watch well past that.
                    self.assertTrue(holds_for(lambda: not os.path.exists(record), 1.5),
                                    "a paste tool ran with paste after pick off")


if __name__ == "__main__":
    main()
