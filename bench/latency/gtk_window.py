#!/usr/bin/python3
"""The anchor of a cold start: a per-use GTK 3 window, as a script would open one, with a
few faces in it. Runs until it is ended."""
import gi

gi.require_version("Gtk", "3.0")
from gi.repository import Gtk  # noqa: E402

win = Gtk.Window(title="Zelvorn Anchor")
win.set_default_size(1100, 700)
win.add(Gtk.Label(label="(^_^)  (;_;)  (>_<)  ¯\\_(ツ)_/¯"))
win.connect("destroy", Gtk.main_quit)
win.show_all()
Gtk.main()
