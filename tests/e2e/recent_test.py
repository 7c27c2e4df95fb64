#!/usr/bin/python3
"""Recently used faces and the user's own faces, with the real program under Xvfb and openbox:
the grid as a screen reader reads it (the faces in view, the chips, the footer), the files on
disk, and the commands --add and --toggle as a user types them. ZV_E2E_SHOTS, when set, names
a directory that receives a screenshot of each panel looked at."""

import json
import os
import stat
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from a11y import A11yDesktopTest, find, one  # noqa: E402
from harness import catalogue_entries, main, read_json, settings_text, wait_for  # noqa: E402

ENTRIES = catalogue_entries(tiles=60)
FACES = [e["t"] for e in ENTRIES]
QUIET = settings_text(paste=False)


class RecentTest(A11yDesktopTest):
    def open_panel(self, catalogue=ENTRIES, settings=QUIET):
        d = self.d
        d.pointer(1900, 10)
        d.start_instance(catalogue=catalogue, settings=settings)
        return d.show()[0]

    def shot(self, name):
        where = os.environ.get("ZV_E2E_SHOTS")
        if where:
            os.makedirs(where, exist_ok=True)
            self.d.x("import", "-window", "root", os.path.join(where, f"{self._testMethodName}-{name}.png"))

    def names(self, t):
        return [f["name"] for f in self.faces(t)]

    def pick(self, query, face, keys=("Return",)):
        """Shows the panel, searches for query (replacing the text kept from before), picks with
        keys and checks that face was picked."""
        d = self.d
        d.focus(d.show()[0])
        d.key("ctrl+a", "BackSpace")
        d.type(query)
        self.wait_tree(lambda t: face in self.names(t) and "matches" in one_count(t), f"the results for {query}")
        d.key(*keys)
        d.wait_clipboard(face)
        d.wait_hidden()

    def test_picked_faces_lead_the_grid_after_the_favourites_and_under_the_recent_chip(self):
        d = self.d
        d.write_config("favorites.json", json.dumps([FACES[20]]))
        self.open_panel()
        self.pick("qzfruit", "(cherry)1")
        self.pick("plum", "(plum)1")
        recent = os.path.join(d.state, "recent.json")
        self.assertEqual([u["face"] for u in read_json(recent)], ["(plum)1", "(cherry)1"])
        self.assertEqual(stat.S_IMODE(os.stat(recent).st_mode), 0o600)

        d.focus(d.show()[0])
        d.key("ctrl+a", "BackSpace")
        want = [FACES[20], "(plum)1", "(cherry)1", FACES[0], FACES[1]]
        t = self.wait_tree(lambda t: t if self.names(t)[:5] == want else None, "favourite, recent, catalogue")
        self.assertEqual(self.names(t).count("(plum)1"), 1, "no face twice")
        self.assertEqual([c["name"] for c in self.chips(t)][:2], ["favorites 1", "recent 2"])
        self.shot("grid")

        self.act("toggle button", "recent 2")
        t = self.wait_tree(lambda t: t if len(self.names(t)) == 2 else None, "the recent faces alone")
        self.assertEqual(self.names(t), ["(plum)1", "(cherry)1"])
        self.assertIn("pressed", self.chips(t)[1]["states"])
        one(t, "label", "2 matches · showing 2")
        self.shot("recent-chip")

    def test_a_search_ranks_the_used_face_first_among_equal_matches(self):
        self.open_panel()
        self.pick("qzfruit", "(cherry)3", keys=("Down", "Right", "Right", "Return"))
        d = self.d
        d.focus(d.show()[0])  # the query stays
        t = self.wait_tree(lambda t: t if self.names(t)[:1] == ["(cherry)3"] else None, "the used face first")
        self.assertEqual(self.names(t), ["(cherry)3", "(cherry)1", "(cherry)2", "(cherry)4", "(cherry)5"])

    def test_switching_remembering_off_removes_the_row_and_the_file(self):
        d = self.d
        self.open_panel()
        self.pick("plum", "(plum)2", keys=("Down", "Right", "Return"))
        recent = os.path.join(d.state, "recent.json")
        self.assertTrue(os.path.exists(recent))
        d.focus(d.show()[0])
        self.act("push button", "Settings")
        self.wait_tree(lambda t: one(t, "check box", "Remember recently used faces"), "the settings pane")
        self.shot("pane")
        self.act("check box", "Remember recently used faces")
        self.wait_tree(lambda t: "checked" not in one(t, "check box", "Remember recently used faces")["states"],
                       "the switch off")
        self.act("push button", "Save")
        wait_for(lambda: not os.path.exists(recent), 10, "recent.json to be removed")
        self.assertIs(read_json(os.path.join(d.config, "settings.json"))["remember_recent"], False)
        d.key("ctrl+a", "BackSpace")
        t = self.wait_tree(lambda t: t if self.names(t)[:1] == [FACES[0]] else None, "the catalogue first")
        self.assertEqual(self.chips(t)[1]["name"], "recent 0")
        # Off stays off: the next pick is not remembered either.
        self.pick("plum", "(plum)1")
        self.assertFalse(os.path.exists(recent))

    def run_program(self, *args):
        return subprocess.run([self.d.program, *args], env=self.d.env, capture_output=True, text=True, timeout=60)

    def test_add_then_toggle_shows_the_new_face_without_a_restart(self):
        d = self.d
        d.start_instance(catalogue=ENTRIES, settings=QUIET)
        r = self.run_program("--add", "ʕ•ᴥ•ʔ zz", "zzbear", "cuddly")
        self.assertEqual((r.returncode, r.stderr), (0, ""))
        path = os.path.join(d.config, "my-faces.json")
        self.assertEqual(read_json(path), [{"t": "ʕ•ᴥ•ʔ zz", "c": "zzbear", "g": ["zzbear", "cuddly"], "l": []}])
        self.assertEqual(stat.S_IMODE(os.stat(path).st_mode), 0o644)
        for bad, said in [("", "the face is empty"), ("a\tb", "the face holds a control character"),
                          ("ʕ•ᴥ•ʔ zz", "already in " + path)]:
            r = self.run_program("--add", bad)
            self.assertEqual((r.returncode, r.stderr), (1, f"zelvorn-picker --add: {said}\n"), bad)

        d.pointer(1900, 10)
        r = self.run_program("--toggle")
        self.assertEqual(r.returncode, 0, r.stderr)
        d.focus(d.wait_visible())
        t = self.wait_tree(lambda t: t if self.names(t)[:1] == ["ʕ•ᴥ•ʔ zz"] else None, "the new face first")
        self.assertIn("zzbear 1", [c["name"] for c in self.chips(t)])
        self.assertEqual(self.names(t)[1], FACES[0])
        self.shot("added")

    def test_a_broken_my_faces_file_is_named_in_the_footer_while_the_built_in_faces_work(self):
        d = self.d
        path = d.write_config("my-faces.json", '[{"t":"(mine)1"},\n {"t":5}]')
        self.open_panel(catalogue=None)

        def notice(t):
            hits = find(t, lambda n: "my-faces.json" in n["name"])
            return hits[0]["name"] if hits else None

        said = self.wait_tree(notice, "the footer naming my-faces.json")
        self.assertIn(path + ": entry 2:", said)
        t = self.tree()
        self.assertNotIn("(mine)1", self.names(t))
        self.assertGreater(len(self.names(t)), 20, "the built-in faces are shown")
        self.shot("broken")
        d.key("Return")
        picked = wait_for(lambda: d.clipboard(), 10, "a built-in face picked")
        d.wait_hidden()

        # Mended, and read again on the socket's word: the notice goes, the face comes.
        d.write_config("my-faces.json", '[{"t":"(mine)1","c":"mine"}]')
        d.send("reload\n")
        d.focus(d.show()[0])
        d.key("ctrl+a", "BackSpace")
        # The face just picked leads, then the catalogue, own faces first.
        t = self.wait_tree(lambda t: t if self.names(t)[:2] == [picked, "(mine)1"] else None,
                           "the mended file's face")
        self.assertIsNone(notice(t))


def one_count(t):
    """The footer's count text."""
    hits = find(t, lambda n: n["role"] == "label" and ("matches" in n["name"] or " / " in n["name"]))
    return hits[0]["name"] if hits else ""


if __name__ == "__main__":
    main()
