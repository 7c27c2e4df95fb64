#!/usr/bin/env python3
"""Installs this build into a temporary DESTDIR as a packager would (prefix /usr) and
checks what arrives: the exact file list and modes, the desktop entries, the AppStream
metainfo, the manual page, the version everywhere, and that the documented examples work.
A second, configure-only tree checks the packager's build: no test framework needed, and
the system autostart entry when asked for.

Environment: ZV_BUILD_DIR (the configured and built tree), ZV_SOURCE_DIR, ZV_AUTOSTART_FILE
(the system autostart entry this build installs, empty when it installs none)."""

import gzip
import json
import os
import re
import shutil
import stat
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import NAME, expected_files, files_under, program_options, run  # noqa: E402

BUILD = os.environ["ZV_BUILD_DIR"]
SOURCE = os.environ["ZV_SOURCE_DIR"]


def install(build, root, *extra):
    env = dict(os.environ, DESTDIR=root)
    r = run(["cmake", "--install", build, "--prefix", "/usr", *extra], env=env)
    if r.returncode != 0:
        raise AssertionError(f"cmake --install failed:\n{r.stdout}{r.stderr}")


def man_text(page, width=80):
    r = run(["man", "--warnings", "-l", page], env=dict(os.environ, MANWIDTH=str(width)))
    return r


def json_blocks(text):
    """The JSON arrays and objects shown as examples: runs of lines from an opening bracket
    or brace alone on its line to the matching closing one."""
    blocks, current, closing = [], None, None
    for line in text.splitlines():
        s = line.strip()
        if current is None and s in ("[", "{"):
            current, closing = [s], "]" if s == "[" else "}"
        elif current is not None:
            current.append(s)
            if s == closing:
                blocks.append("\n".join(current))
                current = None
    return blocks


