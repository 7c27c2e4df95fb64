#!/usr/bin/env python3
"""Checks the committed built-in catalogue: it is exactly what the generator writes, it has
the shape and composition the picker relies on, and the everyday queries find enough faces.

Usage: test_catalogue.py [unittest options]   (standard library only)
"""

import collections
import json
import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import check_queries  # noqa: E402
import emoji_things  # noqa: E402
import evaluate  # noqa: E402
import generate  # noqa: E402
import inputs  # noqa: E402

CATALOGUE = os.path.normpath(os.path.join(HERE, "..", "..", "resources", "zelvorn.json"))
TAG_RE = re.compile(r"^[a-z0-9]+$")


def load_catalogue():
    with open(CATALOGUE, "rb") as f:
        raw = f.read()
    return raw, json.loads(raw.decode("utf-8"))


class GeneratorOutput(unittest.TestCase):
    def test_committed_file_is_the_generator_output(self):
        with tempfile.TemporaryDirectory(prefix="zv-cat") as tmp:
            out = os.path.join(tmp, "zelvorn.json")
            subprocess.run([sys.executable, os.path.join(HERE, "generate.py"), "--out", out], check=True)
            with open(out, "rb") as f:
                fresh = f.read()
        raw, _ = load_catalogue()
        self.assertEqual(len(fresh), len(raw), "resources/zelvorn.json differs from a fresh run of generate.py")
        self.assertTrue(fresh == raw, "resources/zelvorn.json differs from a fresh run of generate.py")

    def test_faces_the_generator_must_refuse(self):
        cases = [
            ("(^_^)", None),
            ("(^_^) ", "blank or padded"),
            (" (^_^)", "blank or padded"),
            ("(^_^)  ノ", "blank or padded"),
            ("", "blank or padded"),
            ("(^_^)\nノ", "control character"),
            ("(^\t^)", "control character"),
            ("(^_^\u2028)", "control character"),
            ("(^_^)\U0001F600", "emoji codepoint U+1F600"),
            ("(^_^)\u2615", "emoji codepoint U+2615"),
            ("┬─┬\ufeff ノ( ゜-゜ノ)", "invisible format character U+FEFF"),
            ("(^\u200b_^)", "invisible format character U+200B"),
            ("(^_^)\u00ad", "invisible format character U+00AD"),
            ("( ͡° ͜ʖ ͡°)", None),
        ]
        for face, want in cases:
            with self.subTest(face=face):
                self.assertEqual(generate.face_problem(face), want)

    def test_tags_are_merged_without_repeats_and_capped(self):
        self.assertEqual(generate.merge_tags(["cat", "kitty"], ["kitty", "cute"], ["cat"]), ["cat", "kitty", "cute"])
        many = ["w%d" % i for i in range(20)]
        self.assertEqual(generate.merge_tags(["cat"], many), (["cat"] + many)[: generate.MAX_TAGS])

    def test_listed_faces_lead_and_the_rest_keep_their_order(self):
        entries = [{"t": t, "c": "c" + t, "g": [t], "l": []} for t in "abcde"]
        cases = [
            ([], "abcde"),
            (["d", "b"], "dbace"),
            (["a"], "abcde"),
            (["e", "d", "c", "b", "a"], "edcba"),
            (["c", "a"], "cabde"),
        ]
        for faces, want in cases:
            with self.subTest(faces=faces):
                out = generate.lead_with(entries, faces)
                self.assertEqual("".join(e["t"] for e in out), want)
                # Moved, never changed: each face keeps its own category, tags and labels.
                self.assertTrue(all(e["c"] == "c" + e["t"] and e["g"] == [e["t"]] for e in out))
        for faces in (["x"], ["b", "b"]):
            with self.subTest(faces=faces), self.assertRaises(SystemExit):
                generate.lead_with(entries, faces)

    def test_recipe_places_each_part_in_its_slot(self):
        recipe = {
            "Q": [("Q", "pre")], "A": [("A", "a", "arm")], "B": [("(", ")", "")], "I": [("I", "i", "")],
            "C": [("c", "C", "")], "E": [("e", "E", "eye")], "M": [("m", "mouth")], "P": [("P", "post")],
        }
        faces = generate.combine(recipe)
        self.assertEqual(len(faces), 1)
        face, choice = faces[0]
        self.assertEqual(face, "QA(IcemECi)aP")
        self.assertEqual(generate.meaning(choice), ["eye", "mouth", "arm", "pre", "post"])


