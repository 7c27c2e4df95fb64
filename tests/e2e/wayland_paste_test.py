#!/usr/bin/python3
"""Picking under headless sway: a query typed into the overlay and Enter put the face on the
Wayland clipboard, and with paste after pick on, the paste keystroke the picker sends through
wtype arrives in the client that had the focus before: Ctrl+V in a GTK 3 entry and a GTK 4
entry, the face itself in a terminal (foot), which sway names by its app id and which is sent
its own paste chord, Ctrl+Shift+V; each when installed."""
import os
import shutil
import subprocess
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from wayland_session import (CATALOGUE, CLIENT, PYTHON, Picker, WaylandCase, pick_face,  # noqa: E402
                             program_path, read_words, wait_for)

CONTROL_MASK = 4

def has_gtk4():
    probe = "import gi; gi.require_version('Gtk', '4.0'); from gi.repository import Gtk"
    return subprocess.run([PYTHON, "-c", probe], capture_output=True).returncode == 0


class PasteIntoClients(WaylandCase):
    tools = ("wtype", "wl-paste")

    @classmethod
    def set_up_session(cls, s):
        # A sway session hands SWAYSOCK to its clients; through it the picker learns which
        # client has the focus.
        cls.picker = Picker(s, program_path(), {"WAYLAND_DISPLAY": cls.sway.socket, "SWAYSOCK": cls.sway.ipc},
                            settings={"paste_after_pick": True}).start()

    def entry_case(self, mode, title, query, face):
        target = self.start_target(mode, title)
        pick_face(self.session, self.sway, self.picker, self.env, query, face)
        target.wait_event(lambda e: e["event"] == "text" and e["text"] == face, 5,
                          "the face pasted into " + title)
        events = target.drain(settle=0.5)  # and then nothing else, which only a pause can show
        keys = [(e["keyval"], e["state"] & CONTROL_MASK) for e in events if e["event"] == "key"]
        self.assertEqual(keys, [("v", CONTROL_MASK)], "keys other than Ctrl+V reached " + title)
        texts = [e["text"] for e in events if e["event"] == "text"]
        self.assertEqual(texts[-1], face, "the entry changed after the paste")

    def test_gtk3_entry(self):
        self.entry_case("gtk3-entry", "gtk3-target", "zyxwflip", CATALOGUE[1]["t"])

    def test_gtk4_entry(self):
        if not has_gtk4():
            self.skipTest("GTK 4 for Python (gir1.2-gtk-4.0) is not installed")
        self.entry_case("gtk4-entry", "gtk4-target", "zyxwhug", CATALOGUE[2]["t"])

    def test_terminal(self):
        if shutil.which("foot") is None:
            self.skipTest("foot is not installed")
        record = self.session.path("tty-bytes.txt")
        term = self.session.spawn("foot", ["foot", "--title=term-target", PYTHON, CLIENT, "tty", record],
                                  self.env, limit=120)
        wait_for(lambda: "ready" in read_words(record), 10, "the terminal client", interval=0.1)
        self.sway.focus("term-target")
        face = CATALOGUE[0]["t"]
        pick_face(self.session, self.sway, self.picker, self.env, "quokkabird", face)
        # Ctrl+V would reach the terminal's program as the control byte 0x16; the terminal's
        # own chord pastes the face's bytes, and nothing else arrives.
        wait_for(lambda: "".join(read_words(record)[1:]) == face.encode().hex(), 5,
                 "the face's bytes in the terminal")
        time.sleep(0.5)  # nothing more may arrive, which only a pause can show
        self.assertEqual("".join(read_words(record)[1:]), face.encode().hex())
        self.assertTrue(term.running())

    def test_zz_clean_output(self):
        self.assertCleanOutput(self.picker)
        self.assertNotIn("paste:", self.picker.output())


if __name__ == "__main__":
    unittest.main(verbosity=2)
