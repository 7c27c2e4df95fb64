"""The message catalogues as committed: po/zelvorn-picker.pot is what xgettext makes of the
sources today, every translation compiles, German and Japanese leave nothing untranslated, and
no text the panel shows is handed to it without going through the catalogue.

Run as: messages_test.py XGETTEXT-COMMAND... (the command CMake's zv_pot target runs)."""

import os
import re
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.environ["ZV_SOURCE_DIR"]
PO = os.path.join(SOURCE, "po")
XGETTEXT = []
COMPLETE = ("de", "ja")
# Names, the same in every language: the program's and its authors'.
NAMES = {"Zelvorn Picker", "The Zelvorn Picker authors"}

# The calls that put text on the screen, in the accessibility tree or in the footer.
SHOWN = re.compile(r"\b(set_text|draw_kept_text|draw_button|part_set_name|atk_object_set_name|"
                   r"app_indicator_set_title|gtk_menu_item_new_with_label|showNotice|addNotice)\(")
# Names, not words: the program's own name is the same in every language.
NOT_WORDS = {"Zelvorn Picker"}


def entries(pot_text):
    """The catalogue without its header's date, which changes at every run, and without the
    places of the texts, which move with every edit above them."""
    return [line for line in pot_text.splitlines()
            if not line.startswith('"POT-Creation-Date:') and not line.startswith("#:")]


def literal_arguments(text, start):
    """The string literals among the arguments of the call whose "(" is at start, with
    whether each stands inside a tr(...) or trn(...)."""
    depth, i, out, wrapped = 0, start, [], []
    while i < len(text):
        c = text[i]
        if c == "(":
            wrapped.append(bool(re.search(r"\b(tr|trn|N_|printed)\s*$", text[max(0, i - 8):i])))
            depth += 1
        elif c == ")":
            depth -= 1
            wrapped.pop()
            if depth == 0:
                return out
        elif c == '"':
            end = i + 1
            while text[end] != '"':
                end += 2 if text[end] == "\\" else 1
            out.append((text[i + 1:end], any(wrapped)))
            i = end
        i += 1
    return out


def unmarked(path):
    text = open(path, encoding="utf-8").read()
    text = re.sub(r"//[^\n]*", "", text)
    found = []
    for m in SHOWN.finditer(text):
        for literal, wrapped in literal_arguments(text, m.end() - 1):
            if re.search(r"[A-Za-z]{2}", literal) and not wrapped and literal not in NOT_WORDS:
                found.append(f"{os.path.relpath(path, SOURCE)}: {m.group(1)}(\"{literal}\")")
    return found


class Catalogues(unittest.TestCase):
    def test_pot_is_current(self):
        files = [line for line in open(os.path.join(PO, "POTFILES"), encoding="utf-8").read().splitlines()
                 if line and not line.startswith("#")]
        with tempfile.TemporaryDirectory() as tmp:
            out = os.path.join(tmp, "made.pot")
            r = subprocess.run(XGETTEXT + ["--output=" + out] + files, cwd=SOURCE, capture_output=True,
                               text=True, timeout=120)
            self.assertEqual(r.returncode, 0, r.stderr)
            made = open(out, encoding="utf-8").read()
        kept = open(os.path.join(PO, "zelvorn-picker.pot"), encoding="utf-8").read()
        self.assertEqual(entries(kept), entries(made),
                         "po/zelvorn-picker.pot is stale: run `ninja zv_pot` and merge the .po files")

    def test_translations_compile_and_the_complete_ones_are(self):
        langs = open(os.path.join(PO, "LINGUAS"), encoding="utf-8").read().split()
        self.assertTrue({"de", "ja"} <= set(langs), langs)
        for lang in langs:
            r = subprocess.run(["msgfmt", "--check", "--statistics", "-o", os.devnull,
                                os.path.join(PO, lang + ".po")], capture_output=True, text=True, timeout=60)
            self.assertEqual(r.returncode, 0, f"{lang}: {r.stderr}")
            if lang in COMPLETE:
                left = subprocess.run(["msgattrib", "--untranslated", "--no-wrap", os.path.join(PO, lang + ".po")],
                                      capture_output=True, text=True, timeout=60, check=True).stdout
                ids = set(re.findall(r'^msgid "(.+)"$', left, re.M))
                self.assertEqual(ids - NAMES, set(), f"{lang} leaves these untranslated")

    def test_every_shown_text_goes_through_the_catalogue(self):
        found = []
        for folder in ("src/window", "src/ui"):
            for name in sorted(os.listdir(os.path.join(SOURCE, folder))):
                if name.endswith(".cpp"):
                    found += unmarked(os.path.join(SOURCE, folder, name))
        self.assertEqual(found, [], "shown without tr()")


if __name__ == "__main__":
    XGETTEXT = sys.argv[1:]
    unittest.main(argv=sys.argv[:1])
