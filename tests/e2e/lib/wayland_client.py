#!/usr/bin/python3
"""Small Wayland clients that the end-to-end tests put beneath or beside the picker.

Each mode reports what it receives as one JSON object per line on standard output
(or, for the terminal mode, into a file), so a test can wait for exact events:

  gtk3-entry / gtk4-entry  a window with one text entry: "ready" once it has keyboard
                           focus, "text" after every change, "key" for every key press;
                           then "blur" and "focus" when it loses and regains it
  gtk3-clicks              a window that fills its tile: "click" with the position of every
                           button press that reaches it
  qt5-entry                the same as gtk3-entry in a Qt 5 line edit (Qt's Wayland plugin)
  vte COMMAND...           a VTE terminal running COMMAND (nothing on standard output)
  tty                      run inside a terminal: puts the terminal in raw mode and appends
                           the bytes it reads, as hex, to the file given after the mode
"""
import json
import os
import sys


def emit(**event):
    sys.stdout.write(json.dumps(event) + "\n")
    sys.stdout.flush()


def run_gtk3(mode, title):
    import gi
    gi.require_version("Gtk", "3.0")
    gi.require_version("Gdk", "3.0")
    from gi.repository import Gdk, Gtk

    win = Gtk.Window(title=title)
    win.set_default_size(800, 600)
    win.connect("destroy", Gtk.main_quit)
    if mode == "gtk3-entry":
        entry = Gtk.Entry()
        box = Gtk.Box(orientation=Gtk.Orientation.VERTICAL)
        box.pack_start(entry, False, False, 0)
        win.add(box)
        entry.connect("changed", lambda e: emit(event="text", text=e.get_text()))

        def on_key(_w, ev):
            emit(event="key", keyval=Gdk.keyval_name(ev.keyval),
                 hw=ev.hardware_keycode, state=int(ev.state))
            return False
        win.connect("key-press-event", on_key)

        ready = []

        def on_focus(_w, _ev):
            entry.grab_focus()
            emit(event="focus" if ready else "ready")
            ready.append(True)
            return False
        win.connect("focus-in-event", on_focus)
        # When another window (the picker) takes the keyboard, for timing it.
        win.connect("focus-out-event", lambda *_: emit(event="blur") and False)
    else:
        area = Gtk.EventBox()
        area.add_events(Gdk.EventMask.BUTTON_PRESS_MASK)
        area.connect("button-press-event",
                     lambda _w, ev: emit(event="click", x=ev.x_root, y=ev.y_root, button=ev.button) or True)
        win.add(area)
        win.connect("map-event", lambda *_: emit(event="ready") and False)
    win.show_all()
    Gtk.main()


def run_gtk4(title):
    import gi
    gi.require_version("Gtk", "4.0")
    gi.require_version("Gdk", "4.0")
    from gi.repository import Gdk, GLib, Gtk

    loop = GLib.MainLoop()
    win = Gtk.Window(title=title)
    win.set_default_size(800, 600)
    entry = Gtk.Entry()
    win.set_child(entry)
    entry.connect("changed", lambda e: emit(event="text", text=e.get_text()))
    keys = Gtk.EventControllerKey()
    keys.set_propagation_phase(Gtk.PropagationPhase.CAPTURE)

    def on_key(_c, keyval, keycode, state):
        emit(event="key", keyval=Gdk.keyval_name(keyval), hw=keycode, state=int(state))
        return False
    keys.connect("key-pressed", on_key)
    win.add_controller(keys)
    announced = []

    def on_active(w, _pspec):
        if w.is_active() and not announced:
            announced.append(True)
            entry.grab_focus()
            emit(event="ready")
        elif announced:
            emit(event="focus" if w.is_active() else "blur")
    win.connect("notify::is-active", on_active)
    win.connect("close-request", lambda *_: loop.quit() or False)
    win.present()
    loop.run()


def run_qt5(title):
    os.environ["QT_QPA_PLATFORM"] = "wayland"
    from PyQt5.QtWidgets import QApplication, QLineEdit

    class Entry(QLineEdit):
        ready = False

        def focusInEvent(self, ev):
            super().focusInEvent(ev)
            emit(event="focus" if self.ready else "ready")
            self.ready = True

        def focusOutEvent(self, ev):
            super().focusOutEvent(ev)
            emit(event="blur")

    app = QApplication([sys.argv[0]])
    entry = Entry()
    entry.setWindowTitle(title)
    entry.resize(800, 100)
    entry.textChanged.connect(lambda text: emit(event="text", text=text))
    entry.show()
    entry.activateWindow()
    app.exec_()


def run_vte(title, argv):
    import gi
    gi.require_version("Gtk", "3.0")
    gi.require_version("Vte", "2.91")
    from gi.repository import GLib, Gtk, Vte

    win = Gtk.Window(title=title)
    win.set_default_size(800, 600)
    win.connect("destroy", Gtk.main_quit)
    term = Vte.Terminal()
    term.connect("child-exited", lambda *_: Gtk.main_quit())
    win.add(term)
    term.spawn_async(Vte.PtyFlags.DEFAULT, None, argv, None, GLib.SpawnFlags.SEARCH_PATH, None, None, -1, None,
                     None, None)
    win.show_all()
    Gtk.main()


def run_tty(path):
    import termios
    import tty
    fd = sys.stdin.fileno()
    tty.setraw(fd)
    with open(path, "a") as out:
        out.write("ready\n")
        out.flush()
        while True:
            data = os.read(fd, 64)
            if not data:
                return
            out.write(data.hex() + "\n")
            out.flush()


def main():
    mode = sys.argv[1]
    if mode in ("gtk3-entry", "gtk3-clicks"):
        run_gtk3(mode, sys.argv[2] if len(sys.argv) > 2 else mode)
    elif mode == "gtk4-entry":
        run_gtk4(sys.argv[2] if len(sys.argv) > 2 else mode)
    elif mode == "qt5-entry":
        run_qt5(sys.argv[2] if len(sys.argv) > 2 else mode)
    elif mode == "vte":
        run_vte(sys.argv[2], sys.argv[3:])
    elif mode == "tty":
        run_tty(sys.argv[2])
    else:
        sys.exit("unknown mode " + mode)


if __name__ == "__main__":
    main()
