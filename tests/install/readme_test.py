#!/usr/bin/env python3
"""The README's recipes do what they say: the GNOME shortcut commands add one custom
shortcut, keep those already there and can be run twice; the autostart entry that the
README copies is one the install puts there.

Environment: ZV_SOURCE_DIR."""

import os
import re
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import expected_files, run  # noqa: E402

with open(os.path.join(os.environ["ZV_SOURCE_DIR"], "README.md"), encoding="utf-8") as f:
    README = f.read()

KEY = "org.gnome.settings-daemon.plugins.media-keys"
OURS = "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/zelvorn-picker/"
OTHER = "/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom0/"


def gnome_recipe():
    m = re.search(r"\*\*GNOME\*\*.*?```sh\n(.*?)```", README, re.S)
    if not m:
        raise AssertionError("no GNOME recipe in the README")
    return m.group(1)


def schema_installed():
    return shutil.which("gsettings") and KEY in run(["gsettings", "list-schemas"]).stdout


@unittest.skipUnless(schema_installed(), "GNOME's media-keys schema is not installed")
class GnomeShortcut(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="zv-gsettings-")
        # A private keyfile store instead of the user's dconf.
        self.env = dict(os.environ, HOME=self.tmp, XDG_CONFIG_HOME=self.tmp,
                        GSETTINGS_BACKEND="keyfile")
        self.env.pop("DBUS_SESSION_BUS_ADDRESS", None)

    def tearDown(self):
        shutil.rmtree(self.tmp, ignore_errors=True)

    def gsettings(self, *args):
        r = run(["gsettings", *args], env=self.env)
        self.assertEqual(r.returncode, 0, r.stderr)
        return r.stdout.strip()

    def recipe(self):
        r = run(["sh", "-e", "-c", gnome_recipe()], env=self.env)
        self.assertEqual((r.returncode, r.stderr), (0, ""))

    def test_adds_our_shortcut_and_keeps_others(self):
        for before, after in [("[]", f"['{OURS}']"),
                              (f"['{OTHER}']", f"['{OTHER}', '{OURS}']")]:
            self.gsettings("set", KEY, "custom-keybindings", before)
            self.recipe()
            self.assertEqual(self.gsettings("get", KEY, "custom-keybindings"), after)
            self.recipe()  # a second run changes nothing
            self.assertEqual(self.gsettings("get", KEY, "custom-keybindings"), after)
            binding = f"{KEY}.custom-keybinding:{OURS}"
            self.assertEqual(self.gsettings("get", binding, "command"), "'zelvorn-picker --toggle'")
            self.assertEqual(self.gsettings("get", binding, "binding"), "'<Super>period'")
            self.assertEqual(self.gsettings("get", binding, "name"), "'Zelvorn Picker'")


class Autostart(unittest.TestCase):
    def test_the_copied_entry_is_installed(self):
        copies = re.findall(r"^\s*cp (/usr/\S+) ~/.config/autostart/$", README, re.M)
        self.assertEqual(len(copies), 1, copies)
        self.assertIn(copies[0].lstrip("/"), expected_files())


if __name__ == "__main__":
    unittest.main(verbosity=2)