class Installed(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.mkdtemp(prefix="zv-install-")
        cls.root = os.path.join(cls.tmp, "root")
        install(BUILD, cls.root)
        cls.binary = os.path.join(cls.root, "usr/bin", NAME)
        cls.version = run([cls.binary, "--version"]).stdout.strip().rsplit(" ", 1)[-1]

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tmp, ignore_errors=True)

    def path(self, rel):
        return os.path.join(self.root, rel)

    def test_file_list_and_modes(self):
        want = expected_files()
        autostart = os.environ.get("ZV_AUTOSTART_FILE", "")
        if autostart:
            want.add(autostart.lstrip("/"))
        have = files_under(self.root)
        self.assertEqual(sorted(have - want), [], "installed but not expected")
        self.assertEqual(sorted(want - have), [], "expected but not installed")
        for rel in have:
            mode = stat.S_IMODE(os.stat(self.path(rel)).st_mode)
            self.assertEqual(mode, 0o755 if rel.startswith("usr/bin/") else 0o644, rel)
        for dirpath, dirs, _ in os.walk(self.root):
            for d in dirs:
                self.assertEqual(stat.S_IMODE(os.stat(os.path.join(dirpath, d)).st_mode), 0o755,
                                 os.path.join(dirpath, d))

    def test_desktop_entries_validate_and_name_our_icon(self):
        entries = [p for p in files_under(self.root) if p.endswith(".desktop")]
        self.assertGreaterEqual(len(entries), 2, entries)
        for rel in entries:
            r = run(["desktop-file-validate", self.path(rel)])
            self.assertEqual((r.returncode, r.stdout + r.stderr), (0, ""), rel)
            with open(self.path(rel), encoding="utf-8") as f:
                text = f.read()
            self.assertIn(f"\nIcon={NAME}\n", text, rel)
        with open(self.path(f"usr/share/applications/{NAME}.desktop"), encoding="utf-8") as f:
            app = f.read()
        self.assertRegex(app, r"\nKeywords=[^\n]*kaomoji;[^\n]*\n")
        self.assertRegex(app, r"\nKeywords=[^\n]*emoji;[^\n]*\n")
        self.assertIn("\nActions=Toggle;\n", app)
        self.assertRegex(app, rf"\[Desktop Action Toggle\]\n(Name\[[^]]+\]=[^\n]+\n)*Name=[^\n]+\nExec={NAME} --toggle\n")
        with open(self.path("usr/share/metainfo/io.github.zelvorn.Picker.metainfo.xml"), encoding="utf-8") as f:
            metainfo = f.read()
        # Translated, the languages the panel speaks fully among them.
        for lang in ("de", "ja"):
            self.assertRegex(app, rf"\nComment\[{lang}\]=[^\n]+\n")
            self.assertRegex(app, rf"\nKeywords\[{lang}\]=[^\n]+;\n")
            self.assertRegex(metainfo, rf'<summary xml:lang="{lang}">[^<]+</summary>')
        with open(self.path(f"usr/share/{NAME}/autostart/{NAME}.desktop"), encoding="utf-8") as f:
            self.assertIn(f"\nExec={NAME}\n", f.read(), "login starts the hidden instance")

    def test_icon_theme_finds_our_icon_at_every_size(self):
        # GTK looks the entry's Icon= up as a launcher would, in the installed hicolor tree
        # first, the system's hicolor index after it.
        probe = (
            "import gi, sys\n"
            "gi.require_version('Gtk', '3.0')\n"
            "from gi.repository import Gtk\n"
            "theme = Gtk.IconTheme()\n"
            "for size in (16, 22, 24, 32, 48, 64, 96, 128, 256):\n"
            "    info = theme.lookup_icon(sys.argv[1], size, 0)\n"
            "    print(size, info.get_filename() if info else None)\n")
        env = dict(os.environ, XDG_DATA_DIRS=self.path("usr/share") + ":/usr/share")
        r = run(["/usr/bin/python3", "-c", probe, NAME], env=env)
        self.assertEqual(r.returncode, 0, r.stderr)
        icons = self.path("usr/share/icons/hicolor")
        want = {16: "16x16", 22: "24x24", 24: "24x24", 32: "32x32", 48: "48x48", 64: "64x64",
                96: "scalable", 128: "128x128", 256: "256x256"}
        for line in r.stdout.splitlines():
            size, found = line.split()
            suffix = ".svg" if want[int(size)] == "scalable" else ".png"
            self.assertEqual(found, f"{icons}/{want[int(size)]}/apps/{NAME}{suffix}", size)

    def test_metainfo_validates_and_names_what_is_installed(self):
        rel = "usr/share/metainfo/io.github.zelvorn.Picker.metainfo.xml"
        r = run(["appstreamcli", "validate", "--no-net", self.path(rel)])
        self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
        tree = ET.parse(self.path(rel))
        launchable = tree.find("launchable").text
        self.assertTrue(os.path.exists(self.path("usr/share/applications/" + launchable)), launchable)
        self.assertEqual(tree.find("provides/binary").text, NAME)
        self.assertEqual(tree.find("releases/release").get("version"), self.version)

    def test_man_page_renders_without_warnings_and_tells_everything(self):
        page = self.path(f"usr/share/man/man1/{NAME}.1.gz")
        r = man_text(page)
        self.assertEqual((r.returncode, r.stderr), (0, ""))
        text = r.stdout
        long_lines = [line for line in text.splitlines() if len(line) > 80]
        self.assertEqual(long_lines, [])
        for section in ("SETTINGS", "CATALOGUE", "FILES", "LOG", "ENVIRONMENT", "EXIT STATUS"):
            self.assertRegex(text, rf"(?m)^{section}$")
        for key in ("accent", "paste_after_pick", "always_on_top", "show_tags"):
            self.assertRegex(text, rf"(?m)^ +{key}\b", key)
        for opt in program_options(self.binary):
            self.assertIn(opt, text.replace("‐", "-"), opt)
        for path in ("settings.json", "favorites.json", "zelvorn.json", "zelvorn-picker.sock",
                     "zelvorn-picker.log", "XDG_STATE_HOME"):
            self.assertIn(path, text, path)
        with gzip.open(page, "rt", encoding="utf-8") as f:
            header = f.readline()
        self.assertIn(f'"{NAME} {self.version}"', header)

    def test_version_is_one_everywhere(self):
        self.assertRegex(self.version, r"^\d+\.\d+\.\d+$")
        with open(os.path.join(BUILD, "CMakeCache.txt"), encoding="utf-8") as f:
            cache = f.read()
        self.assertIn(f"CMAKE_PROJECT_VERSION:STATIC={self.version}\n", cache)
        with gzip.open(self.path(f"usr/share/doc/{NAME}/changelog.gz"), "rt") as f:
            self.assertTrue(f.readline().startswith(f"{NAME} ({self.version}) "))
        r = run([self.binary, "--selftest"], timeout=120)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(json.loads(r.stdout)["version"], self.version)

    def test_copyright_is_the_licence_in_debian_format(self):
        with open(self.path(f"usr/share/doc/{NAME}/copyright"), encoding="utf-8") as f:
            copyright_ = f.read()
        with open(os.path.join(SOURCE, "LICENSE"), encoding="utf-8") as f:
            licence = f.read()
        self.assertTrue(copyright_.startswith(
            "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"))
        holder = re.search(r"Copyright \(c\) (.+)", licence).group(1)
        self.assertIn(f"\nFiles: *\nCopyright: {holder}\nLicense: Expat\n", copyright_)
        body = licence[licence.index("Permission is hereby granted"):].strip()
        indented = "\n".join(" " + (line or ".") for line in body.split("\n"))
        self.assertTrue(copyright_.endswith(indented + "\n"), "the licence text, indented")

    def test_documented_catalogue_examples_load(self):
        r = man_text(self.path(f"usr/share/man/man1/{NAME}.1.gz"), width=200)
        man_blocks = json_blocks(r.stdout)
        with open(os.path.join(SOURCE, "README.md"), encoding="utf-8") as f:
            readme_blocks = json_blocks(f.read())
        catalogues = [b for b in man_blocks + readme_blocks if b.startswith("[")]
        self.assertEqual(len(catalogues), 2, "one example in the man page, one in the README")
        settings = [json.loads(b) for b in man_blocks if b.startswith("{")]
        self.assertEqual([sorted(s) for s in settings],
                         [["accent", "always_on_top", "language", "paste_after_pick", "remember_recent", "show_tags"]])
        def render(i, catalogue):
            config = os.path.join(self.tmp, f"config{i}")
            os.makedirs(os.path.join(config, NAME))
            if catalogue is not None:
                with open(os.path.join(config, NAME, "zelvorn.json"), "w", encoding="utf-8") as f:
                    f.write(catalogue)
            png = os.path.join(self.tmp, f"example{i}.png")
            env = dict(os.environ, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=self.tmp)
            env.pop("DISPLAY", None)
            env.pop("WAYLAND_DISPLAY", None)
            r = run([self.binary, "--render", png], env=env, timeout=120)
            self.assertEqual((r.returncode, r.stderr), (0, ""), catalogue)
            with open(png, "rb") as f:
                return f.read()

        builtin = render("builtin", None)
        for i, block in enumerate(catalogues):
            self.assertGreaterEqual(len(json.loads(block)), 2)
            # The few faces of the example paint another panel than the built-in thousands.
            self.assertNotEqual(render(i, block), builtin, block)


