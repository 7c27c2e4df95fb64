#!/usr/bin/python3
"""In the user's language: the real program's --search, run in German, Japanese and C
environments as a user's shell would set them, judged against the built-in catalogue's tags;
then the panel itself under Xvfb and openbox in German and Japanese, read as a screen reader
reads it, its tray menu read through a test-side StatusNotifierWatcher, a search typed in the
language and a pick, and the settings' Language row switching everything at once.

The machine has no German or Japanese locale installed (as many containers and minimal
systems): the program must speak the language all the same."""

import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from a11y import A11yDesktopTest, find, one  # noqa: E402
from common import SOURCE_DIR, program_path  # noqa: E402
from harness import settings_text, wait_for  # noqa: E402
from layout import picker_layout  # noqa: E402
from sni_watcher import Watcher  # noqa: E402

READER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib", "atspi_tree.py")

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


# What the panel must say in each language: the environment that chooses it, the tray menu's
# rows, the accessible names of the search field and the gear, the favourites chip as a screen
# reader says it, a search typed in the language and the count it must show.
PANELS = {
    "de": {"env": {"LANG": "de_DE.UTF-8"},
           "menu": ["Auswahl öffnen", "Einstellungen…", "Daten neu laden", "--", "Beenden"],
           "field": "Gesichter suchen", "gear": "Einstellungen", "favourites": "Favoriten 0",
           "query": "Katze", "count": r"^(\d+) Treffer · (\d+) gezeigt$",
           "language_row": "Sprache: Automatisch", "save": "Speichern"},
    "ja": {"env": {"LANG": "C.UTF-8", "ZELVORN_PICKER_LANGUAGE": "ja"},
           "menu": ["ピッカーを開く", "設定…", "データを再読み込み", "--", "終了"],
           "field": "顔文字を検索", "gear": "設定", "favourites": "お気に入り 0",
           "query": "ねこ", "count": r"^(\d+) 件一致 · (\d+) 件表示$",
           "language_row": "言語: 自動", "save": "保存"},
}


class PanelInLanguageTest(A11yDesktopTest):
    def start(self, lang, settings=None):
        d = self.d
        for k in LOCALE_VARIABLES:
            d.env.pop(k, None)
        d.env.update(PANELS[lang]["env"])
        self.watcher = Watcher(d.env["DBUS_SESSION_BUS_ADDRESS"])
        self.addCleanup(self.watcher.close)
        d.pointer(1900, 10)
        # The built-in catalogue, whose words the other languages' are joined to.
        d.start_instance(settings=settings or settings_text(paste=False))
        self.item = self.watcher.wait_item()
        self.menu = self.watcher.properties(self.item)["Menu"]

    def menu_rows(self):
        return self.watcher.menu_rows(self.item.bus_name, self.menu)

    def count(self, t, pattern):
        hits = find(t, lambda n: n["role"] == "label" and re.match(pattern, n["name"]))
        return int(re.match(pattern, hits[0]["name"]).group(1)) if hits else None

    def check_panel(self, lang):
        want = PANELS[lang]
        self.assertEqual(self.menu_rows(), want["menu"])
        self.d.show()
        t = self.wait_tree(lambda t: one(t, "text", want["field"]) and t, "the field's name")
        one(t, "push button", want["gear"])
        one(t, "toggle button", want["favourites"])

    def search_and_pick(self, lang):
        """The panel in lang, a search typed in it and the first face picked."""
        want = PANELS[lang]
        self.start(lang)
        self.check_panel(lang)
        self.type_query(want["query"], want["count"])
        self.d.key("Return")
        self.d.wait_hidden()
        picked = wait_for(self.d.clipboard, 10, "the picked face")
        self.assertTrue(catalogue_words().get(picked, set()) & CATS, f"{picked!r} is no cat")

    def test_german_panel_tray_search_and_pick(self):
        self.search_and_pick("de")

    def test_japanese_panel_tray_search_and_pick(self):
        self.search_and_pick("ja")

    def test_the_settings_language_row_switches_panel_tray_and_search(self):
        d = self.d
        self.start("de")
        self.check_panel("de")
        self.click_menu_row("Einstellungen…")
        self.wait_tree(lambda t: one(t, "push button", "Sprache: Automatisch"), "the language row")
        # Automatic, English, Deutsch, Español, Français, Italiano, Português, 日本語.
        for name in ("English", "Deutsch", "Español", "Français", "Italiano", "Português (Brasil)", "日本語"):
            self.act("push button", self.language_row(self.tree()))
            self.wait_tree(lambda t: one(t, "push button", "Sprache: " + name), name)
        self.act("push button", "Speichern")
        wait_for(lambda: self.menu_rows() == PANELS["ja"]["menu"], 10, "the tray menu in Japanese")
        with open(os.path.join(d.config, "settings.json"), encoding="utf-8") as f:
            self.assertEqual(f.read(), settings_text(paste=False, language="ja"))
        d.show()
        t = self.wait_tree(lambda t: one(t, "text", "顔文字を検索") and t, "the field in Japanese")
        one(t, "toggle button", "お気に入り 0")
        d.env["LC_CTYPE"] = "C.UTF-8"  # xdotool's own reading of the text: de_DE is not installed
        self.type_query("ねこ", PANELS["ja"]["count"])

    def type_query(self, text, count):
        """Types text and waits until its whole finds ten faces or more, counted in the language
        (a word's first letters may find nothing yet). xdotool types a letter the keyboard has no
        key for by mapping a spare key to it for a moment; a program still busy with the letter
        before can read the key after the map has moved on, and the letter is lost ("ね" of
        "ねこ" arrived alone about one time in three, with the sanitizer build). Such a loss is
        the tool's, not the picker's: the query is typed again over the first, at most twice."""
        for attempt in range(3):
            if attempt:
                self.d.key("ctrl+a", "BackSpace")
            self.d.type(text, delay=60)
            try:
                return self.wait_tree(lambda t: (self.count(t, count) or 0) >= 10,
                                      "ten faces or more for %r, counted in the language" % text)
            except AssertionError:
                if attempt == 2:
                    raise

    def click_menu_row(self, label):
        self.watcher.click(self.item.bus_name, self.menu, label)

    def language_row(self, t):
        hits = find(t, lambda n: n["role"] == "push button" and n["name"].startswith("Sprache: "))
        return hits[0]["name"]


