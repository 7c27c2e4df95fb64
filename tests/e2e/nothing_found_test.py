#!/usr/bin/python3
"""A search that finds nothing, as a user meets it in the real picker under Xvfb: the panel
says so in words and offers the nearest search that finds faces; one key (Enter), a click or
a screen reader's action takes it; words that no face has together show the faces of each
instead of nothing. What the panel says is read through the accessibility tree
and seen in a screenshot (kept in the logs directory; ZV_E2E_KEEP=1 keeps it)."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from a11y import A11yDesktopTest, find, one  # noqa: E402
from harness import holds_for, main, near, rgb, settings_text  # noqa: E402


def entry(face, cat, tags):
    return {"t": face, "c": cat, "g": tags, "l": [cat.title()]}


ACCENT = "#ff6fae"
HAPPY = ["(^_^)", "(^o^)/"]
SLEEPY = ["(-_-)zzz", "(=_=)"]
CATS = ["(=^･ω･^=)", "(=^‥^=)"]
ANIMALS = ["ʕ•ᴥ•ʔ"]
ENTRIES = ([entry(f, "happy", ["happy", "smile"]) for f in HAPPY] +
           [entry(f, "sleepy", ["sleepy", "tired"]) for f in SLEEPY] +
           [entry(f, "cat", ["cat", "meow"]) for f in CATS] +
           [entry(f, "animals", ["bear"]) for f in ANIMALS])


class NothingFoundTest(A11yDesktopTest):
    def open(self):
        d = self.d
        d.pointer(1900, 10)
        d.start_instance(catalogue=ENTRIES, settings=settings_text(accent=ACCENT, paste=False))
        wid = d.show()[0]
        self.wait_tree(lambda t: len(self.faces(t)) == len(ENTRIES), "every face in the tree")
        return wid

    def empty_state(self, message, offer):
        """Waits until the panel shows no faces, message and (when not None) offer; returns the tree."""
        def shown(t):
            label = one(t, "label", message)
            if self.faces(t) or "showing" not in label["states"]:
                return None
            if offer is None:
                return t if not find(t, lambda n: n["role"] == "push button" and "showing" in n["states"]
                                     and n["name"] != "Settings") else None
            button = one(t, "push button", offer)
            return t if "showing" in button["states"] else None

        return self.wait_tree(shown, f"the panel to say {message!r}")

    def wait_faces(self, faces):
        def listed(t):
            return [f["name"] for f in self.faces(t)] == faces and t

        t = self.wait_tree(listed, f"the faces {faces}")
        # The empty grid's words are gone with the faces back.
        self.assertEqual([n for n in find(t, lambda n: n["role"] == "label" and n["name"].startswith("No faces"))
                          if "showing" in n["states"]], [])
        return t

    def test_a_typo_is_corrected_with_enter(self):
        d = self.d
        wid = self.open()
        d.type("hapy")
        t = self.empty_state("No faces for “hapy”.", "Did you mean “happy”?")
        button = one(t, "push button", "Did you mean “happy”?")
        self.assertEqual(button["description"], "Press Enter to search for it.")
        self.assertIn("focusable", button["states"])

        # On screen: the offer is painted where the tree says, a button in the accent.
        x, y, w, h = self.extents("push button", "Did you mean “happy”?")
        wx, wy, ww, wh = d.geometry(wid)
        self.assertTrue(wx < x and x + w < wx + ww and wy < y and y + h < wy + wh, (x, y, w, h))
        d.x("import", "-window", "root", "-crop", f"{ww}x{wh}+{wx}+{wy}", os.path.join(d.logs, "hapy.png"))
        row = d.pixels(x + 2, y + h // 2, w - 4, 1)[0]
        self.assertTrue(any(near(p, rgb(ACCENT), 40) for p in row), row[:8])
        left = d.pixel(x - 40, y + h // 2)
        self.assertFalse(near(left, rgb(ACCENT), 80), left)

        # Enter takes the correction: it searches and copies nothing.
        d.key("Return")
        self.wait_faces(HAPPY)
        self.assertTrue(d.panel_visible())
        self.assertIsNone(d.clipboard())
        # The panel is itself again: Enter now picks the first face.
        d.key("Return")
        d.wait_clipboard(HAPPY[0])

    def test_a_click_or_a_screen_reader_takes_the_offer(self):
        d = self.d
        self.open()
        d.type("slepy")
        self.empty_state("No faces for “slepy”.", "Did you mean “sleepy”?")
        x, y, w, h = self.extents("push button", "Did you mean “sleepy”?")
        d.click(x + w // 2, y + h // 2)
        self.wait_faces(SLEEPY)

        d.key("ctrl+a", "BackSpace")
        d.type("cta")
        self.empty_state("No faces for “cta”.", "Did you mean “cat”?")
        # (The action's name is read after it ran, when the button may be hidden already.)
        self.act("push button", "Did you mean “cat”?")
        self.wait_faces(CATS)

    def test_a_real_word_is_offered_its_kind(self):
        d = self.d
        self.open()
        # No face is a tapir, and no word of the catalogue is near its spelling; a tapir is
        # an animal.
        d.type("tapir")
        t = self.empty_state("No faces for “tapir”.", "Search for “animals” instead?")
        self.assertEqual(one(t, "push button", "Search for “animals” instead?")["description"],
                         "Press Enter to search for it.")
        d.key("Return")
        self.wait_faces(ANIMALS)
        self.assertIsNone(d.clipboard())

    def test_words_no_face_has_together_show_the_faces_of_each(self):
        d = self.d
        self.open()
        # No face is sleepy and a cat: the sleepy faces and the cats, the earlier word's first
        # (as many faces), and no empty grid; the footer says they have only some of the words.
        d.type("sleepy cat")
        t = self.wait_tree(lambda t: [f["name"] for f in self.faces(t)][:4] == SLEEPY + CATS and t,
                           "the sleepy faces, then the cats")
        count = find(t, lambda n: n["role"] == "label" and "of the words" in n["name"])
        self.assertEqual([n["name"] for n in count], [f"{len(self.faces(t))} have some of the words · showing "
                                                     f"{len(self.faces(t))}"])
        self.assertEqual(find(t, lambda n: n["role"] == "label" and n["name"].startswith("No faces")
                              and "showing" in n["states"]), [])
        d.key("Return")
        d.wait_clipboard(SLEEPY[0])

    def test_nothing_near_says_what_to_try(self):
        d = self.d
        self.open()
        d.type("sloth")
        self.empty_state("No faces for “sloth”. Check the spelling, or try another word for it.", None)
        d.key("Return")
        # Nothing to take and nothing to pick: the panel stays, the text too.
        self.assertTrue(holds_for(lambda: d.clipboard() is None, 1.0))
        self.assertTrue(d.panel_visible())
        self.empty_state("No faces for “sloth”. Check the spelling, or try another word for it.", None)


if __name__ == "__main__":
    main()