def build_from(folder, **files):
    """The catalogue generate.py builds from input files written into folder (a name not
    given is written empty)."""
    for name in ("parts", "frames", "themes", "things", "classics"):
        with open(os.path.join(folder, name + ".txt"), "w", encoding="utf-8") as f:
            f.write(files.get(name, ""))
    return generate.build(inputs.read_all(folder))


class Inputs(unittest.TestCase):
    """The input files: a wrong name or a malformed line is reported by file, line and name."""

    PARTS = 'pool eyes happy\n  "^" "^" smile | "o" "o" wide\npool mouths flat\n  "_" flat\n'
    THEMES = 'theme sorry label="Sorry" n=3 tags="oops"\n  recipe B=[ "(" ")" ] E=happy M=flat\n'

    def build(self, **files):
        with tempfile.TemporaryDirectory(prefix="zv-in") as tmp:
            return build_from(tmp, **dict(dict(parts=self.PARTS, themes=self.THEMES), **files))

    def test_well_formed_inputs_build(self):
        entries = self.build(classics='classics sorry\n  "m(__)m" bow label="Bows"\ngreatest-hits\n  "(o_o)"\n')
        self.assertEqual(sorted(e["t"] for e in entries), ["(^_^)", "(o_o)", "m(__)m"])
        self.assertEqual(entries[0]["t"], "(o_o)")
        self.assertEqual(entries[1], {"t": "m(__)m", "c": "sorry", "g": ["sorry", "oops", "bow"], "l": ["Bows"]})

    def test_mistakes_name_the_file_the_line_and_the_name(self):
        cases = [
            (dict(themes=self.THEMES.replace("E=happy", "E=hapy")), "themes.txt:2: unknown eyes pool 'hapy' in slot E"),
            (dict(themes=self.THEMES.replace("M=flat", "M=happy")), "themes.txt:2: unknown mouths pool 'happy' in slot M"),
            (dict(themes=self.THEMES + "  recipe X=flat\n"), "themes.txt:3: a recipe holds slots"),
            (dict(things='section sorry label="S" each=1 frames=eat\n'), "things.txt:1: unknown frames 'eat'"),
            (dict(things='section sory label="S" each=1\n'), "things.txt:1: unknown theme 'sory'"),
            (dict(things='section sorry label="S" each=1\n  recipe E=happy M=flat P=thing\n  thing tea "x" frames=sip\n'),
             "things.txt:3: unknown frames 'sip'"),
            (dict(frames='frames sip\n  from eat without=Q\n'), "frames.txt:2: unknown frames 'eat'"),
            (dict(classics='classics sorrow\n  "m(__)m"\n'), "classics.txt:1: unknown theme 'sorrow'"),
            (dict(classics='greatest-hits\n  "(x_x)"\n'), "classics.txt:2: greatest hit '(x_x)' is not in the catalogue"),
            (dict(parts=self.PARTS + '  "-" "-"\n'), "parts.txt:5: after a part's text come only its words"),
            (dict(parts=self.PARTS + 'pool eyes happy\n'), "parts.txt:5: eyes pool 'happy' is defined twice"),
            (dict(parts=self.PARTS + 'pool nose big\n'), "parts.txt:5: expected: pool KIND NAME"),
            (dict(themes=self.THEMES.replace('"Sorry"', '"Sorry')), "themes.txt:1: cannot read"),
            (dict(themes=self.THEMES.replace("n=3", "n=two")), "themes.txt:1: n=two is not a number"),
        ]
        for files, want in cases:
            with self.subTest(want=want):
                with self.assertRaises(SystemExit) as caught:
                    self.build(**files)
                self.assertIn(os.sep + want, str(caught.exception.code))


