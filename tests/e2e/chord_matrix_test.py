#!/usr/bin/python3
"""Which paste chord pastes where: every chord the picker can send, into toolkit fields and
terminals, with the face in both the clipboard and the primary selection, as the picker leaves
it where the desktop does not name the focused window. Under headless kwin_wayland; the picker
itself fills both selections, by a pick pasted into a first window (KWin 5.27's data control
has no primary selection, so wl-copy cannot). The table
is printed (it is the README's); the chord the picker sends to an unnamed window must paste in
every target. A paste arrives in its own time (the target asks the selection's owner for the
text), so each chord is given a few seconds to show what it does; what nothing is seen do
within them is "nothing"."""
import os
import shutil
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from desktops import (KEY_ENTER, KEY_LEFTCTRL, KEY_LEFTSHIFT, KEY_V, KwinCase, Terminal, alacritty,  # noqa: E402
                      vte)
from wayland_session import CATALOGUE, PYTHON, Client, log  # noqa: E402

KEY_INSERT = 110
CHORDS = {"Ctrl+V": (KEY_LEFTCTRL, KEY_V), "Ctrl+Shift+V": (KEY_LEFTCTRL, KEY_LEFTSHIFT, KEY_V),
          "Shift+Insert": (KEY_LEFTSHIFT, KEY_INSERT)}
# What the picker sends where the desktop does not name the window (pasteKey in src/ui/pick.cpp).
UNNAMED_WINDOW_CHORD = "Shift+Insert"
FACE = CATALOGUE[1]["t"]
SHOWS_WITHIN = 3.0  # seconds; a paste takes tens of milliseconds here


def has_module(*code):
    return os.system("%s -c '%s' 2>/dev/null" % (PYTHON, "; ".join(code))) == 0


class ChordMatrix(KwinCase):
    def press(self, chord):
        for code in chord:
            self.keys.do("down %d" % code)
        for code in reversed(chord):
            self.keys.do("up %d" % code)

    def what_arrives(self, read, before, whole):
        """What the target shows beyond `before` once it is `whole` or cannot grow into it, or
        when the time is up."""
        deadline = time.monotonic() + SHOWS_WITHIN
        while True:
            delta = read()[len(before):]
            if delta and (delta == whole or not whole.startswith(delta)) or time.monotonic() > deadline:
                return delta
            time.sleep(0.05)

    def fill_selections(self):
        picker = self.picker("matrix", paste=True)
        holder = self.target("selection-holder")
        self.toggle_to_focus(picker, holder)
        self.keys.type("zyxwflip")
        self.keys.key(KEY_ENTER)
        holder.wait_event(lambda e: e["event"] == "text" and e["text"] == FACE, 20, "the pick pasted")
        self.assertEqual(self.session.run(["wl-paste", "--no-newline", "--primary"], self.env, limit=5)[1], FACE)

    def outcome(self, delta, whole, shown):
        if delta == whole:
            return "pastes"
        return "nothing" if not delta else "types %r" % shown(delta)

    def row(self, read, whole, shown):
        row = {}
        for name, chord in CHORDS.items():
            before = read()
            self.press(chord)
            row[name] = self.outcome(self.what_arrives(read, before, whole), whole, shown)
        return row

    def entry_row(self, mode):
        client = Client(self.session, mode, mode + "-matrix", self.env)
        client.wait_event(lambda e: e["event"] == "ready", 15, mode + " focused")
        last = [""]

        def read():
            for e in client.drain():
                if e["event"] == "text":
                    last[0] = e["text"]
            return last[0]
        return self.row(read, FACE, lambda d: d)

    def terminal_row(self, program, title):
        term = Terminal(self.session, self.env, title, self.keys, program)
        return self.row(term.received, FACE.encode().hex(), bytes.fromhex)

    def test_matrix(self):
        self.fill_selections()
        rows = {"GTK 3 entry": lambda: self.entry_row("gtk3-entry"),
                "GTK 4 entry": lambda: self.entry_row("gtk4-entry")}
        if has_module("import PyQt5.QtWidgets"):
            rows["Qt 5 line edit"] = lambda: self.entry_row("qt5-entry")
        if shutil.which("alacritty"):
            rows["Alacritty"] = lambda: self.terminal_row(alacritty, "alacritty-matrix")
        if has_module("import gi", "gi.require_version(\"Vte\", \"2.91\")", "from gi.repository import Vte"):
            rows["VTE terminal"] = lambda: self.terminal_row(vte, "vte-matrix")
        table = {}
        for target, measure in rows.items():
            table[target] = measure()
            log("MATRIX %s: %s" % (target, ", ".join("%s %s" % kv for kv in table[target].items())))
        for target, row in table.items():
            self.assertEqual(row[UNNAMED_WINDOW_CHORD], "pastes", target)


if __name__ == "__main__":
    unittest.main(verbosity=2)
