#!/usr/bin/python3
"""The real program against hostile surroundings: FIFOs and oversized files where its files
belong, an unreadable favourites list, temporary files of interrupted saves, and another
local user who plants things in a shared temporary directory when there is no
XDG_RUNTIME_DIR."""

import json
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from harness import DesktopTest, catalogue_entries, main, read_json, read_text, settings_text, wait_for  # noqa: E402
from layout import tile_centre  # noqa: E402

QUIET = settings_text(paste=False)
ENTRIES = catalogue_entries()
FACES = [e["t"] for e in ENTRIES]
PW, PH = 1100, 700
NEIGHBOUR = "4243"


class HostileFilesTest(DesktopTest):
    def render(self):
        """Runs --render and returns (status, stderr); a hang fails the test by its time limit."""
        d = self.d
        out = os.path.join(d.dir, "render.png")
        proc = d.start_picker("--render", out, name="picker-render", limit=60)
        status = proc.wait(60)
        return status, proc.stderr()

    def test_a_fifo_at_a_users_file_is_reported_and_the_picker_runs(self):
        for where, name, what in (("config", "favorites.json", "could not read favorites, starting without them"),
                                  ("config", "settings.json", "could not read settings, using the defaults"),
                                  ("state", "recent.json", "could not read recent faces, starting without them"),
                                  ("config", "my-faces.json", "could not add your faces")):
            with self.subTest(file=name):
                d = self.d
                folder = getattr(d, where)
                os.makedirs(folder, exist_ok=True)
                path = os.path.join(folder, name)
                os.mkfifo(path)
                want = f"zelvorn-picker: {what}: read {path}: is a FIFO, not a regular file"
                proc = d.start_instance()
                wait_for(lambda: want in proc.stderr(), 10, "the message about the FIFO")
                d.send("toggle\n")
                d.wait_visible()
                status, err = self.render()
                self.assertEqual(status, 0, err)
                self.assertIn(want, err)
                self.renew()

    def test_a_fifo_at_the_catalogue_is_reported_and_the_builtin_faces_open(self):
        d = self.d
        os.makedirs(d.config, exist_ok=True)
        path = os.path.join(d.config, "zelvorn.json")
        os.mkfifo(path)
        want = f"zelvorn-picker: could not load data: read {path}: is a FIFO, not a regular file; " \
               "showing the built-in faces"
        proc = d.start_instance()
        wait_for(lambda: want in proc.stderr(), 10, "the message about the FIFO")
        d.send("toggle\n")
        d.wait_visible()
        status, err = self.render()
        self.assertEqual(status, 1)
        self.assertEqual(err, f"zelvorn-picker: read {path}: is a FIFO, not a regular file\n")

    def test_unreadable_files_are_told_at_start_not_hidden(self):
        # A catalogue that is a directory once gave the built-in faces without a word, and
        # unreadable favourites or settings were told only at the first save.
        d = self.d
        os.makedirs(os.path.join(d.config, "zelvorn.json"))
        os.makedirs(os.path.join(d.config, "settings.json"))
        with open(os.path.join(d.config, "favorites.json"), "w") as f:
            f.write("[" * 100000 + "]" * 100000)
        path = os.path.join(d.config, "zelvorn.json")
        wants = [f"zelvorn-picker: could not load data: read {path}: is a directory; showing the built-in faces",
                 "zelvorn-picker: could not read settings, using the defaults: read "
                 f"{d.config}/settings.json: is a directory",
                 "zelvorn-picker: could not read favorites, starting without them: "
                 f"{d.config}/favorites.json: json: 1:65: nested deeper than 64 levels"]
        proc = d.start_instance()
        for want in wants:
            wait_for(lambda: want in proc.stderr(), 10, want)
        d.send("toggle\n")
        d.wait_visible()
        status, err = self.render()
        self.assertEqual(status, 1)
        self.assertEqual(err, f"zelvorn-picker: read {path}: is a directory\n")

    def test_a_catalogue_nested_100000_deep_is_refused_not_a_crash(self):
        # json-glib placed the syntax error by recursing once per bracket: SIGSEGV at every start.
        # Behind a single-quoted string or a comment, which json-glib reads and JSON has not, the
        # brackets once escaped the count of the depth and crashed it all the same.
        deep = "[" * 100000 + "]" * 100000
        cases = [(deep, "1:65: nested deeper than 64 levels"),
                 ("['\"', " + deep + "]", "1:2: unexpected character `''"),
                 ("[/* \" */ " + deep + "]", "1:2: unexpected character `/'")]
        for text, fault in cases:
            with self.subTest(file=text[:10]):
                d = self.d
                os.makedirs(d.config, exist_ok=True)
                path = os.path.join(d.config, "zelvorn.json")
                with open(path, "w") as f:
                    f.write(text)
                want = f"zelvorn-picker: could not load data: {path}:{fault}; showing the built-in faces"
                toggle = d.start_picker("--toggle", name="picker-toggle")
                self.assertEqual(toggle.wait(20), 0, toggle.stderr())
                d.wait_visible()
                log = os.path.join(d.state, "zelvorn-picker.log")
                wait_for(lambda: want in read_text(log), 10, "the message in the log")
                self.assertEqual(len(d.picker_pids()), 1)
                status, err = self.render()
                self.assertEqual(status, 1)
                self.assertEqual(err, f"zelvorn-picker: {path}:{fault}\n")
                self.renew()

    def test_limits_are_raised_and_a_save_past_the_file_size_limit_is_told(self):
        # Started with 1,024 descriptors, a flood of connections kept toggles waiting; a save past
        # RLIMIT_FSIZE ended the instance by SIGXFSZ without a word.
        d = self.d
        faces = [f"fav-face-{k:06d}" for k in range(8000)]  # about 130 KB, past the 64 KiB below
        d.write_catalogue(ENTRIES)
        d.write_config("settings.json", QUIET)
        d.write_config("favorites.json", json.dumps(faces))
        favorites = os.path.join(d.config, "favorites.json")
        before = open(favorites).read()
        d.pointer(1900, 10)
        proc = d.spawn("picker", ["prlimit", "--nofile=512:8192", "--fsize=65536", d.program], limit=120)
        wait_for(lambda: d.socket_answers() or not proc.running(), 20, "the instance socket")
        [pid] = d.picker_pids()
        with open(f"/proc/{pid}/limits") as f:
            files = [line.split() for line in f if line.startswith("Max open files")][0]
        self.assertEqual(files[3:5], ["8192", "8192"])
        wid, x, y, w, h = d.show()
        cx, cy = tile_centre(PW, PH, 10)
        d.click(x + cx, y + cy, button=3)
        want = f"zelvorn-picker: could not save favorites, the change is not kept: write {favorites}: file too large"
        wait_for(lambda: want in proc.stderr(), 10, "the failed save told")
        self.assertTrue(proc.running(), proc.stderr())
        self.assertEqual(open(favorites).read(), before)
        self.assertEqual(sorted(n for n in os.listdir(d.config) if n.startswith(".")), [])

    def test_files_over_their_limit_are_refused_with_the_limit(self):
        d = self.d
        os.makedirs(d.config, exist_ok=True)
        limits = {"favorites.json": ("favorites, starting without them", 16 << 20, "16 MiB"),
                  "settings.json": ("settings, using the defaults", 64 << 10, "64 KiB")}
        wants = []
        for name, (what, size, text) in limits.items():
            path = os.path.join(d.config, name)
            with open(path, "wb") as f:
                f.write(b"[]")
            os.truncate(path, size + 1)
            wants.append(f"zelvorn-picker: could not read {what}: read {path}: larger than the limit of {text}")
        proc = d.start_instance()
        for want in wants:
            wait_for(lambda: want in proc.stderr(), 10, want)
        d.send("toggle\n")
        d.wait_visible()

        catalogue = os.path.join(d.config, "zelvorn.json")
        with open(catalogue, "wb") as f:
            f.write(b"[]")
        os.truncate(catalogue, (64 << 20) + 1)
        status, err = self.render()
        self.assertEqual(status, 1)
        self.assertIn(f"zelvorn-picker: read {catalogue}: larger than the limit of 64 MiB\n", err)

    def test_unreadable_favourites_are_kept_aside_and_the_pin_saved_without_temporaries(self):
        d = self.d
        os.makedirs(d.config, exist_ok=True)
        favorites = os.path.join(d.config, "favorites.json")
        broken = b'["' + FACES[3].encode() + b'","\xff"]'
        with open(favorites, "wb") as f:
            f.write(broken)
        os.chmod(favorites, 0o600)
        # What interrupted saves of earlier versions and of this one leave behind.
        for stale in (".favorites.json.tmp123456", ".favorites.json.tmp"):
            with open(os.path.join(d.config, stale), "w") as f:
                f.write("[")

        d.pointer(1900, 10)
        proc = d.start_instance(catalogue=ENTRIES, settings=QUIET)
        wid, x, y, w, h = d.show()
        cx, cy = tile_centre(PW, PH, 10)
        d.click(x + cx, y + cy, button=3)

        wait_for(lambda: read_json(favorites) == [FACES[10]], 10, "favorites.json to list the pinned face")
        aside = [n for n in os.listdir(d.config) if n.startswith("favorites.json.unreadable-")]
        self.assertEqual(len(aside), 1, os.listdir(d.config))
        with open(os.path.join(d.config, aside[0]), "rb") as f:
            self.assertEqual(f.read(), broken)
        self.assertEqual(os.stat(os.path.join(d.config, aside[0])).st_mode & 0o777, 0o600)
        self.assertEqual(sorted(os.listdir(d.config)), sorted(["favorites.json", "settings.json", "zelvorn.json",
                                                               aside[0]]))
        kept = os.path.join(d.config, aside[0])
        wait_for(lambda: f"the old file is kept as {kept}" in proc.stderr(), 5, "the message naming the kept file")


