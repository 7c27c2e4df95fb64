"""GNOME and KDE Plasma without a screen, for the end-to-end tests: headless mutter and headless
kwin_wayland, each on a private session bus of the test's own, with a way to type into them.

mutter (`--headless --wayland --no-x11 --virtual-monitor`) has no input devices; keys come from
its own remote-desktop interface on the session bus (`MutterKeys`). Its seat has no keyboard
until a virtual one appears, and the first key after that is swallowed, so the session sends
a lone Shift first and is kept for the whole test (stopping it takes the keyboard focus away).

kwin_wayland (`--virtual --no-lockscreen`) runs as a copy of the binary: the installed one
carries a file capability a container cannot grant. The copy is told to use KWin's own Qt
platform plugin anyway (KWIN_FORCE_OWN_QPA, which KWin otherwise offers only to binaries in its
own folder), and KWIN_WAYLAND_NO_PERMISSION_CHECKS lets the test's fake-input client type
(`KwinKeys`, kwin_keys.c). KWin 5.27 speaks layer-shell version 3.
"""
import os
import shutil
import subprocess
import time
import unittest

from wayland_session import (Client, Failure, Picker, Session, bad_lines, base_env, log, program_path,
                             require_tools, wait_for)

# Linux key codes (linux/input-event-codes.h) of what the tests type on KWin.
_CODES = {c: n for c, n in zip("qwertyuiop", range(16, 26))}
_CODES.update({c: n for c, n in zip("asdfghjkl", range(30, 39))})
_CODES.update({c: n for c, n in zip("zxcvbnm", range(44, 51))})
KEY_ESC, KEY_ENTER, KEY_LEFTCTRL, KEY_LEFTSHIFT, KEY_V = 1, 28, 29, 42, 47

# X keysyms of what the tests type on mutter.
XK_Return, XK_Escape, XK_Shift_L = 0xff0d, 0xff1b, 0xffe1


def private_bus(session, name, **activation_env):
    """A session bus of the test's own; its address. What it starts (the portals) gets
    activation_env: the compositor's socket and the desktop's name, which choose the portal."""
    path = session.path(name + ".sock")
    session.spawn(name, ["dbus-daemon", "--session", "--nofork", "--nopidfile", "--address=unix:path=" + path],
                  base_env(**activation_env), limit=600)
    wait_for(lambda: os.path.exists(path), 10, "the session bus socket")
    return "unix:path=" + path


def portal_dir(session, *names):
    """A folder of the named portal backends alone, for xdg-desktop-portal to load: a GNOME
    machine has no KDE backend, nor a KDE machine GNOME's, which here would start and fail
    without their own desktop, slowing the portal's start by seconds."""
    path = session.mkdir("portals")
    for name in names:
        shutil.copy(os.path.join("/usr/share/xdg-desktop-portal/portals", name + ".portal"), path)
    return path


class Mutter:
    def __init__(self, session, width=1280, height=800):
        self.s = session
        self.run_dir = session.mkdir("mutter-run", 0o700)
        self.bus = private_bus(session, "mutter-bus", XDG_RUNTIME_DIR=self.run_dir, XDG_CURRENT_DESKTOP="GNOME",
                               XDG_DESKTOP_PORTAL_DIR=portal_dir(session, "gnome", "gtk"),
                               WAYLAND_DISPLAY=os.path.join(self.run_dir, "wayland-0"))
        env = base_env(XDG_RUNTIME_DIR=self.run_dir, DBUS_SESSION_BUS_ADDRESS=self.bus, XDG_CURRENT_DESKTOP="GNOME")
        self.proc = session.spawn("mutter", ["mutter", "--headless", "--wayland", "--no-x11",
                                             "--virtual-monitor", "%dx%d" % (width, height)], env, limit=600)
        self.socket = wait_for(lambda: self._find(), 15, "mutter's Wayland socket")
        self.width, self.height = width, height

    def _find(self):
        p = os.path.join(self.run_dir, "wayland-0")
        return p if os.path.exists(p) else None

    def client_env(self, runtime, **extra):
        return base_env(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=self.socket, GDK_BACKEND="wayland",
                        DBUS_SESSION_BUS_ADDRESS=self.bus, XDG_CURRENT_DESKTOP="GNOME", **extra)


