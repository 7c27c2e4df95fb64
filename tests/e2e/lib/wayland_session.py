"""Wayland sessions for the end-to-end tests: headless sway or weston, their clients and the picker.

Everything here is started with a time bound (`timeout`), in temporary directories of its own,
and stopped by process id. The test process makes itself a child subreaper, so helpers that a
compositor leaves behind (swaybg, Xwayland) are handed back to it and reaped, never left to
init as zombies.

Runtime directories. sway refuses to run as root, so under root it runs as an unused uid
(4242) with a runtime directory of its own (`Sway.run_dir`), which holds the Wayland socket and
the IPC socket. The picker and the test clients keep separate runtime directories
(`Picker.runtime`): the instance socket and the tray icon files live there, apart from the
compositor's files. They reach the compositor through an absolute WAYLAND_DISPLAY (libwayland
accepts a path), which the paste tool inherits unchanged.

Input. A headless sway has no input devices. A wtype process that idles for the whole test
keeps a keyboard on the seat, and wayland_pointer.c adds a pointer through the wlr
virtual-pointer protocol (swaymsg's `seat - cursor` commands reach no client without one).

Xwayland, as wlroots starts it here, admits no local client without a cookie, so sway is
pointed (WLR_XWAYLAND) at a wrapper that creates one and reports the display number.
"""
import ctypes
import json
import os
import queue
import re
import secrets
import shutil
import signal
import subprocess
import sys
import threading
import time

# Also what the Wayland tests take from here (program_path, read_lines, read_words, wait_for).
from common import (PYTHON, Processes, SessionCase, bad_lines, program_path, read_lines, read_words,  # noqa: F401
                    wait_for, write_catalogue, write_settings)

HERE = os.path.dirname(os.path.abspath(__file__))
CLIENT = os.path.join(HERE, "wayland_client.py")
SWAY_UID = 4242
SKIP = 77  # CTest's SKIP_RETURN_CODE for a missing optional tool

_PR_SET_CHILD_SUBREAPER = 36


# Headless weston has no seat at all, and GTK 3 takes the default seat for granted: its own
# handling of a focus change asks the missing seat for its keyboard (the picker itself never
# asks for a keyboard device). Only for a picker on a compositor without a seat.
NO_SEAT = re.compile(r"Gdk-CRITICAL \*\*: [\d:.]+: gdk_seat_get_keyboard: assertion 'GDK_IS_SEAT \(seat\)' failed$")


class Failure(AssertionError):
    pass


def log(msg):
    sys.stderr.write("[%.2f] %s\n" % (time.monotonic() % 1000, msg))
    sys.stderr.flush()


def require_tools(*names):
    missing = [n for n in names if shutil.which(n) is None]
    if missing:
        print("SKIP: missing " + " ".join(missing))
        sys.exit(SKIP)


def pointer_tool():
    path = os.environ.get("ZV_WL_POINTER", "")
    if not path or not os.access(path, os.X_OK):
        raise SystemExit("no virtual pointer tool: set ZV_WL_POINTER")
    return path