class PackagerBuild(unittest.TestCase):
    """A tree configured as a packager does, with the test frameworks made unfindable."""

    def test_builds_without_test_frameworks_and_installs_autostart_on_request(self):
        with tempfile.TemporaryDirectory(prefix="zv-packager-") as tmp:
            build = os.path.join(tmp, "build")
            r = run(["cmake", "-S", SOURCE, "-B", build, "-G", "Ninja",
                     "-DBUILD_TESTING=OFF", "-DZV_AUTOSTART=ON", "-DCMAKE_INSTALL_PREFIX=/usr",
                     "-DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON",
                     "-DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON"])
            self.assertEqual(r.returncode, 0, r.stdout + r.stderr)
            targets = run(["ninja", "-C", build, "-t", "targets", "all"]).stdout
            self.assertIn(f"\n{NAME}: ", "\n" + targets)
            self.assertNotRegex(targets, r"(?m)^\S*(_tests|_bench)\b")
            root = os.path.join(tmp, "root")
            install(build, root, "--component", "data")
            autostart = os.path.join(root, "etc/xdg/autostart", NAME + ".desktop")
            self.assertTrue(os.path.isfile(autostart))
            r = run(["desktop-file-validate", autostart])
            self.assertEqual((r.returncode, r.stdout + r.stderr), (0, ""))
            self.assertEqual(files_under(root) - {"etc/xdg/autostart/" + NAME + ".desktop"},
                             expected_files() - {f"usr/bin/{NAME}", f"usr/lib/{NAME}/{NAME}-engine.so"})


if __name__ == "__main__":
    unittest.main(verbosity=2)
