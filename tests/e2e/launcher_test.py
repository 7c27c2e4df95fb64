#!/usr/bin/python3
"""The launcher: what it links, and what it does without its engine.

The hotkey's --toggle, --version and a rejected command line must cost no more than a bare
socket client, so the launcher needs nothing beyond the C and C++ runtimes; the toolkit
lives in the engine module, loaded only by the actions that need it, and found relative to
the launcher's real path."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from harness import PROGRAM, DesktopTest, main, settings_text  # noqa: E402

ENGINE_DIR = os.path.join("..", "lib", "zelvorn-picker")
ENGINE_FILE = "zelvorn-picker-engine.so"
RUNTIMES = {"libc.so.6", "libm.so.6", "libstdc++.so.6", "libgcc_s.so.1", "ld-linux-x86-64.so.2",
            "ld-linux-aarch64.so.1", "ld-linux.so.2"}
# A sanitizer build carries the sanitizers' runtimes in every binary it makes.
SANITIZER_RUNTIMES = ("libasan.so", "libubsan.so")


def needed_libraries(path):
    """The DT_NEEDED entries of a 64-bit little-endian ELF file, read from its dynamic section."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"\x7fELF" or data[4] != 2 or data[5] != 1:
        raise AssertionError(f"{path}: not a 64-bit little-endian ELF file")
    e_phoff, = struct.unpack_from("<Q", data, 0x20)
    e_phentsize, e_phnum = struct.unpack_from("<HH", data, 0x36)
    loads, dynamic = [], None
    for i in range(e_phnum):
        p_type, _, p_offset, p_vaddr, _, p_filesz, _, _ = struct.unpack_from("<IIQQQQQQ", data, e_phoff + i * e_phentsize)
        if p_type == 1:  # PT_LOAD
            loads.append((p_vaddr, p_offset, p_filesz))
        elif p_type == 2:  # PT_DYNAMIC
            dynamic = (p_offset, p_filesz)
    if dynamic is None:
        raise AssertionError(f"{path}: no dynamic section")

    def file_offset(vaddr):
        for start, offset, size in loads:
            if start <= vaddr < start + size:
                return offset + vaddr - start
        raise AssertionError(f"{path}: address {vaddr:#x} is in no loaded segment")

    entries, strtab = [], None
    for at in range(dynamic[0], dynamic[0] + dynamic[1], 16):
        tag, value = struct.unpack_from("<qQ", data, at)
        if tag == 0:  # DT_NULL
            break
        if tag == 5:  # DT_STRTAB
            strtab = file_offset(value)
        elif tag == 1:  # DT_NEEDED
            entries.append(value)
    if strtab is None:
        raise AssertionError(f"{path}: no string table")
    return [data[strtab + v:data.index(b"\0", strtab + v)].decode() for v in entries]


def run(argv, env=None, timeout=60):
    return subprocess.run(argv, capture_output=True, text=True, timeout=timeout, env=env)


class LinkedLibraries(unittest.TestCase):
    def test_launcher_needs_only_the_c_and_cpp_runtimes(self):
        needed = needed_libraries(PROGRAM)
        self.assertIn("libc.so.6", needed, "the reader found no needed libraries at all")
        beyond = [n for n in needed if n not in RUNTIMES and not n.startswith(SANITIZER_RUNTIMES)]
        self.assertEqual(beyond, [], f"the launcher loads more than the runtimes: {needed}")

    def test_engine_holds_the_toolkit(self):
        engine = os.path.join(os.path.dirname(PROGRAM), ENGINE_DIR, ENGINE_FILE)
        self.assertIn("libgtk-3.so.0", needed_libraries(engine))


