#!/usr/bin/python3
"""A plain GTK 3 window with one text entry, standing in for the application the user was
typing in. Prints the entry's text on a line of its own after every change.
Usage: entry_window.py TITLE"""

import sys

import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402


def main():
    title = sys.argv[1] if len(sys.argv) > 1 else "zv-e2e-target"
    window = Gtk.Window(title=title)
    window.set_default_size(400, 120)
    window.move(40, 800)
    entry = Gtk.Entry()
    entry.connect("changed", lambda e: print("text:" + e.get_text(), flush=True))
    window.add(entry)
    window.connect("destroy", Gtk.main_quit)
    window.show_all()
    print("ready", flush=True)
    Gtk.main()


if __name__ == "__main__":
    main()