class Session(Processes):
    """Owns a temporary directory and every process started through it."""

    def __init__(self, name):
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(_PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
        super().__init__("zv-%s-" % name)
        os.chmod(self.dir, 0o755)  # the compositor's uid must reach its own folder inside
        self.closed = False
        self.pickers = []  # every Picker made in this session, for the check of their output
        # Stopped from outside (a time limit): still stop everything started here.
        signal.signal(signal.SIGTERM, self._terminated)

    def _terminated(self, signum, frame):
        log("terminated: stopping what the test started")
        self.close()
        os._exit(128 + signum)

    def close(self):
        if self.closed:
            return
        self.closed = True
        self.stop_all()
        # What is left is ours too: children of what we started (sway's Xwayland and swaybg, a
        # shell's background job), handed to this process as their subreaper.
        for sig in (signal.SIGTERM, signal.SIGKILL):
            left = descendants(os.getpid())
            for pid in left:
                try:
                    os.kill(pid, sig)
                except ProcessLookupError:
                    pass
            deadline = time.monotonic() + 3
            while left and time.monotonic() < deadline:
                reap()
                left = descendants(os.getpid())
                time.sleep(0.05)
            if not left:
                break
        reap()
        self.remove()

    def dump(self):
        for proc in self.procs:
            # sway's IPC chatter (every query of the tree) would bury what matters.
            text = "\n".join(l for l in proc.output().splitlines()
                             if "[sway/ipc-server.c" not in l and "[sway/commands.c" not in l)
            if text:
                sys.stderr.write("----- %s (pid %d) -----\n%s\n" % (proc.name, proc.pid, text[-6000:]))


def descendants(root):
    """Process ids below root, read from /proc."""
    children = {}
    for name in os.listdir("/proc"):
        if not name.isdigit():
            continue
        try:
            with open("/proc/%s/stat" % name) as f:
                stat = f.read()
        except OSError:
            continue
        fields = stat[stat.rindex(")") + 2:].split()
        if fields[0] == "Z":
            continue
        children.setdefault(int(fields[1]), []).append(int(name))
    found, todo = [], [root]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def reap():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def base_env(**extra):
    """A small environment: no DISPLAY and no WAYLAND_DISPLAY unless given."""
    env = {
        "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
        "LANG": "C.UTF-8",
        "NO_AT_BRIDGE": "1",
        "GSETTINGS_BACKEND": "memory",
        # No session bus: nothing may autolaunch one (through X11) and outlive the test.
        "DBUS_SESSION_BUS_ADDRESS": "unix:path=/nonexistent/zv-no-bus",
    }
    for k in ("ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"):
        if k in os.environ:
            env[k] = os.environ[k]
    env.update({k: v for k, v in extra.items() if v is not None})
    return env


class Sway:
    """Headless sway as an unused uid, with an IPC socket and a debug log to read."""

    def __init__(self, session, xwayland=False, width=1920, height=1080):
        self.s = session
        self.run_dir = session.mkdir("sway-run", 0o700, SWAY_UID)
        self.home = session.mkdir("sway-home", 0o755, SWAY_UID)
        self.conf = session.path("sway.conf")
        with open(self.conf, "w") as f:
            f.write("output HEADLESS-1 resolution %dx%d position 0,0 bg #303030 solid_color\n"
                    % (width, height))
            # Started at once rather than on the first X client, so the display is known early.
            f.write("xwayland %s\n" % ("force" if xwayland else "disable"))
            f.write("default_border none\n")
            f.write("focus_follows_mouse no\n")
        env = base_env(XDG_RUNTIME_DIR=self.run_dir, HOME=self.home, WLR_BACKENDS="headless",
                       WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman")
        self.xauthority = None
        if xwayland:
            env["WLR_XWAYLAND"] = self._xwayland_wrapper()
        self.extra_env = env
        self.proc = None

    def _xwayland_wrapper(self):
        """Xwayland with a cookie: as wlroots starts it (listening sockets handed over), it lets
        no local client in without one here, not even its own uid's."""
        if not os.path.isdir("/tmp/.X11-unix"):
            # Left to wlroots, the folder would belong to the compositor's uid alone.
            os.makedirs("/tmp/.X11-unix", exist_ok=True)
            os.chmod("/tmp/.X11-unix", 0o1777)
        self.xauthority = os.path.join(self.home, "xauthority")
        self.display_file = os.path.join(self.home, "display")
        wrapper = self.s.path("xwayland-with-cookie")
        with open(wrapper, "w") as f:
            f.write("#!/bin/sh\n"
                    "# $1 is the display wlroots chose, e.g. :0\n"
                    "xauth -q -f '%s' add \"$1\" MIT-MAGIC-COOKIE-1 %s\n"
                    "echo \"$1\" > '%s'\n"
                    "exec /usr/bin/Xwayland \"$@\" -auth '%s'\n"
                    % (self.xauthority, secrets.token_hex(16), self.display_file, self.xauthority))
        os.chmod(wrapper, 0o755)
        return wrapper

    def x_display(self):
        """The Xwayland display (":N"), once Xwayland has started."""
        def read():
            try:
                with open(self.display_file) as f:
                    return f.read().strip()
            except OSError:
                return None
        return wait_for(read, 10, "Xwayland to start")

    def start(self, extra_env=None):
        env = dict(self.extra_env)
        env.update(extra_env or {})
        argv = ["sway", "-d", "-c", self.conf]
        if os.geteuid() == 0:
            argv = ["setpriv", "--reuid=%d" % SWAY_UID, "--regid=%d" % SWAY_UID, "--clear-groups"] + argv
        self.proc = self.s.spawn("sway", argv, env, limit=240)
        self.socket = wait_for(lambda: self._find("wayland-"), 10, "sway's Wayland socket")
        self.ipc = wait_for(lambda: self._find("sway-ipc."), 10, "sway's IPC socket")
        wait_for(lambda: self.msg("-t", "get_version", check=False) is not None, 10, "sway IPC")
        return self

    def _find(self, prefix):
        for name in sorted(os.listdir(self.run_dir)):
            if name.startswith(prefix) and not name.endswith(".lock"):
                return os.path.join(self.run_dir, name)
        return None

    def msg(self, *args, check=True):
        env = base_env(SWAYSOCK=self.ipc, XDG_RUNTIME_DIR=self.run_dir)
        rc, out, err = self.s.run(["swaymsg", "-r"] + list(args), env, limit=10)
        if rc != 0:
            if check:
                raise Failure("swaymsg %s failed (%d): %s %s" % (" ".join(args), rc, out, err))
            return None
        return json.loads(out) if out.strip() else None

    def command(self, text):
        replies = self.msg(text)
        if not all(r.get("success") for r in replies):
            raise Failure("sway command %r: %r" % (text, replies))

    def focus(self, title):
        """Gives the keyboard to the view with that title, once it is in the tree."""
        wait_for(lambda: any(w.get("name") == title for w in self.windows()), 10, "a view titled " + title)
        self.command('[title="^%s$"] focus' % re.escape(title))
        wait_for(lambda: any(w.get("focused") and w.get("name") == title for w in self.windows()),
                   5, "focus on " + title)

    def log_text(self):
        return self.proc.output()

    def keep_keyboard(self, runtime):
        """A virtual keyboard present for the whole test: without one the seat has no keyboard,
        the first key of every wtype run is lost and no client can take the clipboard."""
        return self.s.spawn("keyboard", ["wtype", "-s", "230000"], self.client_env(runtime), limit=240)

    def client_env(self, runtime, **extra):
        """For root-run clients: their own runtime dir, sway's socket by absolute path."""
        return base_env(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=self.socket, GDK_BACKEND="wayland",
                        **extra)

    def windows(self):
        """(name, app_id, focused, rect) of every view in the tree."""
        found = []

        def walk(node):
            if node.get("type") in ("con", "floating_con") and node.get("pid"):
                found.append(node)
            for key in ("nodes", "floating_nodes"):
                for child in node.get(key, []):
                    walk(child)
        walk(self.msg("-t", "get_tree"))
        return found

    def screenshot(self, runtime):
        """The output as (width, height, bytes of RGB), taken with grim as a PPM."""
        path = self.s.path("shot-%d.ppm" % time.monotonic_ns())
        rc, out, err = self.s.run(["grim", "-t", "ppm", path], self.client_env(runtime), limit=10)
        if rc != 0:
            raise Failure("grim failed: %s %s" % (out, err))
        with open(path, "rb") as f:
            data = f.read()
        os.unlink(path)
        return parse_ppm(data)

    def settled_screenshot(self, runtime):
        """A screenshot once the screen has stopped changing (a moved pointer redrawn, say)."""
        shots = [self.screenshot(runtime)]

        def same_twice():
            shots.append(self.screenshot(runtime))
            return shots[-1].rgb == shots[-2].rgb
        wait_for(same_twice, 5, "the screen to settle", interval=0.05)
        return shots[-1]


class Weston:
    """weston with its desktop shell: no layer-shell. Headless it has no seat at all; nested in
    a sway session (its wayland backend) it has sway's seat, so wtype typed into sway reaches
    weston's focused client. Its debug protocol (--debug) answers what is on screen."""

    def __init__(self, session, width=1920, height=1080, parent=None):
        self.s = session
        self.run_dir = session.mkdir("weston-%s-run" % ("nested" if parent else "headless"), 0o700)
        self.socket = os.path.join(self.run_dir, "wl-weston")
        argv = ["weston", "--socket=wl-weston", "--idle-time=0", "--no-config", "--debug", "--use-pixman",
                "--width=%d" % width, "--height=%d" % height]
        if parent is None:
            argv.append("--backend=headless-backend.so")
            env = base_env(XDG_RUNTIME_DIR=self.run_dir)
        else:
            argv.append("--backend=wayland-backend.so")
            env = base_env(XDG_RUNTIME_DIR=self.run_dir, WAYLAND_DISPLAY=parent.socket)
        self.proc = session.spawn("weston", argv, env, limit=240)
        wait_for(lambda: os.path.exists(self.socket) or not self.proc.running(), 10, "weston's socket")
        if not self.proc.running():
            raise Failure("weston ended early:\n" + self.proc.output())
        wait_for(lambda: "background for output" in self.scene_graph(), 10, "weston's desktop shell")

    def client_env(self, runtime, **extra):
        return base_env(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=self.socket, **extra)

    def scene_graph(self):
        rc, out, err = self.s.run(["weston-debug", "scene-graph"], self.client_env(self.run_dir), limit=5)
        return out

    def toplevels(self, title):
        """(x, y, width, height) of each view of a toplevel window with that title."""
        pattern = re.compile(r"top-level window '%s' of [^\n]*\n\s+position: \((-?\d+), (-?\d+)\) -> "
                             r"\((-?\d+), (-?\d+)\)" % re.escape(title))
        return [(int(a), int(b), int(c) - int(a), int(d) - int(b))
                for a, b, c, d in pattern.findall(self.scene_graph())]


def parse_ppm(data):
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1
    if fields[0] != b"P6" or fields[3] != b"255":
        raise Failure("unexpected screenshot format %r" % fields)
    return Image(int(fields[1]), int(fields[2]), data[pos:])


class Image:
    def __init__(self, w, h, rgb):
        self.w, self.h, self.rgb = w, h, rgb

    def pixel(self, x, y):
        i = (y * self.w + x) * 3
        return tuple(self.rgb[i:i + 3])


class Client:
    """One of the small clients of wayland_client.py, with its events read as they come."""

    def __init__(self, session, mode, title, env, limit=120):
        self.events = queue.Queue()
        self.seen = []
        proc = session.spawn("client-" + mode, [PYTHON, CLIENT, mode, title], env, limit=limit,
                             stdout=subprocess.PIPE)
        self.popen = proc.popen
        self.pid = proc.pid
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.popen.stdout:
            try:
                self.events.put(json.loads(line))
            except ValueError:
                pass

    def wait_event(self, pred, timeout, what):
        deadline = time.monotonic() + timeout
        for ev in self.seen:
            if pred(ev):
                return ev
        while True:
            left = deadline - time.monotonic()
            if left <= 0:
                raise Failure("timed out waiting for %s; client saw %r" % (what, self.seen))
            try:
                ev = self.events.get(timeout=left)
            except queue.Empty:
                continue
            self.seen.append(ev)
            if pred(ev):
                return ev

    def drain(self, settle=0.0):
        """Everything received so far (after an optional pause), and forgets it."""
        if settle:
            time.sleep(settle)
        while True:
            try:
                self.seen.append(self.events.get_nowait())
            except queue.Empty:
                break
        got, self.seen = self.seen, []
        return got

    def text(self):
        texts = [e["text"] for e in self.seen if e.get("event") == "text"]
        return texts[-1] if texts else None


class Pointer:
    """The virtual pointer tool (wayland_pointer.c): a pointer device that lasts, driven by lines."""

    def __init__(self, session, tool, env, width=1920, height=1080, limit=240):
        proc = session.spawn("pointer", [tool, str(width), str(height)], env, limit=limit, stdin=subprocess.PIPE,
                             stdout=subprocess.PIPE)
        self.popen = proc.popen
        line = self.popen.stdout.readline().decode().strip()
        if line != "ready":
            raise Failure("virtual pointer did not start: %r %s" % (line, proc.output()))

    def do(self, command):
        self.popen.stdin.write((command + "\n").encode())
        self.popen.stdin.flush()
        line = self.popen.stdout.readline().decode().strip()
        if line != "ok":
            raise Failure("virtual pointer %r answered %r" % (command, line))

    def click_at(self, x, y, settle=0.1):
        self.do("move %d %d" % (x, y))
        time.sleep(settle)  # let the client see the motion (enter) before the press
        self.do("click")


class Picker:
    """The program under test as the per-user instance, with files of its own."""

    def __init__(self, session, program, display_env, settings=None, path=None, name="picker",
                 catalogue=True, seat=True):
        self.s = session
        session.pickers.append(self)
        # The fault lines its output may hold (see NO_SEAT).
        self.allowed_faults = () if seat else (NO_SEAT,)
        self.program = program
        self.runtime = session.mkdir(name + "-run", 0o700)
        self.config_home = session.mkdir(name + "-config", 0o755)
        self.home = session.mkdir(name + "-home", 0o755)
        if catalogue:
            write_catalogue(self.config_home, CATALOGUE)
        if settings is not None:
            write_settings(self.config_home, settings)
        self.env = base_env(XDG_RUNTIME_DIR=self.runtime, XDG_CONFIG_HOME=self.config_home,
                            HOME=self.home, **display_env)
        if path is not None:
            self.env["PATH"] = path
        self.sock = os.path.join(self.runtime, "zelvorn-picker.sock")
        self.proc = None

    def start(self):
        self.proc = self.s.spawn("picker", [self.program], self.env, limit=240)
        wait_for(lambda: os.path.exists(self.sock) or not self.proc.running(), 15,
                   "the instance socket")
        if not self.proc.running():
            raise Failure("the picker ended early:\n" + self.proc.output())
        return self

    def cmd(self, *args, limit=20):
        return self.s.run([self.program] + list(args), self.env, limit=limit)

    def toggle(self):
        rc, out, err = self.cmd("--toggle")
        if rc != 0:
            raise Failure("--toggle exited %d: %s %s" % (rc, out, err))

    def output(self):
        return self.proc.output() if self.proc else ""


NEW_OVERLAY = "new layer surface: namespace zelvorn-picker layer 3 anchor 15 "
GONE_OVERLAY = "Layer surface destroyed (zelvorn-picker)"


def overlay_events(sway):
    """How often sway logged the picker's overlay surface (namespace, overlay layer 3, anchored
    to all four edges) as created and as destroyed; layer surfaces are not in sway's IPC tree."""
    text = sway.log_text()
    return text.count(NEW_OVERLAY), text.count(GONE_OVERLAY)


def clipboard(session, env):
    rc, out, _ = session.run(["wl-paste", "--no-newline"], env, limit=5)
    return out if rc == 0 else None


def type_keys(session, env, *args):
    rc, out, err = session.run(["wtype"] + list(args), env, limit=10)
    if rc != 0:
        raise Failure("wtype %s: %s %s" % (" ".join(args), out, err))


def show_overlay(sway, picker, runtime):
    """Opens the overlay with --toggle and waits until it is drawn; returns how often sway had
    logged the overlay as created and as destroyed before."""
    created, destroyed = overlay_events(sway)
    centre = (960, 540)  # inside the panel on the 1920x1080 output
    before = sway.screenshot(runtime).pixel(*centre)
    picker.toggle()
    wait_for(lambda: overlay_events(sway)[0] == created + 1, 10, "the overlay to map")
    # Drawn means mapped, and sway hands the keyboard to the overlay when it maps: keys sent
    # from now on reach it.
    wait_for(lambda: sway.screenshot(runtime).pixel(*centre) != before, 10, "the panel on screen", interval=0.1)
    return created, destroyed


def pick_face(session, sway, picker, env, query, face):
    """Opens the overlay with --toggle, types the query and Enter, and waits until the overlay is
    gone and the face is on the clipboard."""
    created, destroyed = show_overlay(sway, picker, env["XDG_RUNTIME_DIR"])
    type_keys(session, env, query)
    # A run of wtype uploads a keymap of just the keys it names; GTK 3 resolves its key
    # bindings (Enter activates the entry) only below the keymap's highest keycode, so a
    # lone Return would be typed but never bound. The release of VoidSymbol adds a higher
    # keycode that no application acts on. (Enter within the search pause searches first.)
    type_keys(session, env, "-k", "Return", "-p", "VoidSymbol")
    wait_for(lambda: overlay_events(sway)[1] == destroyed + 1, 10, "the overlay to hide after the pick")
    wait_for(lambda: clipboard(session, env) == face, 10, "the face %r on the clipboard" % face)


def recording_tools(session, names, record):
    """A folder of stand-ins for the named tools that log each call (arguments and display
    variables) to `record` and then run the real tool; returns the folder, to be the PATH."""
    d = session.mkdir("tools-%d" % time.monotonic_ns(), 0o755)
    for name in names:
        path = os.path.join(d, name)
        with open(path, "w") as f:
            f.write("#!/bin/sh\n"
                    "echo \"%s $* DISPLAY=${DISPLAY:-} WAYLAND_DISPLAY=${WAYLAND_DISPLAY:-}\" >> '%s'\n"
                    "exec /usr/bin/%s \"$@\"\n" % (name, record, name))
        os.chmod(path, 0o755)
    return d


# A small catalogue of the test's own, so a query has one known first result whatever the
# built-in catalogue holds. Tags are words no shorthand expands to.
CATALOGUE = [
    {"t": "(•ө•)♡", "c": "bird", "g": ["bird", "quokkabird"], "l": ["Bird"]},
    {"t": "(╯°□°)╯︵ ┻━┻", "c": "table", "g": ["table", "flip", "zyxwflip"], "l": ["Table flip"]},
    {"t": "ʕっ•ᴥ•ʔっ", "c": "bear", "g": ["bear", "hug", "zyxwhug"], "l": ["Bear hug"]},
]


class WaylandCase(SessionCase):
    """A test class sharing one session with headless sway in it, started once for the class;
    its processes' logs are printed when a test fails.

    A class names the tools it needs besides sway (it skips when one is missing), whether sway
    runs Xwayland, and whether it needs a keyboard: then `client_run` is a runtime folder for
    the test's clients, `env` their environment on sway, and a virtual keyboard stays on the
    seat for the whole class. What else it needs it starts in set_up_session."""

    session = None
    tools = ()
    xwayland = False
    keyboard = True

    @classmethod
    def setUpClass(cls):
        require_tools("sway", "swaymsg", *cls.tools)
        cls.session = s = Session(cls.__name__.lower())
        try:
            cls.sway = Sway(s, xwayland=cls.xwayland).start()
            if cls.keyboard:
                cls.client_run = s.mkdir("clients-run")
                cls.env = cls.sway.client_env(cls.client_run)
                cls.sway.keep_keyboard(cls.client_run)
            cls.set_up_session(s)
        except BaseException:
            s.dump()
            s.close()
            cls.session = None
            raise

    @classmethod
    def set_up_session(cls, session):
        """Starts what the class needs besides sway (clients, pickers)."""

    def start_target(self, mode, title, env=None):
        """Starts a client of wayland_client.py, waits until it is ready and has the focus, and
        drops what it reported so far; returns it."""
        client = Client(self.session, mode, title, env or self.env)
        client.wait_event(lambda e: e["event"] == "ready", 10, title + " ready")
        self.sway.focus(title)
        # Whatever the focus change still brings is dropped with the rest; nothing marks its
        # end, so a short pause lets it arrive first.
        client.drain(settle=0.3)
        return client

    @classmethod
    def tearDownClass(cls):
        if cls.session is None:
            return
        session, cls.session = cls.session, None
        session.stop_all()  # the pickers' last words are in their logs before the check
        # Whatever the tests did, no picker of the session may have reported a fault.
        said = [(os.path.basename(p.runtime), p.output(), p.allowed_faults) for p in session.pickers]
        session.close()
        cls.check_pickers(said)

    def show_logs(self):
        if self.session:
            self.session.dump()

    def assertCleanOutput(self, picker):
        self.assertEqual(bad_lines(picker.output(), picker.allowed_faults), [], "the picker reported faults")