class MutterKeys:
    """Keys and pointer through org.gnome.Mutter.RemoteDesktop, one session for the test's life."""

    def __init__(self, bus_address):
        from gi.repository import Gio
        self.Gio = Gio
        flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
        self.conn = Gio.DBusConnection.new_for_address_sync(bus_address, flags, None, None)
        path = wait_for(self._create, 10, "mutter's remote desktop")
        self.path = path
        self._call("Start")
        self.keysym(XK_Shift_L)  # swallowed: the seat's new keyboard's first key

    def _create(self):
        from gi.repository import GLib
        try:
            r = self.conn.call_sync("org.gnome.Mutter.RemoteDesktop", "/org/gnome/Mutter/RemoteDesktop",
                                    "org.gnome.Mutter.RemoteDesktop", "CreateSession", None,
                                    GLib.VariantType("(o)"), 0, 5000, None)
        except GLib.Error:
            return None
        return r.unpack()[0]

    def _call(self, method, args=None):
        self.conn.call_sync("org.gnome.Mutter.RemoteDesktop", self.path, "org.gnome.Mutter.RemoteDesktop.Session",
                            method, args, None, 0, 5000, None)

    def keysym(self, sym, down=None):
        from gi.repository import GLib
        for state in ((True, False) if down is None else (down,)):
            self._call("NotifyKeyboardKeysym", GLib.Variant("(ub)", (sym, state)))

    def type(self, text):
        for ch in text:
            self.keysym(ord(ch))

    def pointer_to(self, x, y, width, height):
        """Absolute position: pushed to the top-left corner, then moved by (x, y)."""
        from gi.repository import GLib
        self._call("NotifyPointerMotionRelative", GLib.Variant("(dd)", (-2.0 * width, -2.0 * height)))
        self._call("NotifyPointerMotionRelative", GLib.Variant("(dd)", (float(x), float(y))))

    def click(self):
        from gi.repository import GLib
        for state in (True, False):
            self._call("NotifyPointerButton", GLib.Variant("(ib)", (272, state)))