class SpacedDuplicates(unittest.TestCase):
    """Faces that differ only by white space are one face: the first keeps the words of both."""

    THEMES = """theme sorry label="Sorry" n=4 tags="oops"
  recipe B=[ "m(" ")m" bow ] E=[ "_ " "_" low | "-" "-" calm ] M=[ "" ]
theme thanks label="Thanks" n=2 tags=""
"""
    CLASSICS = """classics sorry
  "m(__)m" bow
  "m(_ _)m" deep
  "ʕ•ᴥ•ʔ"
classics thanks
  "m( _ _ )m" grateful
  "ʕ •ᴥ•ʔ" bear
  "m(__)m" again
"""

    def test_the_key_drops_every_space(self):
        cases = [("m(_ _)m", "m(__)m"), ("ʕ •ᴥ•ʔ", "ʕ•ᴥ•ʔ"), ("( ͡° ͜ʖ ͡°)", "(͡°͜ʖ͡°)"), ("(\u3000^_^\u3000)", "(^_^)"),
                 ("(^_^)", "(^_^)")]
        for face, key in cases:
            with self.subTest(face=face):
                self.assertEqual(generate.same_face_key(face), key)

    def test_spaced_variants_fold_into_the_first(self):
        with tempfile.TemporaryDirectory(prefix="zv-in") as tmp:
            entries = build_from(tmp, themes=self.THEMES, classics=self.CLASSICS)
        by_face = {e["t"]: e for e in entries}
        self.assertEqual(sorted(by_face), ["m(--)m", "m(__)m", "ʕ•ᴥ•ʔ"])
        self.assertEqual(by_face["m(__)m"]["g"], ["sorry", "oops", "bow", "deep", "thanks", "grateful"])
        self.assertEqual(by_face["m(__)m"]["c"], "sorry")
        self.assertEqual(by_face["ʕ•ᴥ•ʔ"]["g"], ["sorry", "oops", "thanks", "bear"])
        # Listed again exactly as it is, a classic keeps the words of its first place.
        # The recipe's "m(_ _)m" is the classic again and is not made a second time.
        self.assertEqual(by_face["m(--)m"]["g"], ["sorry", "oops", "calm", "bow"])


class Sections(unittest.TestCase):
    """Faces of things: each thing gets its own faces, tagged by what it is, after the themes."""

    THEMES = """theme snacks label="Snacks" n=1 tags="meal"
  recipe B=[ "(" ")" ] E=[ "o" "o" ] M=[ "_" ]
theme drinks label="Drinks" n=1 tags=""
  recipe B=[ "(" ")" ] E=[ "u" "u" ] M=[ "_" ]
"""
    THINGS = """section snacks label="Sweets" tags="dessert sweet" each=3
  recipe B=[ "(" ")" ] E=[ "^" "^" happy | "o" "o" wide ] M=[ "_" flat | "v" beak ] P=thing
  thing donut doughnut "◎"
  thing cake "▤" "⛁" n=2
  thing tea "" n=1
    recipe B=[ "[" "]" ] E=[ "-" "-" calm ] M=[ "_" ] P=[ "旦" cup ]
"""

    def build(self, things=THINGS):
        with tempfile.TemporaryDirectory(prefix="zv-in") as tmp:
            return build_from(tmp, themes=self.THEMES, things=things)

    def test_each_thing_gets_its_faces_after_the_themes(self):
        entries = self.build()
        # Every theme's own faces come first, then the faces of things.
        self.assertEqual([e["t"] for e in entries[:2]], ["(o_o)", "(u_u)"])
        things = entries[2:]
        self.assertEqual([e["g"][1] for e in things], ["donut"] * 3 + ["cake"] * 2 + ["tea"])
        for e in things:
            self.assertEqual(e["c"], "snacks")
            self.assertEqual(e["l"], ["Sweets"])
        self.assertTrue(all("◎" in e["t"] for e in things[:3]))
        self.assertTrue(all("▤" in e["t"] or "⛁" in e["t"] for e in things[3:5]))
        self.assertEqual(things[5]["t"], "[-_-]旦")
        # The category, the thing's words, the section's words, then the parts' words.
        self.assertEqual(things[5]["g"], ["snacks", "tea", "dessert", "sweet", "calm", "cup"])
        self.assertEqual(things[0]["g"][:5], ["snacks", "donut", "doughnut", "dessert", "sweet"])
        self.assertTrue(all(len(e["g"]) <= generate.SECTION_TAGS for e in things))
        self.assertEqual(len({e["t"] for e in entries}), len(entries))

    def test_a_thing_its_frames_cannot_fill_is_refused(self):
        things = self.THINGS.replace('"◎"', '"◎" n=9')  # 2 eyes x 2 mouths make 4
        with self.assertRaises(SystemExit):
            self.build(things)

    def test_sections_of_a_theme_that_does_not_exist_are_refused(self):
        with self.assertRaises(SystemExit):
            self.build(self.THINGS.replace("section snacks", "section snack"))


