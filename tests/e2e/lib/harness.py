"""Shared pieces of the end-to-end tests: a private X11 desktop (Xvfb, openbox, a session
bus) in a temporary directory, the picker started in it, and small probes of what the
picker does (windows, clipboard, socket, pixels, files).

Every process is started through `timeout` and stopped by its process id when the test
ends; processes the picker starts itself (a detached instance) are found by a marker in
their environment and stopped the same way. Conditions are polled with bounded waits.
"""

import json
import os
import re
import secrets
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest

PROGRAM = os.path.realpath(os.environ.get("ZV_E2E_PROGRAM") or os.environ.get("ZV_BINARY") or "zelvorn-picker")
XDOTOOL = shutil.which("xdotool") or "/usr/bin/xdotool"
TITLE_RE = "^Zelvorn Picker$"

# Lines in the picker's standard error that fail a test whatever it checks.
# Any GLib log domain's CRITICAL (Gtk-, GLib-, GLib-GObject-, GLib-GIO-, ...) counts.
BAD_LINE = re.compile(r"Gtk-CRITICAL|-CRITICAL \*\*|ERROR: AddressSanitizer|ERROR: LeakSanitizer|"
                      r"runtime error:|SUMMARY: (Address|UndefinedBehavior)Sanitizer")


def wait_for(cond, timeout=5.0, what="condition", interval=0.02):
    """Polls cond until it returns a true value and returns that value; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = cond()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout:.1f} s waiting for {what}")
        time.sleep(interval)


def holds_for(cond, duration):
    """True when cond stays true for the whole duration (used to see that something does not happen)."""
    deadline = time.monotonic() + duration
    while time.monotonic() < deadline:
        if not cond():
            return False
        time.sleep(0.02)
    return bool(cond())


def read_json(path):
    """The JSON in the file at path, or None while it is missing or half written."""
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


class Proc:
    def __init__(self, name, popen, out_path, err_path):
        self.name = name
        self.popen = popen
        self.out_path = out_path
        self.err_path = err_path

    @property
    def pid(self):
        return self.popen.pid

    def running(self):
        return self.popen.poll() is None

    def wait(self, timeout):
        return self.popen.wait(timeout=timeout)

    def stdout(self):
        with open(self.out_path, errors="replace") as f:
            return f.read()

    def stderr(self):
        with open(self.err_path, errors="replace") as f:
            return f.read()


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


def settings_text(accent="#ff6fae", paste=True, on_top=True, tags=True):
    b = lambda v: "true" if v else "false"
    return ("{\n"
            f'  "accent": "{accent}",\n'
            f'  "paste_after_pick": {b(paste)},\n'
            f'  "always_on_top": {b(on_top)},\n'
            f'  "show_tags": {b(tags)}\n'
            "}\n")


class Desktop:
    """A private X11 desktop and the directories of one test."""

    def __init__(self, bus=True, wm=True, screen="1920x1080x24", program=PROGRAM):
        self.program = program
        self.procs = []
        self.tag = secrets.token_hex(8)
        self.dir = tempfile.mkdtemp(prefix="zv-e2e-")
        self.runtime = self._mkdir("run", 0o700)
        self.config_home = self._mkdir("config", 0o755)
        self.home = self._mkdir("home", 0o755)
        self.logs = self._mkdir("logs", 0o755)
        self.config = os.path.join(self.config_home, "zelvorn-picker")
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/local/bin:/usr/bin:/bin"),
            "LANG": "C.UTF-8",
            "HOME": self.home,
            "XDG_RUNTIME_DIR": self.runtime,
            "XDG_CONFIG_HOME": self.config_home,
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

    def _mkdir(self, name, mode):
        path = os.path.join(self.dir, name)
        os.mkdir(path)
        os.chmod(path, mode)
        return path

    def spawn(self, name, argv, limit=600, env=None, stdin=subprocess.DEVNULL):
        """Starts argv under `timeout`, with its output in the test's log directory."""
        out_path = os.path.join(self.logs, f"{name}.{len(self.procs)}.out")
        err_path = os.path.join(self.logs, f"{name}.{len(self.procs)}.err")
        with open(out_path, "wb") as out, open(err_path, "wb") as err:
            popen = subprocess.Popen(["timeout", "-k", "5", str(limit)] + list(argv), env=env or self.env,
                                     stdin=stdin, stdout=out, stderr=err, cwd=self.dir)
        proc = Proc(name, popen, out_path, err_path)
        self.procs.append(proc)
        return proc

    def _start_display(self, screen):
        r, w = os.pipe()
        try:
            with open(os.path.join(self.logs, "xvfb.err"), "wb") as err:
                popen = subprocess.Popen(["timeout", "-k", "5", "900", "Xvfb", "-displayfd", str(w), "-screen", "0",
                                          screen, "-nolisten", "tcp", "-noreset"], pass_fds=(w,), env=self.env,
                                         stdout=subprocess.DEVNULL, stderr=err)
        finally:
            os.close(w)
        self.procs.append(Proc("Xvfb", popen, os.devnull, os.path.join(self.logs, "xvfb.err")))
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
        wait_for(lambda: os.path.exists(path), 10, "the session bus socket")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + path

    # ---- the picker ---------------------------------------------------------------------

    @property
    def socket_path(self):
        return self.runtime + "/zelvorn-picker.sock"

    def write_config(self, name, text):
        os.makedirs(self.config, exist_ok=True)
        path = os.path.join(self.config, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def write_catalogue(self, entries):
        return self.write_config("zelvorn.json", json.dumps(entries, ensure_ascii=False))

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
            self.write_config("settings.json", settings)
        proc = self.start_picker(env=env)
        wait_for(lambda: self.socket_answers() or not proc.running(), 20, "the instance socket")
        if not proc.running():
            raise AssertionError(f"the instance ended with {proc.popen.returncode}: {proc.stderr()}")
        return proc

    def socket_answers(self):
        """True when something accepts connections on the socket (it is sent nothing)."""
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as s:
            s.settimeout(1)
            try:
                s.connect(self.socket_path)
                return True
            except OSError:
                return False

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

    def visible_panels(self):
        out = self.xdotool("search", "--onlyvisible", "--name", TITLE_RE, check=False)
        return [int(w) for w in out.split()]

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
        wid = wait_for(lambda: [int(w) for w in self.xdotool("search", "--onlyvisible", "--name", f"^{title}$",
                                                             check=False).split()], 10, "the target window")[0]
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

    def bad_lines(self, proc):
        return [line for line in proc.stderr().splitlines() if BAD_LINE.search(line)]

    def stop_pickers(self):
        for pid in self.picker_pids():
            try:
                os.kill(pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        try:
            wait_for(lambda: not self.picker_pids(), 5, "the pickers to end")
        except AssertionError:
            for pid in self.picker_pids():
                try:
                    os.kill(pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass

    def close(self):
        self.stop()
        self.remove()

    def stop(self):
        """Stops every process of the test; the logs stay until remove()."""
        self.stop_pickers()
        for proc in reversed(self.procs):
            if proc.running():
                proc.popen.terminate()
                try:
                    proc.popen.wait(5)
                except subprocess.TimeoutExpired:
                    proc.popen.kill()
                    proc.popen.wait(5)
        # Whatever outlived its `timeout` wrapper (a child of a killed wrapper, say).
        for pid in self.tagged_pids():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass

    def remove(self):
        if os.environ.get("ZV_E2E_KEEP"):
            print(f"kept {self.dir}", file=sys.stderr)
        else:
            shutil.rmtree(self.dir, ignore_errors=True)


class DesktopTest(unittest.TestCase):
    """A test case with a fresh desktop per test; fails on bad lines in any picker's stderr."""

    bus = True
    wm = True

    def setUp(self):
        self.d = Desktop(bus=self.bus, wm=self.wm)
        self.addCleanup(self._finish)

    def renew(self):
        """Closes this test's desktop (checking the pickers' output) and starts a fresh one."""
        self._finish()
        self.d = Desktop(bus=self.bus, wm=self.wm)

    def _failed(self):
        result = getattr(getattr(self, "_outcome", None), "result", None)
        if result is None:
            return False
        # Failures of subtests are recorded against a _SubTest that points back at this test.
        return any(getattr(t, "test_case", t) is self for t, _ in result.failures + result.errors)

    def _finish(self):
        if self.d is None:
            return
        d, self.d = self.d, None
        pickers = [p for p in d.procs if p.name.startswith("picker")]
        d.stop()
        bad = []
        for p in pickers:
            bad += [f"{p.name}[{p.pid}]: {line}" for line in d.bad_lines(p)]
        if self._failed():
            # What the picker said helps more than the assertion alone.
            for p in pickers:
                tail = p.stderr().splitlines()[-40:]
                print(f"--- {p.name}[{p.pid}] stderr (last {len(tail)} lines)", *tail, sep="\n", file=sys.stderr)
        d.remove()
        self.assertEqual(bad, [], "the picker reported critical or sanitizer errors")



def main():
    if not os.access(PROGRAM, os.X_OK):
        print(f"no program to test at {PROGRAM}", file=sys.stderr)
        sys.exit(1)
    unittest.main(verbosity=2)
