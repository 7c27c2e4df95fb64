"""What the X11 desktop (harness.py) and the Wayland sessions (wayland_session.py) share: the
program to drive, bounded waits, processes started under `timeout` and stopped by process id
with their output in files, the picker's configuration files, the lines of output that fail a
test whatever it checks, and the one base of their test cases (SessionCase)."""

import json
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TIMEOUT = shutil.which("timeout") or "/usr/bin/timeout"  # absolute: a test may narrow a PATH
PYTHON = "/usr/bin/python3"  # the system Python, which has gi

# ---- the program and the tree ------------------------------------------------------------

# ZV_E2E_PROGRAM names a build to drive instead of this tree's (scripts/test points it at the
# sanitizer build); CTest passes this tree's as ZV_BINARY.
PROGRAM = os.path.realpath(os.environ.get("ZV_E2E_PROGRAM") or os.environ.get("ZV_BINARY") or "zelvorn-picker")
SOURCE_DIR = os.environ.get("ZV_SOURCE_DIR") or os.path.dirname(os.path.dirname(os.path.dirname(HERE)))


def program_path():
    """The program under test; ends the test run when there is none."""
    if not os.access(PROGRAM, os.X_OK):
        raise SystemExit(f"no program to test at {PROGRAM}: set ZV_E2E_PROGRAM or ZV_BINARY")
    return PROGRAM


# ---- faults ------------------------------------------------------------------------------

# Lines in the picker's output that fail a test whatever it checks: a CRITICAL of any GLib log
# domain (Gtk-, GLib-, GLib-GObject-, GLib-GIO-, Gdk-, ...) and every sanitizer report.
BAD_LINE = re.compile(r"Gtk-CRITICAL|-CRITICAL \*\*|ERROR: AddressSanitizer|ERROR: LeakSanitizer|"
                      r"runtime error:|SUMMARY: (Address|UndefinedBehavior)Sanitizer")


def bad_lines(text, allowed=()):
    """The lines of text that BAD_LINE finds, but for those an `allowed` pattern matches."""
    return [line for line in text.splitlines()
            if BAD_LINE.search(line) and not any(a.search(line) for a in allowed)]


# ---- waits -------------------------------------------------------------------------------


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


def holds_for(cond, duration, interval=0.02):
    """True when cond stays true for the whole duration: the way to see that something does
    not happen, where there is nothing else to wait for."""
    deadline = time.monotonic() + duration
    while time.monotonic() < deadline:
        if not cond():
            return False
        time.sleep(interval)
    return bool(cond())


# ---- files -------------------------------------------------------------------------------


def read_text(path):
    """The file's text, or "" while it is missing."""
    try:
        with open(path, errors="replace") as f:
            return f.read()
    except OSError:
        return ""


def read_words(path):
    return read_text(path).split()


def read_lines(path):
    return read_text(path).splitlines()


def read_json(path):
    """The JSON in the file at path, or None while it is missing or half written."""
    try:
        with open(path, encoding="utf-8") as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def write_config(config_home, name, text):
    """Writes the picker's file `name` under config_home/zelvorn-picker; returns its path."""
    folder = os.path.join(config_home, "zelvorn-picker")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, name)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
    return path


def write_catalogue(config_home, entries):
    return write_config(config_home, "zelvorn.json", json.dumps(entries, ensure_ascii=False))


def write_settings(config_home, settings):
    """settings: the file's text, or a dict of the keys to write."""
    text = settings if isinstance(settings, str) else json.dumps(settings)
    return write_config(config_home, "settings.json", text)


# ---- processes ---------------------------------------------------------------------------


class Proc:
    """A process started under `timeout`, with its standard output and error in files."""

    def __init__(self, name, popen, out_path, err_path):
        self.name = name
        self.popen = popen
        self.pid = popen.pid
        self.out_path = out_path
        self.err_path = err_path

    def running(self):
        return self.popen.poll() is None

    def wait(self, timeout):
        return self.popen.wait(timeout=timeout)

    def stdout(self):
        return read_text(self.out_path) if self.out_path else ""

    def stderr(self):
        return read_text(self.err_path) if self.err_path else ""

    def output(self):
        """Both streams: what the process printed and what it complained about."""
        return self.stdout() + self.stderr()