class SharedTemporaryDirectoryTest(DesktopTest):
    """No XDG_RUNTIME_DIR; TMPDIR is a sticky, world-writable directory of the test, where a
    neighbour of another uid (through setpriv) plants what it likes before the picker starts."""

    def setUp(self):
        super().setUp()
        d = self.d
        os.chmod(d.dir, 0o711)  # the neighbour must reach the shared directory inside
        self.tmp = os.path.join(d.dir, "tmp")
        os.mkdir(self.tmp)
        os.chmod(self.tmp, 0o1777)
        self.env = dict(d.env)
        del self.env["XDG_RUNTIME_DIR"]
        self.env["TMPDIR"] = self.tmp
        # A state directory too deep for a socket address: the names in the shared temporary
        # directory are the picker's candidates, as they are for a user with such a home.
        self.env["XDG_STATE_HOME"] = os.path.join(d.dir, "s" * 100)
        self.private = os.path.join(self.tmp, f"zelvorn-picker-{os.getuid()}")
        self.heard = os.path.join(self.tmp, "heard")

    def neighbour(self, script):
        """Runs a Python script as the neighbour, in the background, and waits until it prints
        "ready"."""
        d = self.d
        proc = d.spawn("neighbour", ["setpriv", f"--reuid={NEIGHBOUR}", f"--regid={NEIGHBOUR}", "--clear-groups",
                                     sys.executable, "-c", script], limit=120, env=dict(self.env, HOME="/"))
        wait_for(lambda: "ready" in proc.stdout() or not proc.running(), 10, "the neighbour")
        self.assertTrue(proc.running(), proc.stderr())
        return proc

    def picker(self, *args, name="picker"):
        return self.d.start_picker(*args, env=self.env, name=name)

    def test_things_at_the_shared_names_do_not_stop_the_picker(self):
        # A listening socket at the socket's old shared name that records what it hears, and
        # the old lock file held for ever.
        tmp = self.tmp
        self.neighbour(f"""
import fcntl, os, socket, threading
lock = open({os.path.join(tmp, 'zelvorn-picker.lock')!r}, 'w')
fcntl.flock(lock, fcntl.LOCK_EX)
s = socket.socket(socket.AF_UNIX)
s.bind({os.path.join(tmp, 'zelvorn-picker.sock')!r})
os.chmod({os.path.join(tmp, 'zelvorn-picker.sock')!r}, 0o777)
s.listen(16)
print('ready', flush=True)
while True:
    c, _ = s.accept()
    with open({self.heard!r}, 'ab') as f:
        f.write(c.recv(100) or b'(connected)')
    c.close()
""")
        d = self.d
        inst = self.picker()
        sock = os.path.join(self.private, "zelvorn-picker.sock")
        wait_for(lambda: os.path.exists(sock) or not inst.running(), 20, "the private socket")
        self.assertTrue(inst.running(), inst.stderr())
        st = os.lstat(self.private)
        self.assertEqual((st.st_uid, st.st_mode & 0o7777), (os.getuid(), 0o700))
        toggle = self.picker("--toggle", name="picker-toggle")
        self.assertEqual(toggle.wait(10), 0, toggle.stderr())
        d.wait_visible()
        toggle = self.picker("--toggle", name="picker-toggle")
        self.assertEqual(toggle.wait(10), 0, toggle.stderr())
        d.wait_hidden()
        self.assertFalse(os.path.exists(self.heard), "the neighbour heard a word")
        self.assertEqual(len(d.picker_pids()), 1)

    def test_a_planted_private_name_is_named_and_stepped_around(self):
        # It once stopped the picker for good ("belongs to another user") until root removed it.
        theirs = os.path.join(self.tmp, "theirs")
        cases = [
            (f"os.mkdir({self.private!r}); os.chmod({self.private!r}, 0o777)",
             f"belongs to another user (uid {NEIGHBOUR})"),
            (f"os.mkdir({theirs!r}); os.chmod({theirs!r}, 0o777); os.symlink({theirs!r}, {self.private!r})",
             "is a symbolic link, not a directory of this user's own"),
        ]
        stepped = self.private + "-2"
        for plant, problem in cases:
            with self.subTest(problem=problem):
                d = self.d
                neighbour = self.neighbour(f"import os, time\n{plant}\nprint('ready', flush=True)\ntime.sleep(100)")
                toggle = self.picker("--toggle", name="picker-toggle")
                self.assertEqual(toggle.wait(20), 0, toggle.stderr())
                d.wait_visible()
                self.assertTrue(os.path.exists(os.path.join(stepped, "zelvorn-picker.sock")))
                st = os.lstat(stepped)
                self.assertEqual((st.st_uid, st.st_mode & 0o7777), (os.getuid(), 0o700))
                # Told in the log, the way a detached instance tells anything.
                log = os.path.join(self.env["XDG_STATE_HOME"], "zelvorn-picker", "zelvorn-picker.log")
                want = f"zelvorn-picker: runtime directory {self.private}: {problem}; using {stepped} instead"
                wait_for(lambda: want in open(log).read(), 10, "the message in the log")
                # A plain start and a second toggle find the same instance.
                start = self.picker()
                self.assertEqual(start.wait(20), 0, start.stderr())
                toggle = self.picker("--toggle", name="picker-toggle")
                self.assertEqual(toggle.wait(20), 0, toggle.stderr())
                d.wait_hidden()
                self.assertEqual(len(d.picker_pids()), 1)
                self.assertEqual(os.listdir(theirs) if os.path.isdir(theirs) else [], [])
                quit_ = self.picker("--quit", name="picker-quit")
                self.assertEqual(quit_.wait(20), 0, quit_.stderr())
                wait_for(lambda: not d.picker_pids(), 10, "the instance to end")
                neighbour.popen.terminate()
                neighbour.wait(10)
                subprocess.run(["rm", "-rf", self.private, theirs, stepped], check=True)

    def test_the_tray_icon_directory_is_each_users_own(self):
        # A shared "zelvorn-picker" directory in /tmp once denied every other user the tinted icon.
        d = self.d
        shared = os.path.join(self.tmp, "zelvorn-picker")
        self.neighbour(f"import os, time\nos.mkdir({shared!r}, 0o755)\nprint('ready', flush=True)\ntime.sleep(100)")
        inst = self.picker()
        icon = os.path.join(self.private, "zelvorn-picker", "heart-ff6fae.png")
        wait_for(lambda: os.path.exists(icon) or not inst.running(), 20, "the tinted icon")
        self.assertTrue(inst.running(), inst.stderr())
        self.assertNotIn("tray icon", inst.stderr())
        self.assertEqual(os.listdir(shared), [])


if __name__ == "__main__":
    main()
