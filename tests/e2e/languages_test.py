#!/usr/bin/python3
"""Search in the user's language: the real program's --search, run in German, Japanese and C
environments as a user's shell would set them, judged against the built-in catalogue's tags.

No display is needed: --search prints the faces the panel lists for the words."""

import json
import os
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from common import SOURCE_DIR, program_path  # noqa: E402

CATS = {"cat", "kitten", "kitty"}
LOCALE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG", "ZELVORN_PICKER_LANGUAGE")


def catalogue_words():
    """Each built-in face's words: its category, tags and labels, lower-cased."""
    out = {}
    with open(os.path.join(SOURCE_DIR, "resources", "zelvorn.json"), encoding="utf-8") as f:
        for e in json.load(f):
            words = {e["c"].lower()} | {w.lower() for w in e.get("g", []) + e.get("l", [])}
            out.setdefault(e["t"], set()).update(words)
    return out


class LanguagesTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.words = catalogue_words()

    def setUp(self):
        self.home = tempfile.TemporaryDirectory(prefix="zv-languages-")
        self.addCleanup(self.home.cleanup)

    def search(self, query, limit=10, **env):
        """--search QUERY in an environment of the user's own files and these locale variables."""
        base = {k: v for k, v in os.environ.items() if k not in LOCALE_VARIABLES}
        root = self.home.name
        base.update(HOME=root, XDG_CONFIG_HOME=os.path.join(root, "config"),
                    XDG_STATE_HOME=os.path.join(root, "state"), XDG_DATA_HOME=os.path.join(root, "data"))
        base.update(env)
        r = subprocess.run([program_path(), "--search", query, "--limit", str(limit)], env=base,
                           capture_output=True, text=True, timeout=60)
        self.assertNotIn("runtime error:", r.stderr)
        self.assertNotIn("ERROR: AddressSanitizer", r.stderr)
        return r.returncode, r.stdout.splitlines()

    def assert_about(self, faces, concept, share=1.0):
        """At least share of faces carry one of the concept's words."""
        about = [f for f in faces if self.words.get(f, set()) & concept]
        self.assertGreaterEqual(len(about), share * len(faces), "faces not about %s: %s" % (
            sorted(concept), [f for f in faces if f not in about]))

    def assert_finds(self, queries, env, concept, count=10):
        """Each query finds at least count faces, all about the concept."""
        for query in queries:
            with self.subTest(query=query, env=env):
                code, faces = self.search(query, **env)
                self.assertEqual(code, 0)
                self.assertGreaterEqual(len(faces), count)
                self.assert_about(faces, concept)
        return faces

    def test_german_words_find_their_faces(self):
        german = {"LANG": "de_DE.UTF-8"}
        self.assert_finds(("Katze", "katze", "Katzen", "KATZE"), german, CATS)
        code, faces = self.search("traurig", **german)
        self.assertEqual(code, 0)
        self.assert_about(faces, {"sad", "crying", "cry", "tears", "unhappy"}, share=0.8)

    def test_japanese_kana_and_kanji_find_their_faces(self):
        japanese = {"LANG": "ja_JP.UTF-8"}
        self.assert_finds(("ねこ", "ネコ", "猫"), japanese, CATS)
        # Two words typed without a space (眠い, sleepy, and 猫): both must be carried.
        faces = self.assert_finds(("眠い猫",), japanese, CATS, count=5)
        self.assert_about(faces, {"sleep", "sleepy", "sleeping", "asleep", "tired", "nap", "zzz"})

    def test_english_is_found_beside_the_language(self):
        code, english = self.search("cat", LC_ALL="C")
        self.assertEqual(code, 0)
        for env in ({"LANG": "de_DE.UTF-8"}, {"LANG": "ja_JP.UTF-8"}):
            with self.subTest(env=env):
                code, faces = self.search("cat", **env)
                self.assertEqual(code, 0)
                self.assert_about(faces, CATS)
                self.assertEqual(faces, english)

    def test_the_c_locale_is_english_alone_and_the_override_decides(self):
        for env in ({"LC_ALL": "C", "LANGUAGE": "de"}, {}, {"LANG": "C.UTF-8", "LANGUAGE": "ja"},
                    {"LANG": "de_DE.UTF-8", "ZELVORN_PICKER_LANGUAGE": "en"}):
            with self.subTest(env=env):
                self.assertEqual(self.search("Katze", **env), (1, []))
        self.assert_finds(("Katze",), {"LC_ALL": "C", "ZELVORN_PICKER_LANGUAGE": "de"}, CATS)
        # LANGUAGE's list wins over the locale's own language.
        self.assert_finds(("ねこ",), {"LANG": "de_DE.UTF-8", "LANGUAGE": "ja:de"}, CATS)
        self.assertEqual(self.search("ねこ", LANG="de_DE.UTF-8"), (1, []))


if __name__ == "__main__":
    program_path()
    unittest.main(verbosity=2)