IBUS_DAEMON = "/usr/bin/ibus-daemon"
ANTHY = "/usr/share/ibus/component/anthy.xml"
PLACEHOLDER_GREY = (136, 136, 136)


@unittest.skipUnless(os.path.exists(IBUS_DAEMON) and os.path.exists(ANTHY), "ibus and ibus-anthy are not installed")
class InputMethodTest(A11yDesktopTest):
    """Japanese typed through a real input method: ibus-daemon with the Anthy engine on the
    test's own session bus, the toolkit's ibus module in the picker."""

    def start_ibus(self):
        d = self.d
        # The engine is a Python program of Debian's own: the system's python3 first.
        d.env.update(PATH="/usr/bin:/bin", GTK_IM_MODULE="ibus", XMODIFIERS="@im=ibus", IBUS_USE_PORTAL="0")
        d.spawn("ibus", [IBUS_DAEMON, "--replace", "--panel", "disable", "--config", "/usr/libexec/ibus-memconf"],
                limit=280)

        def ibus(*args):
            return subprocess.run(["ibus", *args], env=d.env, capture_output=True, text=True, timeout=10)

        wait_for(lambda: ibus("address").stdout.strip().startswith("unix:") and ibus("list-engine").returncode == 0,
                 20, "ibus-daemon")
        # The toolkit looks the bus up by the display's number; the daemon's own word is surer.
        d.env["IBUS_ADDRESS"] = ibus("address").stdout.strip()
        wait_for(lambda: "anthy - " in ibus("list-engine").stdout, 20, "the Anthy engine listed")
        # The global engine, taken by every input context made from now on.
        ibus("engine", "anthy")
        return ibus

    def grey_in_field(self):
        x, y, w, h = picker_layout(1100, 700)["search_box"]
        ox, oy = self.origin
        return sum(row.count(PLACEHOLDER_GREY) for row in self.d.pixels(ox + x, oy + y, int(w), h))

    def count_label(self):
        r = subprocess.run(["/usr/bin/python3", READER, "tree"], env=self.d.env, capture_output=True, text=True,
                           timeout=30)
        labels = find(json.loads(r.stdout), lambda n: n["role"] == "label" and "件" in n["name"]) if r.stdout else []
        return labels[0]["name"] if labels else None

    def test_preedit_shows_in_the_field_and_the_committed_text_searches(self):
        d = self.d
        ibus = self.start_ibus()
        d.env["ZELVORN_PICKER_LANGUAGE"] = "ja"
        self.open_panel(None, settings_text(paste=False))
        # Set once the field's input context exists (the picker reached ibus), as a user's
        # switch of engine would.
        wait_for(lambda: ibus("engine").stdout.strip() == "anthy", 20, "the field's engine to be Anthy")
        wait_for(lambda: self.grey_in_field() > 0, 10, "the placeholder before typing")
        d.key("ctrl+j")  # Anthy's hiragana mode
        d.type("neko")
        # Composed, not yet committed: the field shows the composition, not the placeholder,
        # and nothing is searched yet.
        wait_for(lambda: self.grey_in_field() == 0, 10, "the placeholder to give way to the composition")
        self.assertIsNone(self.count_label())
        d.key("space")  # converts: 猫
        d.key("Return")  # commits it
        label = wait_for(self.count_label, 10, "a search for the committed text")
        self.assertGreaterEqual(int(re.match(PANELS["ja"]["count"], label).group(1)), 10, label)
        d.key("Return")
        d.wait_hidden()
        picked = wait_for(d.clipboard, 10, "the picked face")
        self.assertTrue(catalogue_words().get(picked, set()) & CATS, f"{picked!r} is no cat")


if __name__ == "__main__":
    program_path()
    unittest.main(verbosity=2)