class EmojiThings(unittest.TestCase):
    """Things drawn by their emoji: Unicode's list says which, CLDR's names say what they are called."""

    LIST = """# group: Animals & Nature
# subgroup: animal-mammal
1F994                                                  ; fully-qualified     # 🦔 E5.0 hedgehog
1F415 200D 1F9BA                                       ; fully-qualified     # 🐕‍🦺 E12.0 service dog
1F43F                                                  ; unqualified         # 🐿 E0.7 chipmunk
1F43F FE0F                                             ; fully-qualified     # 🐿️ E0.7 chipmunk
1F431 1F3FB                                            ; fully-qualified     # 🐱🏻 not an emoji, a skin tone's shape
1F9A5                                                  ; fully-qualified     # 🦥 E12.0 sloth
1F431                                                  ; fully-qualified     # 🐱 E0.6 cat face
# subgroup: animal-bird
1F983                                                  ; fully-qualified     # 🦃 E1.0 turkey
# group: Food & Drink
# subgroup: food-fruit
1F347                                                  ; fully-qualified     # 🍇 E0.6 grapes
"""
    NAMES = """<?xml version="1.0" encoding="UTF-8" ?>
<ldml><annotations>
<annotation cp="🦔">hedgehog | spiny</annotation>
<annotation cp="🦔" type="tts">hedgehog</annotation>
<annotation cp="🐿">chipmunk | squirrel</annotation>
<annotation cp="🐿" type="tts">chipmunk</annotation>
<annotation cp="🐱">cat | face | pet</annotation>
<annotation cp="🐱" type="tts">cat face</annotation>
<annotation cp="🦃">bird | poultry | turkey</annotation>
<annotation cp="🦃" type="tts">turkey</annotation>
<annotation cp="🍇">fruit | grape</annotation>
<annotation cp="🍇" type="tts">grapes</annotation>
</annotations></ldml>
"""
    PARTS = 'pool eyes happy\n  "^" "^" smile | "o" "o" wide | "-" "-" calm\npool mouths flat\n  "_" flat | "v" beak\n'
    FRAMES = 'frames pet\n  recipe B=[ "(" ")" ] E=happy M=flat P=thing\n  recipe Q=thing B=[ "(" ")" ] E=happy M=flat\n'
    THEMES = 'theme animals label="Animals" n=0\ntheme food label="Food" n=0\n'

    def build(self, emoji):
        with tempfile.TemporaryDirectory(prefix="zv-in") as tmp:
            for name, text in (("list.txt", self.LIST), ("names.xml", self.NAMES)):
                with open(os.path.join(tmp, name), "w", encoding="utf-8") as f:
                    f.write(text)
            head = 'list "%s"\nnames "%s"\nfaces 4\n' % (os.path.join(tmp, "list.txt"), os.path.join(tmp, "names.xml"))
            with open(os.path.join(tmp, "emoji.txt"), "w", encoding="utf-8") as f:
                f.write(head + emoji)
            return build_from(tmp, parts=self.PARTS, frames=self.FRAMES, themes=self.THEMES)

    def test_things_of_the_subgroups_named_get_their_faces_and_words(self):
        entries = self.build('subgroup animal-mammal theme=animals frames=pet label="Mammals" tags="animal"\n'
                             'drop face\nskip "🦥"\n')
        by_thing = collections.defaultdict(list)
        for e in entries:
            by_thing[e["g"][1]].append(e)
        # One code point each, the chipmunk with the selector its emoji form needs: not the
        # joined service dog nor a tone; the sloth is skipped, the turkey and the grapes are in
        # subgroups not named.
        self.assertEqual(sorted(by_thing), ["cat", "chipmunk", "hedgehog"])
        for thing, emoji in (("hedgehog", "🦔"), ("cat", "🐱"), ("chipmunk", "🐿\ufe0f")):
            self.assertEqual(len(by_thing[thing]), 4)
            self.assertTrue(all(emoji in e["t"] and e["c"] == "animals" and e["l"] == ["Mammals"]
                                for e in by_thing[thing]))
        # The name first, then the keywords, each one word; a dropped word goes ("cat face" is cat).
        self.assertEqual(by_thing["hedgehog"][0]["g"][:4], ["animals", "hedgehog", "spiny", "animal"])
        self.assertEqual(by_thing["cat"][0]["g"][:4], ["animals", "cat", "pet", "animal"])

    def test_cldr_phrases_become_one_ascii_word(self):
        cases = [
            (("hot dog", ["frankfurter", "hot dog", "sausage"]), ["hotdog", "frankfurter", "sausage"]),
            (("piñata", ["celebration", "piñata"]), ["pinata", "celebration"]),
            (("T-shirt", ["clothing", "shirt", "tshirt"]), ["tshirt", "clothing", "shirt"]),
            (("keycap: 10", ["10", "keycap"]), ["keycap10", "keycap"]),
            (("woman’s hat", ["clothing", "hat", "woman"]), ["hat", "clothing"]),
        ]
        for (name, keywords), want in cases:
            with self.subTest(name=name):
                self.assertEqual(emoji_things.thing_words(name, keywords, {"woman", "womans"}), want)

    def test_mistakes_name_the_line(self):
        cases = [
            ('subgroup animal-mamal theme=animals frames=pet label="M"\n', "emoji.txt:4: unknown emoji subgroup 'animal-mamal'"),
            ('subgroup animal-mammal theme=animal frames=pet label="M"\n', "emoji.txt:4: unknown theme 'animal'"),
            ('subgroup animal-mammal theme=animals frames=hug label="M"\n', "emoji.txt:4: unknown frames 'hug'"),
            ('subgroup animal-mammal theme=animals label="M"\n', "emoji.txt:4: a subgroup needs theme="),
        ]
        for emoji, want in cases:
            with self.subTest(want=want):
                with self.assertRaises(SystemExit) as caught:
                    self.build(emoji)
                self.assertIn(os.sep + want, str(caught.exception.code))

    def test_a_face_holds_no_emoji_but_its_own_things(self):
        self.assertEqual(generate.face_problem("(^_^)🦔"), "emoji codepoint U+1F994")
        self.assertIsNone(generate.face_problem("(^_^)🦔", {"🦔"}))
        self.assertEqual(generate.face_problem("(^_^)🦔🐱", {"🦔"}), "emoji codepoint U+1F431")