class Processes:
    """A temporary directory and every process started through it, each bounded in time and
    stopped by its process id."""

    default_limit = 120

    def __init__(self, prefix, logs=None):
        self.dir = tempfile.mkdtemp(prefix=prefix)
        self.logs = logs or self.dir
        self.procs = []
        self.keep = bool(os.environ.get("ZV_E2E_KEEP"))

    def path(self, *parts):
        return os.path.join(self.dir, *parts)

    def mkdir(self, name, mode=0o700, owner=None):
        p = self.path(name)
        os.makedirs(p, exist_ok=True)
        os.chmod(p, mode)
        if owner is not None and os.geteuid() == 0:
            os.chown(p, owner, owner)
        return p

    def spawn(self, name, argv, env, limit=None, stdin=subprocess.DEVNULL, stdout=None, cwd=None, pass_fds=()):
        """Starts argv under `timeout`; its output goes to files in the log folder (standard
        output to a pipe instead when stdout is subprocess.PIPE)."""
        n = len(self.procs)
        out_path = None if stdout is not None else os.path.join(self.logs, f"{name}.{n}.out")
        err_path = os.path.join(self.logs, f"{name}.{n}.err")
        argv = [TIMEOUT, "-k", "5", str(limit or self.default_limit)] + list(argv)
        with open(err_path, "wb") as err, open(out_path or os.devnull, "wb") as out:
            popen = subprocess.Popen(argv, env=env, stdin=stdin, stdout=stdout if stdout is not None else out,
                                     stderr=err, cwd=cwd or self.dir, pass_fds=pass_fds)
        proc = Proc(name, popen, out_path, err_path)
        self.procs.append(proc)
        return proc

    def run(self, argv, env, limit=20, input=None):
        """Runs argv to its end; returns (exit status, stdout, stderr) as text."""
        r = subprocess.run([TIMEOUT, "-k", "5", str(limit)] + list(argv), env=env, input=input,
                           capture_output=True, cwd=self.dir)
        return r.returncode, r.stdout.decode(errors="replace"), r.stderr.decode(errors="replace")

    @staticmethod
    def end(proc, grace=5.0):
        """SIGTERM (which `timeout` passes on), then SIGKILL after the grace period."""
        if proc.popen.poll() is None:
            proc.popen.terminate()
            try:
                proc.popen.wait(grace)
            except subprocess.TimeoutExpired:
                proc.popen.kill()
                proc.popen.wait(grace)
        for stream in (proc.popen.stdin, proc.popen.stdout):
            if stream is not None:
                try:
                    stream.close()
                except OSError:
                    pass

    def stop_all(self):
        for proc in reversed(self.procs):
            try:
                self.end(proc)
            except Exception as e:  # keep stopping the others
                print(f"stopping {proc.name}: {e}", file=sys.stderr)

    def remove(self):
        if self.keep:
            print(f"kept {self.dir}", file=sys.stderr)
        else:
            shutil.rmtree(self.dir, ignore_errors=True)


def kill_all(pids, sig):
    for pid in pids:
        try:
            os.kill(pid, sig)
        except ProcessLookupError:
            pass


def end_pids(find, grace=5.0):
    """SIGTERM to every process find() lists, then SIGKILL to those still there after grace."""
    kill_all(find(), signal.SIGTERM)
    try:
        wait_for(lambda: not find(), grace, "the processes to end")
    except AssertionError:
        kill_all(find(), signal.SIGKILL)


# ---- test cases --------------------------------------------------------------------------


def failed_in(test, result):
    """Whether result holds a failure or an error of test (a subtest's counts as its test's)."""
    return any(getattr(t, "test_case", t) is test for t, _ in result.failures + result.errors)


class SessionCase(unittest.TestCase):
    """The one base of the end-to-end tests, for both kinds of session: an X11 desktop
    (harness.DesktopTest, a fresh one for each test) and a Wayland compositor
    (wayland_session.WaylandCase, one for the class). Whatever the kind, a test that fails shows
    what the session's processes said (show_logs, which each kind words), and a session that
    ends fails the test or class when one of its pickers reported a fault (check_pickers)."""

    def run(self, result=None):
        out = super().run(result)
        if result is not None and failed_in(self, result):
            self.show_logs()
        return out

    def show_logs(self):
        """Prints what the session's processes said; called after a test that failed."""

    @staticmethod
    def check_pickers(outputs):
        """Fails with every bad line in the pickers' outputs, given as (name, text, allowed)."""
        bad = [f"{name}: {line}" for name, text, allowed in outputs for line in bad_lines(text, allowed)]
        if bad:
            raise AssertionError("the pickers reported faults:\n" + "\n".join(bad))
