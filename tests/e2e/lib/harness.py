"""Shared pieces of the end-to-end tests: a private X11 desktop (Xvfb, openbox, a session
bus) in a temporary directory, the picker started in it, and small probes of what the
picker does (windows, clipboard, socket, pixels, files).

Every process is started through `timeout` and stopped by its process id when the test
ends; processes the picker starts itself (a detached instance) are found by a marker in
their environment and stopped the same way. Conditions are polled with bounded waits.
"""

import os
import re
import secrets
import shutil
import signal
import socket
import subprocess
import sys
import time
import unittest

import common
# Also what the X11 tests take from here (the program, the tree, waits and file readers).
from common import (BAD_LINE, PROGRAM, SOURCE_DIR, Proc, Processes, SessionCase, end_pids, holds_for,  # noqa: F401
                    kill_all, program_path, read_json, read_text, read_words, wait_for)

XDOTOOL = shutil.which("xdotool") or "/usr/bin/xdotool"
TITLE_RE = "^Zelvorn Picker$"


def catalogue_entries(tiles=1200, extra=()):
    """A catalogue whose order is known: `tiles` faces "(^_^)/NNNN" in category "tiles" (every
    tenth, from the fourth on, also tagged qzmark), five "(cherry)N" tagged qzfruit and three
    "(plum)N", then `extra` entries."""
    entries = []
    for i in range(tiles):
        tags = ["tiles", f"n{i:04d}"] + (["qzmark"] if i % 10 == 3 else [])
        entries.append({"t": f"(^_^)/{i:04d}", "c": "tiles", "g": tags, "l": ["Tiles"]})
    for i in range(1, 6):
        entries.append({"t": f"(cherry){i}", "c": "cherry", "g": ["cherry", "qzfruit"], "l": ["Cherry"]})
    for i in range(1, 4):
        entries.append({"t": f"(plum){i}", "c": "plum", "g": ["plum"], "l": ["Plum"]})
    entries.extend(extra)
    return entries


def settings_text(accent="#ff6fae", paste=True, on_top=True, tags=True, recent=True, language="auto"):
    b = lambda v: "true" if v else "false"
    return ("{\n"
            f'  "accent": "{accent}",\n'
            f'  "paste_after_pick": {b(paste)},\n'
            f'  "always_on_top": {b(on_top)},\n'
            f'  "show_tags": {b(tags)},\n'
            f'  "remember_recent": {b(recent)},\n'
            f'  "language": "{language}"\n'
            "}\n")


def rgb(text):
    """"#rrggbb" as an (r, g, b) triple."""
    v = int(text.lstrip("#"), 16)
    return (v >> 16, (v >> 8) & 0xFF, v & 0xFF)


def near(a, b, tolerance=2):
    """Colours a and b differ by at most tolerance in each channel."""
    return all(abs(x - y) <= tolerance for x, y in zip(a, b))


def accepts(path):
    """Whether something accepts connections on the Unix socket at path (it is sent nothing)."""
    with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
        s.settimeout(1)
        try:
            s.connect(path)
            return True
        except OSError:
            return False


