#!/usr/bin/env python3
"""The shell completions offer every option the program has, and the right values after
the options that take one. Each shell is asked for real completions: bash through the
completion function, fish through complete -C, zsh on a pseudo terminal
(zsh_complete.zsh).

Environment: ZV_SOURCE_DIR, ZV_BINARY (the program, whose --help lists the options)."""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import NAME, program_options, run  # noqa: E402

SOURCE = os.environ["ZV_SOURCE_DIR"]
DIR = os.path.join(SOURCE, "data", "completions")
OPTIONS = program_options(os.environ["ZV_BINARY"])
RENDER = {"--render", "--render-query", "--render-settings", "--render-settings-hex",
          "--render-screen"}


def bash_complete(words, cwd=None):
    """COMPREPLY for a command line whose last word is being completed, as bash splits it
    ("=" is a word of its own)."""
    script = (f'source {DIR}/{NAME}.bash || exit 9\n'
              'COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1))\n'
              '_zelvorn_picker\n'
              'printf "%s\\n" "${COMPREPLY[@]}"\n')
    r = run(["bash", "--norc", "--noprofile", "-c", script, "bash", NAME, *words], cwd=cwd)
    if r.returncode != 0:
        raise AssertionError(r.stderr)
    return sorted(line for line in r.stdout.splitlines() if line)


def fish_complete(line, cwd=None):
    r = run(["fish", "--no-config", "-c",
             f"source {DIR}/{NAME}.fish; complete -C {fish_quote(line)}"], cwd=cwd)
    if r.returncode != 0:
        raise AssertionError(r.stderr)
    return sorted(x.split("\t")[0] for x in r.stdout.splitlines() if x)


def fish_quote(s):
    return "'" + s.replace("\\", "\\\\").replace("'", "\\'") + "'"


class Bash(unittest.TestCase):
    def test_registered_for_the_program(self):
        r = run(["bash", "--norc", "--noprofile", "-c",
                 f"source {DIR}/{NAME}.bash && complete -p {NAME}"])
        self.assertEqual(r.stdout.strip(), f"complete -F _zelvorn_picker {NAME}")

    def test_option_names(self):
        cases = [
            (["--re"], sorted(RENDER)),
            (["--render-s"], ["--render-screen", "--render-settings", "--render-settings-hex"]),
            (["--"], sorted(OPTIONS)),
            ([""], sorted(OPTIONS)),
            (["--toggle", "--v"], ["--version"]),
            (["--nothing"], []),
        ]
        for words, want in cases:
            self.assertEqual(bash_complete(words), want, words)

    def test_values(self):
        with tempfile.TemporaryDirectory() as tmp:
            for name in ("cats.png", "notes.txt", "shot.PNG"):
                open(os.path.join(tmp, name), "w").close()
            os.mkdir(os.path.join(tmp, "pics"))
            cases = [
                (["--render", ""], ["cats.png", "pics", "shot.PNG"]),
                (["--render-settings", "=", "c"], ["cats.png"]),
                (["--out", ""], ["cats.png", "notes.txt", "pics", "shot.PNG"]),
                (["--out", "=", ""], ["cats.png", "notes.txt", "pics", "shot.PNG"]),
                (["--render-screen", "19"], ["1920x1080"]),
                (["--render-screen", "="], ["1280x800", "1366x768", "1920x1080", "2560x1440",
                                            "3840x2160"]),
                (["--render-query", "--"], []),  # a search text, never an option
                (["--render-settings-hex", ""], []),
            ]
            for words, want in cases:
                self.assertEqual(bash_complete(words, cwd=tmp), want, words)


@unittest.skipUnless(shutil.which("fish"), "fish is not installed")
class Fish(unittest.TestCase):
    def test_option_names_and_values(self):
        self.assertEqual(fish_complete(f"{NAME} --re"), sorted(RENDER))
        self.assertEqual(fish_complete(f"{NAME} --"), sorted(OPTIONS))
        self.assertEqual(fish_complete(f"{NAME} --render-screen 38"), ["3840x2160"])
        with tempfile.TemporaryDirectory() as tmp:
            open(os.path.join(tmp, "cats.png"), "w").close()
            self.assertEqual(fish_complete(f"{NAME} --render c", cwd=tmp), ["cats.png"])
            self.assertEqual(fish_complete(f"{NAME} c", cwd=tmp), [], "no file arguments")


def zsh_complete(line, cwd=None):
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "zsh_complete.zsh")
    r = run(["timeout", "30", "zsh", "-f", script, DIR, line], cwd=cwd)
    if r.returncode != 0:
        raise AssertionError(f"zsh_complete.zsh exited {r.returncode}: {r.stderr}")
    return sorted(x for x in r.stdout.splitlines() if x)


@unittest.skipUnless(shutil.which("zsh"), "zsh is not installed")
class Zsh(unittest.TestCase):
    def test_parses_and_is_a_completion_function(self):
        path = os.path.join(DIR, "_" + NAME)
        r = run(["zsh", "-n", path])
        self.assertEqual((r.returncode, r.stderr), (0, ""))
        with open(path, encoding="utf-8") as f:
            self.assertTrue(f.read().startswith(f"#compdef {NAME}\n"))

    def test_option_names_and_values(self):
        sizes = ["1280x800", "1366x768", "1920x1080", "2560x1440", "3840x2160"]
        cases = [
            (f"{NAME} --re", sorted(RENDER)),
            (f"{NAME} --", sorted(OPTIONS)),
            (f"{NAME} --toggle --v", ["--version"]),
            (f"{NAME} --render-screen ", sizes),
            (f"{NAME} --render-screen=", sizes),
            (f"{NAME} --help --", []),  # the option list is all --help does
        ]
        for line, want in cases:
            self.assertEqual(zsh_complete(line), want, line)
        with tempfile.TemporaryDirectory() as tmp:
            open(os.path.join(tmp, "cats.png"), "w").close()
            self.assertEqual(zsh_complete(f"{NAME} --render-settings c", cwd=tmp), ["cats.png"])
            self.assertEqual(zsh_complete(f"{NAME} --out c", cwd=tmp), ["cats.png"])

if __name__ == "__main__":
    unittest.main(verbosity=2)