class Composition(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.raw, cls.entries = load_catalogue()
        cls.counts = collections.Counter(e["c"] for e in cls.entries)

    def test_every_entry_has_exactly_the_four_members(self):
        self.assertIsInstance(self.entries, list)
        for e in self.entries:
            with self.subTest(face=e.get("t")):
                self.assertEqual(sorted(e.keys()), ["c", "g", "l", "t"])
                self.assertIsInstance(e["t"], str)
                self.assertIsInstance(e["c"], str)
                self.assertTrue(e["t"] and e["c"])
                self.assertTrue(all(isinstance(x, str) for x in e["g"] + e["l"]))

    def test_size_and_unique_faces(self):
        self.assertGreaterEqual(len(self.entries), 6500)
        dupes = [t for t, n in collections.Counter(e["t"] for e in self.entries).items() if n > 1]
        self.assertEqual(dupes, [])
        spaced = collections.defaultdict(list)
        for e in self.entries:
            spaced[generate.same_face_key(e["t"])].append(e["t"])
        self.assertEqual([faces for faces in spaced.values() if len(faces) > 1], [])

    def test_categories(self):
        # Each feeling Unicode gives a face emoji of its own that no category held (eye
        # roll, skeptical, tipsy, ...) is a category: about thirty of them past the 114 before.
        self.assertGreaterEqual(len(self.counts), 100)
        self.assertLessEqual(len(self.counts), 150)
        # The things drawn by their emoji (five faces each) fill their themes past the
        # hand-made ones: the animals and foods most.
        largest = max(self.counts.values())
        self.assertGreaterEqual(largest, 200)
        self.assertLessEqual(largest, 900)
        for name in self.counts:
            self.assertRegex(name, TAG_RE)

    def test_tags_are_lower_case_ascii_words(self):
        bad = [(e["t"], t) for e in self.entries for t in e["g"] if not TAG_RE.match(t)]
        self.assertEqual(bad, [])
        sizes = [len(e["g"]) for e in self.entries]
        self.assertGreaterEqual(min(sizes), 1)
        self.assertLessEqual(max(sizes), 31)
        typical = sum(1 for n in sizes if 4 <= n <= 8)
        self.assertGreater(typical, len(sizes) * 0.7, "most entries should carry 4 to 8 tags")

    def test_first_tag_repeats_the_category_in_most_entries(self):
        same = sum(1 for e in self.entries if e["g"] and e["g"][0] == e["c"])
        self.assertGreater(same, len(self.entries) * 0.9)

    def test_labels(self):
        for e in self.entries:
            self.assertLessEqual(len(e["l"]), 5, e["t"])
            for label in e["l"]:
                self.assertTrue(label.strip() and label == label.strip() and "\n" not in label, (e["t"], label))
        one = sum(1 for e in self.entries if len(e["l"]) == 1)
        self.assertGreater(one, len(self.entries) * 0.9)

    def test_faces_are_text_not_emoji_or_control(self):
        # Only a thing drawn by its emoji shows one: that emoji, once.
        drawn = {emoji for secs in inputs.read_all()["sections"].values() for sec in secs for th in sec["things"]
                 for emoji in th.get("emoji", ())}
        for e in self.entries:
            with self.subTest(face=e["t"]):
                own = [ch for ch in e["t"] if generate.is_emoji(ch)]
                self.assertLessEqual(len(own), 1)
                self.assertIsNone(generate.face_problem(e["t"], own))

    def test_first_screen_mixes_many_themes(self):
        # With no query the picker shows the file's first entries: 7 columns by 7 rows
        # should be the best-known faces of many themes, not one theme's first page.
        first = self.entries[:49]
        hits = [face for face, _ in inputs.read_all()["hits"]]
        self.assertEqual([e["t"] for e in first[: len(hits)]], hits[:49])
        per_theme = collections.Counter(e["c"] for e in first)
        self.assertGreaterEqual(len(per_theme), 30, per_theme)
        self.assertLessEqual(max(per_theme.values()), 3, per_theme)
        for row in range(0, 49, 7):
            themes = [e["c"] for e in first[row: row + 7]]
            self.assertGreaterEqual(len(set(themes)), 5, themes)

    def test_file_is_one_entry_per_line(self):
        lines = self.raw.decode("utf-8").split("\n")
        self.assertEqual(lines[0], "[")
        self.assertEqual(lines[-2:], ["]", ""])
        self.assertEqual(len(lines), len(self.entries) + 3)


class SearchNeeds(unittest.TestCase):
    """What the picker's own search (check_queries.search) finds in the committed catalogue."""

    @classmethod
    def setUpClass(cls):
        _, cls.entries = load_catalogue()

    def search(self, queries):
        return dict(zip(queries, check_queries.search(CATALOGUE, queries)))

    def count(self, query):
        return len(self.search([query])[query])

    def test_matching_follows_the_picker(self):
        fixture = [
            {"t": "(^_^)", "c": "happy", "g": ["happy", "smile"], "l": ["Happy"]},
            {"t": "(T_T)", "c": "crying", "g": ["crying"], "l": ["Tears"]},
            {"t": "ʕ•ᴥ•ʔ", "c": "bear", "g": ["bear", "cats"], "l": []},
            {"t": "(¬‿¬)", "c": "creepy", "g": ["creepy", "smile"], "l": ["Creepy"]},
            {"t": "(♥‿♥)", "c": "love", "g": ["love"], "l": ["Love"]},
            {"t": "¯\\_(ツ)_/¯", "c": "shrug", "g": ["shrug"], "l": ["Shrug"]},
            {"t": "ЖΣ", "c": "odd", "g": [], "l": []},
        ]
        cases = [
            ("", [0, 1, 2, 3, 4, 5, 6]),
            ("smile", [0, 3]),
            ("creepy smile", [3]),
            ("SMILE creepy", [3]),
            ("cry", [1]),            # crying tears sad
            ("hug", [4]),            # hugging cuddle love
            ("gf", [4]),             # girlfriend love heart kiss dating
            ("cats", [2]),           # the word itself
            ("hearts", []),          # neither hearts nor heart is in the fixture
            ("bears", [2]),          # naive singular
            ("pls", []),             # three bytes: no singular
            ("жσ", [6]),
        ]
        with tempfile.TemporaryDirectory(prefix="zv-cat") as tmp:
            path = os.path.join(tmp, "fixture.json")
            with open(path, "w", encoding="utf-8") as f:
                json.dump(fixture, f, ensure_ascii=False)
            found = check_queries.search(path, [query for query, _ in cases])
        for (query, want), got in zip(cases, found):
            with self.subTest(query=query):
                self.assertEqual(got, want)

    def test_self_check_needs(self):
        self.assertGreater(self.count("creepy smile"), 0)
        self.assertGreater(self.count("gf"), self.count("girlfriend"))
        texts = collections.Counter(e["t"] for e in self.entries)
        self.assertEqual(texts[self.entries[-1]["t"]], 1)
        self.assertEqual(texts[self.entries[-2]["t"]], 1)

    def test_everyday_queries_find_enough_faces(self):
        found = self.search(check_queries.QUERIES)
        for query in check_queries.QUERIES:
            with self.subTest(query=query):
                self.assertGreaterEqual(len(found[query]), check_queries.MIN_RESULTS)

    def test_best_known_faces_come_first(self):
        # A query's first page shows catalogue order, so the face people know best leads.
        cases = [
            ("shrug", "¯\\_(ツ)_/¯"), ("idk", "¯\\_(ツ)_/¯"), ("flip", "(╯°□°)╯︵ ┻━┻"), ("table", "(╯°□°)╯︵ ┻━┻"),
            ("cat", "(=^･ω･^=)"), ("dog", "U・ᴥ・U"), ("hug", "(っ◕‿◕)っ"), ("cry", "(╥_╥)"), ("sad", "(｡•́︿•̀｡)"),
            ("angry", "(╬ Ò﹏Ó)"), ("happy", "(＾▽＾)"), ("laugh", "(≧▽≦)"), ("lol", "(≧▽≦)"), ("love", "(♥‿♥)"),
            ("creepy smile", "(¬‿¬)"), ("dead", "(×_×)"), ("confused", "¯\\_(⊙︿⊙)_/¯"),
            ("bear", "ʕ•ᴥ•ʔ"), ("wave", "(・∀・)ノ"), ("bye", "(^_^)/~~"), ("kiss", "( ˘ ³˘)♥"),
            ("sleep", "(－_－) zzZ"), ("uwu", "(⑅˘꒳˘)"), ("owo", "OwO"), ("wink", "(^_-)"), ("sparkle", "(ﾉ◕ヮ◕)ﾉ*:･ﾟ✧"),
        ]
        found = self.search([query for query, _ in cases] + ["gf"])
        for query, face in cases:
            with self.subTest(query=query):
                first = found[query][:1]
                self.assertEqual([self.entries[i]["t"] for i in first], [face])
        # A shorthand's own word leads: gf finds the faces tagged girlfriend before the
        # kisses and hearts it also reaches.
        self.assertIn("girlfriend", self.entries[found["gf"][0]]["g"])

    def test_moods_do_not_find_their_opposites(self):
        # A tag like "unhappy", or a thesaurus entry that reaches an opposite, would put
        # every sad face among the results for "happy".
        cases = [
            ("happy", {"sad", "crying", "angry", "lonely"}),
            ("sad", {"happy", "laughing", "excited", "cheering"}),
            ("laugh", {"sad", "crying"}),
            ("love", {"angry", "annoyed", "disgusted"}),
            ("angry", {"happy", "love", "laughing"}),
        ]
        results = self.search([query for query, _ in cases])
        for query, opposites in cases:
            with self.subTest(query=query):
                found = {self.entries[i]["c"] for i in results[query]}
                self.assertEqual(found & opposites, set())


class JudgedLists(unittest.TestCase):
    """The lists evaluate.py judges the search by stay honest: no query in two of them, and no
    word of those that judge the search by itself a key of the hand-kept slang table."""

    NAMES = ("queries.txt", "held_queries.txt", "fresh_queries.txt", "fresh2_queries.txt", "fresh3_queries.txt",
             "fresh4_queries.txt", "fresh5_queries.txt", "fresh6_queries.txt", "fresh7_queries.txt",
             "slang_queries.txt",
             "slang.txt")

    def lists_in(self, folder, **texts):
        paths = []
        for name in self.NAMES:
            path = os.path.join(folder, name)
            text = texts.get(name.split(".")[0])
            if text is None:
                with open(os.path.join(HERE, name), encoding="utf-8") as f:
                    text = f.read()
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
            paths.append(path)
        return evaluate.judged_lists(*paths)

    def test_the_committed_lists_are_apart(self):
        with tempfile.TemporaryDirectory(prefix="zv-lists") as tmp:
            lists = self.lists_in(tmp)
        self.assertEqual([name for name, _ in lists],
                         ["queries.txt", "held", "fresh", "fresh2", "fresh3", "fresh4", "fresh5", "fresh6", "fresh7",
                          "slang"])
        self.assertTrue(all(len(items) >= 50 for _, items in lists))

    def test_a_query_in_two_lists_or_a_slang_key_of_a_judged_query_is_refused(self):
        with open(os.path.join(HERE, "slang.txt"), encoding="utf-8") as f:
            slang = f.read()
        with open(os.path.join(HERE, "fresh3_queries.txt"), encoding="utf-8") as f:
            fresh3 = f.read()
        cases = [
            ({"fresh3_queries": fresh3 + "kitten: cat kitten\n"}, "fresh3 queries also in another list: kitten"),
            ({"slang": slang + "joyous: happy\n"}, "slang table keys that are fresh3 queries: joyous"),
        ]
        for texts, message in cases:
            with tempfile.TemporaryDirectory(prefix="zv-lists") as tmp:
                with self.assertRaises(SystemExit) as caught:
                    self.lists_in(tmp, **texts)
                self.assertEqual(str(caught.exception), message)
        # The shorthand list judges the table: its words may be keys of it.
        with tempfile.TemporaryDirectory(prefix="zv-lists") as tmp:
            self.lists_in(tmp, slang=slang + "lolz: laugh\n")


class SlangTable(unittest.TestCase):
    """The hand-kept table of shorthand (slang.txt) answers a key with catalogue words; a word
    no face carries answers nothing, and the key finds less than it seems to."""

    def test_every_word_it_gives_is_a_word_faces_carry(self):
        _, entries = load_catalogue()
        carried = set()
        for e in entries:
            for text in [e["c"]] + e["g"] + e["l"]:
                carried.update(w for w in re.split(r"[^0-9a-z]+", text.lower()) if w)
        unknown = []
        with open(os.path.join(HERE, "slang.txt"), encoding="utf-8") as f:
            for line in f:
                line = line.strip()
                if not line or line.startswith("#"):
                    continue
                key, words = line.split(":", 1)
                unknown += [(key, w) for w in words.split() if w not in carried]
        self.assertEqual(unknown, [])


if __name__ == "__main__":
    unittest.main(verbosity=1)