class Desktop(Processes):
    """A private X11 desktop and the directories of one test."""

    default_limit = 600

    def __init__(self, bus=True, wm=True, screen="1920x1080x24", program=PROGRAM):
        super().__init__("zv-e2e-")
        self.program = program
        self.tag = secrets.token_hex(8)
        self.runtime = self.mkdir("run", 0o700)
        self.config_home = self.mkdir("config", 0o755)
        self.home = self.mkdir("home", 0o755)
        self.logs = self.mkdir("logs", 0o755)
        self.config = os.path.join(self.config_home, "zelvorn-picker")
        # Where the state directory defaults to, named outright so that a test of the program
        # never finds a variable of the machine's.
        self.state_home = os.path.join(self.home, ".local", "state")
        os.makedirs(self.state_home)
        self.state = os.path.join(self.state_home, "zelvorn-picker")
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/local/bin:/usr/bin:/bin"),
            "LANG": "C.UTF-8",
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_CONFIG_HOME": self.config_home,
            "XDG_STATE_HOME": self.state_home,
            "GDK_BACKEND": "x11",
            # No accessibility bus: it would start a daemon of its own outside our control.
            "NO_AT_BRIDGE": "1",
            "GTK_A11Y": "none",
            "ASAN_OPTIONS": os.environ.get("ASAN_OPTIONS", "detect_leaks=0"),
            "UBSAN_OPTIONS": os.environ.get("UBSAN_OPTIONS", "print_stacktrace=1"),
            "ZV_E2E_TAG": self.tag,
        }
        # Never let GLib autolaunch a bus: point it at a socket that does not exist.
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(self.dir, "no-bus")
        try:
            self._start_display(screen)
            if wm:
                self._start_wm()
            if bus:
                self._start_bus()
        except BaseException:
            self.close()
            raise

    # ---- set-up -------------------------------------------------------------------------

    def spawn(self, name, argv, limit=None, env=None, stdin=subprocess.DEVNULL, pass_fds=()):
        """Starts argv under `timeout`, in the desktop's environment unless env is given."""
        return super().spawn(name, argv, env or self.env, limit=limit, stdin=stdin, pass_fds=pass_fds)

    def _start_display(self, screen):
        r, w = os.pipe()
        try:
            popen = self.spawn("Xvfb", ["Xvfb", "-displayfd", str(w), "-screen", "0", screen, "-nolisten", "tcp",
                                        "-noreset"], limit=900, pass_fds=(w,)).popen
        finally:
            os.close(w)
        data = b""
        deadline = time.monotonic() + 10
        with os.fdopen(r, "rb") as f:
            while not data.endswith(b"\n"):
                if time.monotonic() > deadline or popen.poll() is not None:
                    raise AssertionError("Xvfb did not report a display")
                chunk = f.read(1)
                if not chunk:
                    raise AssertionError("Xvfb closed its display pipe")
                data += chunk
        self.display = ":" + data.decode().strip()
        self.env["DISPLAY"] = self.display

    def _start_wm(self):
        self.spawn("openbox", ["openbox", "--sm-disable"], limit=900)

        def managed():
            r = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env, capture_output=True,
                               text=True, timeout=5)
            return "window id" in r.stdout

        wait_for(managed, 10, "openbox to manage the screen")

    def _start_bus(self):
        path = os.path.join(self.dir, "bus")
        self.bus_proc = self.spawn("dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                                   "--address=unix:path=" + path], limit=900)
        # The file appears at the bind, a moment before the daemon listens: wait for a connect.
        wait_for(lambda: accepts(path), 10, "the session bus socket")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + path

    # ---- the picker ---------------------------------------------------------------------

    @property
    def socket_path(self):
        return self.runtime + "/zelvorn-picker.sock"

    def write_config(self, name, text):
        return common.write_config(self.config_home, name, text)

    def write_catalogue(self, entries):
        return common.write_catalogue(self.config_home, entries)

    def start_picker(self, *args, env=None, name="picker", limit=300):
        return self.spawn(name, [self.program] + list(args), limit=limit, env=env)

    def picker_pids(self):
        """Process ids of every running picker process of this test (also detached ones)."""
        return self.tagged_pids(self.program)

    def tagged_pids(self, exe=None):
        """Process ids of the live processes that carry this test's marker in their environment
        (every process the test started, and their children), optionally only those running exe."""
        pids = []
        marker = b"ZV_E2E_TAG=" + self.tag.encode()
        for entry in os.listdir("/proc"):
            if not entry.isdigit() or int(entry) == os.getpid():
                continue
            try:
                if exe is not None and os.path.realpath(f"/proc/{entry}/exe") != exe:
                    continue
                with open(f"/proc/{entry}/environ", "rb") as f:
                    if marker not in f.read().split(b"\0"):
                        continue
                with open(f"/proc/{entry}/stat") as f:
                    if f.read().rsplit(")", 1)[1].split()[0] == "Z":
                        continue
            except OSError:
                continue
            pids.append(int(entry))
        return sorted(pids)

    def start_instance(self, *, catalogue=None, settings=None, env=None):
        """Starts a plain instance and waits until it has bound its socket and written its
        tray icon; returns its Proc."""
        if catalogue is not None:
            self.write_catalogue(catalogue)
        if settings is not None:
            common.write_settings(self.config_home, settings)
        proc = self.start_picker(env=env)
        wait_for(lambda: self.socket_answers() or not proc.running(), 20, "the instance socket")
        if not proc.running():
            raise AssertionError(f"the instance ended with {proc.popen.returncode}: {proc.stderr()}")
        return proc

    def socket_answers(self):
        """True when something accepts connections on the instance socket."""
        return accepts(self.socket_path)

    def send(self, data, wait_close=True):
        """Writes data to the instance socket in one write and closes our side for writing; with
        wait_close, waits until the instance has closed the connection, which it does only after
        it has queued the command."""
        if isinstance(data, str):
            data = data.encode()
        s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        s.settimeout(5)
        s.connect(self.socket_path)
        try:
            if data:
                s.sendall(data)
            s.shutdown(socket.SHUT_WR)
            if wait_close:
                while s.recv(64):
                    pass
        finally:
            s.close()

    # ---- X11 probes ---------------------------------------------------------------------

    def x(self, *argv, check=True, timeout=10):
        r = subprocess.run(list(argv), env=self.env, capture_output=True, text=True, timeout=timeout)
        if check and r.returncode != 0:
            raise AssertionError(f"{' '.join(argv)} failed ({r.returncode}): {r.stderr.strip()}")
        return r.stdout

    def xdotool(self, *args, check=True):
        return self.x(XDOTOOL, *[str(a) for a in args], check=check)

    def visible_windows(self, title_re):
        out = self.xdotool("search", "--onlyvisible", "--name", title_re, check=False)
        return [int(w) for w in out.split()]

    def visible_panels(self):
        return self.visible_windows(TITLE_RE)

    def wait_window(self, title, timeout=10):
        """The id of the visible window titled exactly title, once there is one."""
        return wait_for(lambda: self.visible_windows(f"^{title}$"), timeout, f"the window {title}")[0]

    def panel_visible(self):
        return len(self.visible_panels()) > 0

    def viewable(self, wid):
        """True when the window wid is mapped and all its ancestors are (it can be seen)."""
        out = self.x("xwininfo", "-id", str(wid), check=False)
        return "Map State: IsViewable" in out

    def wait_visible(self, timeout=10):
        return wait_for(lambda: self.visible_panels(), timeout, "the panel to be visible")[0]

    def wait_hidden(self, timeout=10):
        wait_for(lambda: not self.panel_visible(), timeout, "the panel to hide")

    def geometry(self, wid):
        out = self.xdotool("getwindowgeometry", "--shell", wid)
        g = dict(line.split("=", 1) for line in out.split() if "=" in line)
        return int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])

    def focus(self, wid):
        self.xdotool("windowactivate", "--sync", wid, check=False)
        self.xdotool("windowfocus", "--sync", wid)

    def show(self):
        """Shows the panel through the socket, gives it the keyboard focus and returns
        (window id, x, y, width, height)."""
        self.send("show\n")
        wid = self.wait_visible()
        self.focus(wid)
        return (wid,) + self.geometry(wid)

    def key(self, *keys, delay=20):
        self.xdotool("key", "--delay", delay, *keys)

    def type(self, text, delay=20):
        self.xdotool("type", "--delay", delay, text)

    def pointer(self, x, y):
        """Moves the pointer to (x, y) and waits until it is there (`mousemove --sync` alone
        would wait forever when the pointer is there already)."""
        out = self.xdotool("getmouselocation", "--shell")
        loc = dict(line.split("=", 1) for line in out.split() if "=" in line)
        if (int(loc["X"]), int(loc["Y"])) != (x, y):
            self.xdotool("mousemove", "--sync", x, y)

    def click(self, x, y, button=1):
        self.pointer(x, y)
        self.xdotool("click", button)

    def wait_clipboard(self, expected, timeout=10):
        try:
            wait_for(lambda: self.clipboard() == expected, timeout, f"the clipboard to hold {expected!r}")
        except AssertionError as e:
            raise AssertionError(f"{e}; it holds {self.clipboard()!r}") from None

    def start_target(self, title="zv-e2e-target"):
        """Starts the stand-in application (a GTK window with a text entry), waits for its
        window, gives it the focus and returns (Proc, window id)."""
        here = os.path.dirname(os.path.abspath(__file__))
        proc = self.spawn("target", ["/usr/bin/python3", os.path.join(here, "entry_window.py"), title])
        wid = self.wait_window(title)
        self.focus(wid)
        return proc, wid

    def active_window(self):
        out = self.xdotool("getactivewindow", check=False).strip()
        return int(out) if out.isdigit() else None

    def clipboard(self):
        r = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=self.env, capture_output=True, timeout=5)
        return r.stdout.decode("utf-8", "replace") if r.returncode == 0 else None

    def pixels(self, x, y, w=1, h=1):
        """RGB triples of a screen rectangle, row by row."""
        out = self.x("import", "-window", "root", "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", "txt:-")
        px = {}
        for line in out.splitlines():
            m = re.match(r"\s*(\d+),(\d+):\s*\(\s*([\d.]+),\s*([\d.]+),\s*([\d.]+)", line)
            if m:
                px[(int(m.group(1)), int(m.group(2)))] = tuple(int(float(m.group(i))) for i in (3, 4, 5))
        return [[px[(i, j)] for i in range(w)] for j in range(h)]

    def pixel(self, x, y):
        return self.pixels(x, y)[0][0]

    # ---- tear-down ----------------------------------------------------------------------

    def close(self):
        self.stop()
        self.remove()

    def stop_pickers(self):
        """Ends every picker process of the test (also detached ones)."""
        end_pids(self.picker_pids)

    def stop(self):
        """Stops every process of the test; the logs stay until remove()."""
        self.stop_pickers()
        self.stop_all()
        # Whatever outlived its `timeout` wrapper (a child of a killed wrapper, say).
        kill_all(self.tagged_pids(), signal.SIGKILL)


