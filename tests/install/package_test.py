#!/usr/bin/env python3
"""Makes the Debian package of this build with CPack and checks it: the control data
(version, dependencies computed from the binary plus the fonts, the paste tools as
recommendations), the file list, a stripped program that still runs its self-test, and
no lintian errors.

Environment: ZV_BUILD_DIR (a built tree), ZV_LINTIAN=0 to leave lintian out."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import NAME, expected_files, files_under, run  # noqa: E402

BUILD = os.environ["ZV_BUILD_DIR"]


def control_fields(deb):
    r = run(["dpkg-deb", "--field", deb])
    fields, key = {}, None
    for line in r.stdout.splitlines():
        if line.startswith(" ") and key:
            fields[key] += "\n" + line
        else:
            key, _, value = line.partition(":")
            fields[key] = value.strip()
    return fields


def depends(field):
    """A Depends-style field as a list of alternatives, each a list of package names."""
    return [[alt.split("(")[0].strip() for alt in group.split("|")]
            for group in field.split(",") if group.strip()]


class Package(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="zv-package-")
        r = run(["cpack", "-G", "DEB", "--config", os.path.join(BUILD, "CPackConfig.cmake"),
                 "-B", cls.tmp], timeout=600)
        if r.returncode != 0:
            raise AssertionError(f"cpack failed:\n{r.stdout}{r.stderr}")
        debs = [f for f in os.listdir(cls.tmp) if f.endswith(".deb")]
        if len(debs) != 1:
            raise AssertionError(f"cpack made {debs}")
        cls.deb = os.path.join(cls.tmp, debs[0])
        cls.fields = control_fields(cls.deb)
        cls.root = os.path.join(cls.tmp, "root")
        subprocess.run(["dpkg-deb", "-x", cls.deb, cls.root], check=True)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def test_control_data(self):
        f = self.fields
        version = run([os.path.join(self.root, "usr/bin", NAME), "--version"]).stdout.split()[-1]
        arch = run(["dpkg", "--print-architecture"]).stdout.strip()
        self.assertEqual((f["Package"], f["Version"], f["Architecture"]), (NAME, version, arch))
        self.assertEqual(os.path.basename(self.deb), f"{NAME}_{version}_{arch}.deb")
        deps = depends(f["Depends"])
        for single in ("fonts-noto-cjk", "fonts-noto-core", "libc6", "libgtk-3-0",
                       "libgtk-layer-shell0", "libayatana-appindicator3-1"):
            self.assertIn([single], deps, f["Depends"])
        self.assertTrue(any(g[0].startswith("libsimdjson") for g in deps), f["Depends"])
        # Each paste route's own, not one tool for all: apt would install only the first choice.
        self.assertEqual(depends(f["Recommends"]), [["xdotool"], ["wtype"], ["xdg-desktop-portal"]])
        self.assertEqual(depends(f["Suggests"]),
                         [["xdg-desktop-portal-gnome", "xdg-desktop-portal-kde"], ["qtwayland5"]])
        self.assertEqual((f["Section"], f["Priority"]), ("utils", "optional"))
        self.assertIn("<", f["Maintainer"])
        self.assertGreater(len(f["Description"].splitlines()), 3, "a long description")

    def test_contents_and_a_stripped_working_program(self):
        self.assertEqual(sorted(files_under(self.root)), sorted(expected_files()))
        binary = os.path.join(self.root, "usr/bin", NAME)
        for elf in (binary, os.path.join(self.root, f"usr/lib/{NAME}/{NAME}-engine.so")):
            sections = run(["readelf", "--section-headers", "--wide", elf]).stdout
            self.assertNotIn(".debug_info", sections, elf)
            self.assertNotIn(".symtab", sections, elf)
        r = run([binary, "--selftest"], timeout=120)
        self.assertEqual(r.returncode, 0, r.stderr)
        listing = run(["dpkg-deb", "--contents", self.deb]).stdout
        owners = {line.split()[1] for line in listing.splitlines()}
        self.assertEqual(owners, {"root/root"})

    @unittest.skipIf(os.environ.get("ZV_LINTIAN") == "0" or not shutil.which("lintian"),
                     "lintian left out")
    def test_lintian_finds_no_error(self):
        r = run(["lintian", "--fail-on", "error", self.deb], timeout=600)
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        self.assertNotRegex(r.stdout, r"(?m)^E: ")


if __name__ == "__main__":
    unittest.main(verbosity=2)