class Kwin:
    def __init__(self, session, width=1280, height=800):
        self.s = session
        self.run_dir = session.mkdir("kwin-run", 0o700)
        self.bus = private_bus(session, "kwin-bus", XDG_RUNTIME_DIR=self.run_dir, XDG_CURRENT_DESKTOP="KDE",
                               XDG_DESKTOP_PORTAL_DIR=portal_dir(session, "kde"),
                               WAYLAND_DISPLAY=os.path.join(self.run_dir, "wayland-k"), QT_QPA_PLATFORM="wayland")
        self.binary = session.path("kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), self.binary)  # without the file capability
        env = base_env(XDG_RUNTIME_DIR=self.run_dir, DBUS_SESSION_BUS_ADDRESS=self.bus, XDG_CURRENT_DESKTOP="KDE",
                       KWIN_WAYLAND_NO_PERMISSION_CHECKS="1", KWIN_FORCE_OWN_QPA="1", HOME=session.mkdir("kwin-home"))
        self.proc = session.spawn("kwin", [self.binary, "--virtual", "--no-lockscreen", "--socket", "wayland-k",
                                           "--width", str(width), "--height", str(height)], env, limit=600)
        path = os.path.join(self.run_dir, "wayland-k")
        self.socket = wait_for(lambda: path if os.path.exists(path) else None, 20, "KWin's Wayland socket")
        self.width, self.height = width, height

    def client_env(self, runtime, **extra):
        return base_env(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=self.socket, GDK_BACKEND="wayland",
                        DBUS_SESSION_BUS_ADDRESS=self.bus, XDG_CURRENT_DESKTOP="KDE", **extra)

    def log_text(self):
        return self.proc.output()


class KwinKeys:
    """The fake-input tool (kwin_keys.c): keys by Linux code, driven by lines."""

    def __init__(self, session, tool, env):
        proc = session.spawn("kwin-keys", [tool], env, limit=600, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self.popen = proc.popen
        line = self.popen.stdout.readline().decode().strip()
        if line != "ready":
            raise Failure("fake input did not start: %r %s" % (line, proc.output()))

    def do(self, command):
        self.popen.stdin.write((command + "\n").encode())
        self.popen.stdin.flush()
        line = self.popen.stdout.readline().decode().strip()
        if line != "ok":
            raise Failure("fake input %r answered %r" % (command, line))

    def key(self, code):
        self.do("key %d" % code)

    def type(self, text):
        for ch in text:
            self.key(_CODES[ch])


def kwin_keys_tool():
    path = os.environ.get("ZV_KWIN_KEYS", "")
    if not path or not os.access(path, os.X_OK):
        raise SystemExit("no fake-input tool: set ZV_KWIN_KEYS")
    return path


def elapsed_ms(start):
    return (time.monotonic() - start) * 1000.0


def report(what, ms):
    log("MEASURED %s: %.0f ms" % (what, ms))


FOCUS_IN, FOCUS_OUT = "1b5b49", "1b5b4f"  # ESC [ I and ESC [ O, as the terminal reports focus


def foot(title):
    return ["foot", "--title=" + title]


def alacritty_without_primary_paste(title):
    """Alacritty with Shift+Insert typing a word instead of pasting the primary selection: a
    paste that lands came through the terminal's clipboard chord, Ctrl+Shift+V. (foot 1.13
    dies of a division by zero on an output without a physical size, which is what headless
    kwin_wayland's virtual output has.)"""
    binding = 'key_bindings=[{key: Insert, mods: Shift, chars: "%s"}]' % SHIFT_INSERT_TYPED
    return ["alacritty", "--title", title, "-o", binding, "-e"]


SHIFT_INSERT_TYPED = "<shift+insert>"


def alacritty(title):
    return ["alacritty", "--title", title, "-e"]


def vte(title):
    from wayland_session import CLIENT, PYTHON
    return [PYTHON, CLIENT, "vte", title]


class Terminal:
    """A terminal as a paste target (foot unless `program(title)` names another, ending where
    the command follows): its program records every byte it reads (wayland_client.py's tty
    mode), and the terminal reports its focus changes in the same stream (DECSET 1004), so a
    test can wait until another window has taken the keyboard. It is ready once keys typed with
    `keys` reach its program; what they typed is not part of what it received."""

    def __init__(self, session, env, title, keys, program=foot):
        from wayland_session import CLIENT, PYTHON, read_words
        self.read_words = read_words
        self.record = session.path(title + ".bytes")
        self.start = 0
        script = "printf '\\033[?1004h'; exec %s %s tty %s" % (PYTHON, CLIENT, self.record)
        self.proc = session.spawn(title, program(title) + ["sh", "-c", script], env, limit=300)
        wait_for(lambda: "ready" in read_words(self.record), 15, "the terminal's program", interval=0.1)
        self.wait_keyboard(keys)

    def wait_keyboard(self, keys):
        """Until typed keys reach the terminal's program. Its focus report cannot say: a terminal
        reports only later changes of focus, and its program may start, and ask for the reports,
        after the window was focused (always so with VTE, now and then with foot under load)."""
        def typed_into():
            keys.type("z")
            return self.received().endswith("7a")
        wait_for(typed_into, 20, "the terminal focused", interval=0.5)
        # Keys reach one window in order: once this one arrives, so have the probes before it.
        keys.type("x")
        wait_for(lambda: self.received().endswith("78"), 10, "the last probe")
        self.start = len(self.stream())

    def stream(self):
        words = self.read_words(self.record)
        return "".join(words[1:]) if words else ""

    def received(self):
        """What the program read since it was ready, without the focus reports."""
        return self.stream()[self.start:].replace(FOCUS_IN, "").replace(FOCUS_OUT, "")

    def wait_blur(self):
        wait_for(lambda: self.stream().endswith(FOCUS_OUT), 10, "another window to take the keyboard")

    def wait_focus(self):
        wait_for(lambda: self.stream().endswith(FOCUS_IN), 10, "the keyboard back in the terminal")


class DesktopCase(unittest.TestCase):
    """Tests sharing one desktop for the class: `start_desktop(session)` returns the compositor
    (Mutter or Kwin) and `make_keys(session)` the way to type into it; `desktop_name` is what
    XDG_CURRENT_DESKTOP says. Logs are printed when a test fails, and no picker of the class
    may have reported a fault."""

    tools = ()
    desktop_name = ""

    @classmethod
    def setUpClass(cls):
        require_tools("wl-paste", "dbus-daemon", *cls.tools)
        cls.session = s = Session(cls.__name__.lower())
        try:
            cls.desktop = cls.start_desktop(s)
            cls.client_run = s.mkdir("clients-run")
            cls.env = cls.desktop.client_env(cls.client_run)
            cls.keys = cls.make_keys(s)
        except BaseException:
            s.dump()
            s.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.session.stop_all()
        bad = [line for p in cls.session.pickers for line in bad_lines(p.output())]
        cls.session.close()
        if bad:
            raise AssertionError("the pickers reported faults:\n" + "\n".join(bad))

    def run(self, result=None):
        before = len(result.failures) + len(result.errors) if result is not None else 0
        out = super().run(result)
        if result is not None and len(result.failures) + len(result.errors) > before:
            self.session.dump()
        return out

    def picker(self, name, paste):
        env = {"WAYLAND_DISPLAY": self.desktop.socket, "DBUS_SESSION_BUS_ADDRESS": self.desktop.bus,
               "XDG_CURRENT_DESKTOP": self.desktop_name}
        return Picker(self.session, program_path(), env, settings={"paste_after_pick": paste}, name=name).start()

    def target(self, title):
        client = Client(self.session, "gtk3-entry", title, self.env)
        client.wait_event(lambda e: e["event"] == "ready", 10, title + " focused")
        return client

    def toggle_to_focus(self, picker, target):
        """Toggles the panel open; the milliseconds until the target lost the keyboard to it."""
        target.drain()
        start = time.monotonic()
        picker.toggle()
        target.wait_event(lambda e: e["event"] == "blur", 10, "the panel to take the keyboard")
        return elapsed_ms(start)


class MutterCase(DesktopCase):
    """DesktopCase under headless mutter, typed into through its remote-desktop interface."""

    tools = ("mutter",)
    desktop_name = "GNOME"

    @classmethod
    def start_desktop(cls, session):
        return Mutter(session)

    @classmethod
    def make_keys(cls, session):
        return MutterKeys(cls.desktop.bus)


class KwinCase(DesktopCase):
    """DesktopCase under headless kwin_wayland, typed into through its fake-input protocol."""

    tools = ("kwin_wayland",)
    desktop_name = "KDE"

    @classmethod
    def start_desktop(cls, session):
        return Kwin(session)

    @classmethod
    def make_keys(cls, session):
        return KwinKeys(session, kwin_keys_tool(), cls.env)
