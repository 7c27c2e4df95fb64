#!/usr/bin/python3
"""The picker as a screen reader sees it: the accessibility bus (at-spi-bus-launcher, which
brings up its own bus and the registry) beside the private session bus, the real picker under
Xvfb, and the tree read through AT-SPI by a fresh Python process per look (lib/atspi_tree.py)."""

import json
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from a11y import A11yDesktopTest, find, one  # noqa: E402
from harness import catalogue_entries, main, settings_text, wait_for  # noqa: E402
from layout import SWATCHES, grid_page, picker_layout  # noqa: E402
from sni_watcher import Watcher  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
READER = os.path.join(HERE, "lib", "atspi_tree.py")


def entry(face, cat, tags):
    return {"t": face, "c": cat, "g": tags, "l": [cat.title()]}


# Cats outnumber dogs, so "animal" is the first category chip (after the favourites and the
# recent chips); every cat is found by "cat".
ENTRIES = ([entry(f"(cat){i}", "animal", ["cat", "meow"]) for i in range(1, 10)] +
           [entry(f"(dog){i}", "pet", ["dog"]) for i in range(1, 4)])


class A11yTest(A11yDesktopTest):
    def open_panel(self, settings=settings_text(paste=False)):
        d = self.d
        d.pointer(1900, 10)
        d.start_instance(catalogue=ENTRIES, settings=settings)
        return d.show()[0]

    def test_roles_and_names_of_the_picker_view(self):
        self.open_panel()
        t = self.wait_tree(lambda t: t if self.faces(t) else None, "the faces in the tree")
        field = one(t, "text", "Search faces")
        self.assertIn("focused", field["states"])
        chips = self.chips(t)
        self.assertEqual([(c["role"], c["name"]) for c in chips],
                         [("toggle button", "favorites 0"), ("toggle button", "recent 0"),
                          ("toggle button", "animal 9"), ("toggle button", "pet 3")])
        self.assertTrue(all("pressed" not in c["states"] for c in chips))
        faces = self.faces(t)
        self.assertEqual([f["name"] for f in faces], [e["t"] for e in ENTRIES])
        self.assertEqual({f["role"] for f in faces}, {"list item"})
        self.assertEqual(faces[0]["description"], "animal · cat · meow")
        self.assertEqual(faces[-1]["description"], "pet · dog")
        # Selected but not focused while the keys are in the search field.
        self.assertEqual([f["states"].count("selected") for f in faces], [1] + [0] * (len(faces) - 1))
        self.assertTrue(all("focused" not in f["states"] for f in faces))
        one(t, "label", "12 / 12")
        one(t, "push button", "Settings")

    def test_selection_after_typing_cat_then_down_and_right(self):
        d = self.d
        self.open_panel()
        listener = d.spawn("atspi-events", ["/usr/bin/python3", READER, "events", "20"], limit=40)
        wait_for(lambda: "ready" in listener.stdout(), 10, "the event listener")
        d.type("cat")
        self.wait_tree(lambda t: one(t, "label", "9 matches · showing 9"), "the count after the search")
        d.key("Down", "Right")

        def focused(t):
            hits = find(t, lambda n: "focused" in n["states"] and n["role"] == "list item")
            return hits[0] if hits else None

        cell = self.wait_tree(focused, "a focused face")
        self.assertEqual(cell["name"], "(cat)2")
        self.assertIn("selected", cell["states"])
        self.assertEqual(cell["description"], "animal · cat · meow")
        self.assertEqual([f["name"] for f in self.faces(self.tree()) if "selected" in f["states"]], ["(cat)2"])

        # A screen reader hears the move: the list names its new active item and the item
        # reports its focus.
        def heard():
            lines = [json.loads(x) for x in listener.stdout().splitlines() if x.startswith("{")]
            active = [e for e in lines if e["type"] == "object:active-descendant-changed" and e["other"] == "(cat)2"]
            focus = [e for e in lines if e["type"] == "object:state-changed:focused" and e["name"] == "(cat)2"
                     and e["detail1"] == 1]
            return active and focus

        wait_for(heard, 10, "active-descendant and focus events for (cat)2")

    def test_the_list_follows_the_scrolled_grid(self):
        d = self.d
        d.pointer(1900, 10)
        d.start_instance(catalogue=catalogue_entries(tiles=300), settings=settings_text(paste=False))
        d.show()
        cols = picker_layout(1100, 700)["cols"]
        page = grid_page(1100, 700)
        for keys, tile in [(["Down", "Next", "Next"], 2 * page), (["Prior", "Prior"], 0), (["Next"], page)]:
            d.key(*keys)
            want = f"(^_^)/{tile:04d}"

            def focused(t):
                hits = find(t, lambda n: "focused" in n["states"] and n["role"] == "list item")
                return t if hits and hits[0]["name"] == want else None

            t = self.wait_tree(focused, f"{want} focused")
            names = [f["name"] for f in self.faces(t)]
            numbers = [int(n.split("/")[1]) for n in names]
            # The tiles in view, whole rows from a row's start, the focused one among them.
            self.assertEqual(numbers, list(range(numbers[0], numbers[0] + len(numbers))))
            self.assertEqual(numbers[0] % cols, 0)
            self.assertIn(tile, numbers)
            self.assertLessEqual(len(numbers), 7 * cols)

    def test_actions_of_a_screen_reader(self):
        self.open_panel()
        self.wait_tree(lambda t: self.faces(t), "the faces in the tree")
        # A chip's click narrows the grid, as the pointer's does.
        self.assertEqual(self.act("toggle button", "pet 3"), "click")
        self.wait_tree(lambda t: [f["name"] for f in self.faces(t)] == ["(dog)1", "(dog)2", "(dog)3"],
                       "the dogs alone")
        # The gear's button opens the settings pane.
        self.act("push button", "Settings")
        self.wait_tree(lambda t: len(find(t, lambda n: n["role"] == "radio button")) == 6, "the settings pane")

    def test_space_presses_a_chip(self):
        d = self.d
        self.open_panel()
        d.key("Tab", "Right", "Right", "space")

        def pressed(t):
            on = [c["name"] for c in self.chips(t) if "pressed" in c["states"]]
            return on == ["animal 9"] and t

        t = self.wait_tree(pressed, "the animal chip to be pressed")
        chip = self.chips(t)[2]
        self.assertIn("checked", chip["states"])
        self.assertIn("focused", chip["states"])
        self.assertEqual([f["name"] for f in self.faces(t)], [f"(cat){i}" for i in range(1, 10)])
        d.key("space")
        self.wait_tree(lambda t: not any("pressed" in c["states"] for c in self.chips(t)), "the chip released")

    def test_favourite_pinned_from_the_keyboard(self):
        d = self.d
        self.open_panel()
        d.key("Down", "Right", "Right", "ctrl+d")
        t = self.wait_tree(lambda t: t if self.chips(t)[0]["name"] == "favorites 1" else None,
                           "the favourites chip to count one")
        # Pinned faces lead the grid.
        self.assertEqual(self.faces(t)[0]["name"], "(cat)3")
        with open(os.path.join(d.config, "favorites.json"), encoding="utf-8") as f:
            self.assertEqual(json.load(f), ["(cat)3"])

    def test_settings_pane_objects(self):
        d = self.d
        watcher = Watcher(d.env["DBUS_SESSION_BUS_ADDRESS"])
        self.addCleanup(watcher.close)
        self.open_panel(settings=settings_text(accent=SWATCHES[1], paste=False, on_top=True, tags=True))
        d.send("toggle\n")
        d.wait_hidden()
        item = watcher.wait_item()
        watcher.click(item.bus_name, watcher.properties(item)["Menu"], "Settings…")
        d.focus(d.wait_visible())
        t = self.wait_tree(lambda t: t if find(t, lambda n: n["role"] == "radio button") else None,
                           "the settings pane in the tree")
        field = one(t, "text", "Accent colour")
        self.assertIn("focused", field["states"])
        swatches = find(t, lambda n: n["role"] == "radio button")
        self.assertEqual([s["name"] for s in swatches],
                         ["Pink #ff6fae", "Blue #3fa9f5", "Green #7bd88f", "Orange #ffb454", "Purple #b48ead",
                          "Red #ff5555"])
        self.assertEqual([s["name"] for s in swatches if "checked" in s["states"]], ["Blue #3fa9f5"])
        boxes = find(t, lambda n: n["role"] == "check box")
        self.assertEqual([(b["name"], "checked" in b["states"]) for b in boxes],
                         [("Paste after picking", False), ("Keep picker on top", True),
                          ("Show tags under faces", True), ("Remember recently used faces", True)])
        # The language's row is a button that names its value.
        self.assertEqual([b["name"] for b in find(t, lambda n: n["role"] == "push button")],
                         ["Language: Automatic", "Cancel", "Save"])
        # The picker view's parts are gone while the pane shows.
        self.assertEqual(find(t, lambda n: n["name"] in ("Faces", "Categories")), [])

        # Tab, Tab: the first switch holds the focus; Space ticks it.
        d.key("Tab", "Tab", "space")

        def ticked(t):
            box = one(t, "check box", "Paste after picking")
            return "focused" in box["states"] and "checked" in box["states"]

        self.wait_tree(ticked, "the first switch focused and ticked")


if __name__ == "__main__":
    main()