class WithoutEngine(DesktopTest):
    """A copy of the launcher alone in a bin/ of its own: its engine directory is empty."""

    def setUp(self):
        super().setUp()
        self.bundle = tempfile.mkdtemp(prefix="zv-launcher-")
        self.addCleanup(shutil.rmtree, self.bundle, True)
        os.makedirs(os.path.join(self.bundle, "bin"))
        self.alone = os.path.join(self.bundle, "bin", "zelvorn-picker")
        shutil.copy2(PROGRAM, self.alone)
        self.missing = os.path.normpath(os.path.join(self.bundle, "bin", ENGINE_DIR, ENGINE_FILE))

    def test_toggle_reaches_a_running_instance(self):
        d = self.d
        d.start_instance(settings=settings_text(paste=False))
        r = run([self.alone, "--toggle"], env=d.env)
        self.assertEqual((r.returncode, r.stdout, r.stderr), (0, "", ""))
        d.wait_visible()
        r = run([self.alone, "--toggle"], env=d.env)
        self.assertEqual((r.returncode, r.stderr), (0, ""))
        d.wait_hidden()

    def test_version_and_rejected_options_need_no_engine(self):
        env = self.d.env
        r = run([self.alone, "--version"], env=env)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertRegex(r.stdout, r"^Zelvorn Picker \(Linux\) \d+\.\d+\.\d+\n$")
        r = run([self.alone, "--bogus"], env=env)
        self.assertEqual(r.returncode, 2)
        self.assertTrue(r.stderr.startswith("flag provided but not defined: -bogus\n"), r.stderr)
        r = run([self.alone, "--toggle=maybe\u2028"], env=env)
        self.assertEqual(r.returncode, 2)
        self.assertTrue(r.stderr.startswith('invalid boolean value "maybe\\u2028" for -toggle\n'), r.stderr)

    def test_actions_that_need_the_engine_say_which_file_and_why(self):
        d = self.d
        png = os.path.join(d.dir, "out.png")
        line = (f"zelvorn-picker: cannot load {self.missing}: "
                "cannot open shared object file: No such file or directory\n")
        for argv in (["--selftest"], ["--render", png], ["--render-settings", png], ["--diag"], []):
            with self.subTest(argv=argv):
                r = run([self.alone] + argv, env=d.env)
                self.assertEqual((r.returncode, r.stdout, r.stderr), (1, "", line))
        self.assertFalse(os.path.exists(png))
        # The plain start had bound the socket before it found no engine: nothing is left.
        self.assertFalse(os.path.exists(d.socket_path), "the socket file was left behind")

    def test_an_engine_that_is_no_library_is_named_with_the_reason(self):
        os.makedirs(os.path.dirname(self.missing))
        with open(self.missing, "w") as f:
            f.write("not a library\n" * 400)
        r = run([self.alone, "--selftest"], env=self.d.env)
        self.assertEqual(r.returncode, 1)
        self.assertRegex(r.stderr, rf"^zelvorn-picker: cannot load {self.missing}: .*ELF.*\n$")


class Relocated(unittest.TestCase):
    def test_a_moved_bundle_and_a_link_find_their_engine(self):
        engine = os.path.join(os.path.dirname(PROGRAM), ENGINE_DIR, ENGINE_FILE)
        with tempfile.TemporaryDirectory(prefix="zv-bundle-") as tmp:
            os.makedirs(os.path.join(tmp, "usr", "bin"))
            os.makedirs(os.path.join(tmp, "usr", "lib", "zelvorn-picker"))
            moved = os.path.join(tmp, "usr", "bin", "zelvorn-picker")
            shutil.copy2(PROGRAM, moved)
            shutil.copy2(engine, os.path.join(tmp, "usr", "lib", "zelvorn-picker", ENGINE_FILE))
            link = os.path.join(tmp, "picker-link")
            os.symlink(moved, link)
            env = dict(os.environ, XDG_CONFIG_HOME=tmp, XDG_RUNTIME_DIR=tmp, HOME=tmp)
            for program in (moved, link):
                with self.subTest(program=program):
                    r = run([program, "--selftest"], env=env)
                    self.assertEqual(r.returncode, 0, r.stderr)
                    self.assertIn('"version"', r.stdout)


if __name__ == "__main__":
    main()