class DesktopTest(SessionCase):
    """A test case with a fresh desktop per test; fails on bad lines in any picker's stderr."""

    bus = True
    wm = True

    def setUp(self):
        self.said = []  # (picker, its standard error) of every desktop this test has closed
        self.d = Desktop(bus=self.bus, wm=self.wm)
        self.addCleanup(self._finish)

    def open_panel(self, catalogue, settings, size=(1100, 700)):
        """Starts an instance with the pointer parked in the screen's corner, over the title row
        and away from every tile (so no hover moves the selection), shows the panel, checks its
        size and keeps its top left corner in self.origin; returns its window."""
        d = self.d
        d.pointer(1900, 10)
        d.start_instance(catalogue=catalogue, settings=settings)
        wid, x, y, w, h = d.show()
        self.assertEqual((w, h), size)
        self.origin = (x, y)
        return wid

    def renew(self):
        """Closes this test's desktop (checking the pickers' output) and starts a fresh one."""
        self._finish()
        self.d = Desktop(bus=self.bus, wm=self.wm)

    def _finish(self):
        if self.d is None:
            return
        d, self.d = self.d, None
        pickers = [p for p in d.procs if p.name.startswith("picker")]
        d.stop()
        said = [(f"{p.name}[{p.pid}]", p.stderr()) for p in pickers]
        d.remove()
        self.said += said
        self.check_pickers([(name, text, ()) for name, text in said])

    def show_logs(self):
        # What the picker said helps more than the assertion alone.
        for name, text in self.said:
            tail = text.splitlines()[-40:]
            print(f"--- {name} stderr (last {len(tail)} lines)", *tail, sep="\n", file=sys.stderr)


def main():
    program_path()
    unittest.main(verbosity=2)
