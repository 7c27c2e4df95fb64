#!/usr/bin/python3
"""Searching, moving through the grid, picking, favourites and chips in the shown panel,
against a catalogue whose order is known (see catalogue_entries)."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from harness import DesktopTest, catalogue_entries, holds_for, main, read_json, settings_text, wait_for  # noqa: E402
from layout import grid_page, picker_layout, tile_centre  # noqa: E402

QUIET = settings_text(paste=False)
ENTRIES = catalogue_entries()
FACES = [e["t"] for e in ENTRIES]
PW, PH = 1100, 700


class PickingTest(DesktopTest):
    def open_panel(self):
        return super().open_panel(ENTRIES, QUIET, (PW, PH))

    def first_tile(self):
        """The pixels of the grid's first tile, which change when the grid shows new results."""
        L = picker_layout(PW, PH)
        return self.d.pixels(self.origin[0] + L["grid"][0], self.origin[1] + L["grid"][1], L["tile_w"], L["tile_h"])

    def pick_and_check(self, expected):
        d = self.d
        d.wait_clipboard(expected)
        d.wait_hidden()

    def test_typed_query_then_enter_copies_first_match_and_hides(self):
        d = self.d
        self.open_panel()
        first = self.first_tile()
        d.type("qzmark")
        # Past the 60 ms pause the search runs on its own; Enter then only picks. (Were the
        # pause not over yet, Enter would search first and pick the same face.)
        wait_for(lambda: self.first_tile() != first, 5, "the grid to show the results")
        d.key("Return")
        self.pick_and_check("(^_^)/0003")

    def test_enter_right_after_typing_picks_from_the_new_results(self):
        d = self.d
        self.open_panel()
        # One xdotool run: the keys 15 ms apart and Enter 15 ms after the last letter, well
        # inside the 60 ms pause; without the search that Enter forces, tile 0 of the
        # unfiltered list, "(^_^)/0000", would be picked.
        d.key("q", "z", "f", "r", "u", "i", "t", "Return", delay=15)
        self.pick_and_check("(cherry)1")

    def test_keys_move_the_selection(self):
        page = grid_page(PW, PH)
        cols = picker_layout(PW, PH)["cols"]
        cases = [
            (["Down"], 0),  # hands the arrows to the grid without moving
            (["Down", "Right"], 1),
            (["Down", "Right", "Down"], 1 + cols),
            (["Down", "Down", "Right", "Up"], 1),  # cols, cols + 1, then up a row
            # Up on the first row hands the arrows back without moving; Left then edits the text.
            (["Down", "Right", "Up", "Left"], 1),
            (["Down", "Next"], page),
            (["Down", "Next", "Next", "Prior"], page),
            # Past the first page of 600 tiles the next page is loaded and the move lands in it.
            (["Down"] + ["Next"] * 20, 20 * page),
            # Past the end of every result the selection stops on the last tile.
            (["Down"] + ["Next"] * 40, len(FACES) - 1),
        ]
        for keys, tile in cases:
            with self.subTest(keys=" ".join(keys[:6])):
                self.renew()
                self.open_panel()
                self.d.key(*keys, "Return")
                self.pick_and_check(FACES[tile])

    def test_right_click_pins_a_favourite_and_writes_the_file(self):
        d = self.d
        self.open_panel()
        favorites = os.path.join(d.config, "favorites.json")
        x, y = tile_centre(PW, PH, 10)
        d.click(self.origin[0] + x, self.origin[1] + y, button=3)

        wait_for(lambda: read_json(favorites) == [FACES[10]], 10, "favorites.json to list the face")
        # Pinned first: the refill selects tile 0, which is now the favourite.
        d.pointer(1900, 10)
        d.key("Return")
        self.pick_and_check(FACES[10])
        # A second right click on the pinned face (now tile 0) removes it again.
        d.show()
        x, y = tile_centre(PW, PH, 0)
        d.click(self.origin[0] + x, self.origin[1] + y, button=3)
        wait_for(lambda: read_json(favorites) == [], 10, "favorites.json to be empty")

    def chips(self):
        """Left and right edge (screen x) of every chip, read from the top edge of the chip row:
        chips are stroked there, the 6 px gaps between them show the panel background."""
        d = self.d
        ox, oy = self.origin
        row = picker_layout(PW, PH)["chip_row"]
        y = oy + row[1]
        background = d.pixel(ox + 6, y)
        line = d.pixels(ox + row[0], y, int(row[2]), 1)[0]
        runs, start = [], None
        for i, px in enumerate(line + [background]):
            if px != background and start is None:
                start = i
            elif px == background and start is not None:
                runs.append((ox + row[0] + start, ox + row[0] + i - 1))
                start = None
        return runs

    def click_chip(self, index):
        d = self.d
        runs = wait_for(lambda: self.chips() if len(self.chips()) == 5 else None, 5,
                        "five chips: favourites, recent, tiles, cherry, plum")
        left, right = runs[index]
        row = picker_layout(PW, PH)["chip_row"]
        d.click((left + right) // 2, self.origin[1] + row[1] + row[3] // 2)
        d.pointer(1900, 10)

    def test_chip_click_narrows_the_grid_and_a_second_click_clears_it(self):
        d = self.d
        wid = self.open_panel()
        self.click_chip(3)  # "cherry 5"
        d.focus(wid)
        d.key("Return")
        self.pick_and_check("(cherry)1")
        wid = d.show()[0]
        self.click_chip(3)
        d.focus(wid)
        # Cleared: the face just picked leads as the recent row, the catalogue follows (with the
        # chip still on, the second cherry would).
        d.key("Down", "Right", "Return")
        self.pick_and_check(FACES[0])

    def test_favourites_chip_without_favourites_leaves_nothing_to_pick(self):
        d = self.d
        wid = self.open_panel()
        before = d.clipboard()
        self.click_chip(0)
        d.focus(wid)
        d.key("Return")
        self.assertTrue(holds_for(lambda: d.viewable(wid), 0.5), "Enter with no tiles must not pick or hide")
        self.assertEqual(d.clipboard(), before)

    def test_escape_hides_and_the_next_show_keeps_the_query(self):
        d = self.d
        self.open_panel()
        d.type("qzfruit")
        d.key("Escape")
        d.wait_hidden()
        d.show()
        # The query and its results survive hiding; the text is selected, so Enter picks from them.
        d.key("Return")
        self.pick_and_check("(cherry)1")


    def test_reopening_offers_the_query_to_be_replaced_but_not_as_the_primary_selection(self):
        d = self.d
        # Something the user selected elsewhere, before the picker opens.
        owner = subprocess.Popen(["xclip", "-selection", "primary", "-loops", "0"], env=d.env,
                                 stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(lambda: (owner.kill(), owner.wait()))
        owner.stdin.write(b"selected elsewhere")
        owner.stdin.close()

        def primary():
            r = subprocess.run(["xclip", "-o", "-selection", "primary"], env=d.env, capture_output=True, timeout=5)
            return r.stdout.decode(errors="replace") if r.returncode == 0 else None
        wait_for(lambda: primary() == "selected elsewhere", 5, "the primary selection elsewhere")
        self.open_panel()
        d.type("qzfruit")
        d.key("Escape")
        d.wait_hidden()
        _, x, y, _, _ = d.show()
        self.origin = (x, y)
        # Taking the selection would leave no trace on screen: watch for a while.
        self.assertTrue(holds_for(lambda: primary() == "selected elsewhere", 0.3),
                        "opening the panel took the primary selection")
        # The old query is still replaced by what is typed.
        first = self.first_tile()
        d.type("plum")
        wait_for(lambda: self.first_tile() != first, 5, "the grid to show the results")
        d.key("Return")
        self.pick_and_check("(plum)1")
        self.assertEqual(primary(), "selected elsewhere")


class PointerRestTest(DesktopTest):
    """The panel opens under the pointer on X11, so the pointer rests over a tile: only a
    deliberate move hands it the selection, never a nudge of a pixel."""

    def test_a_nudge_after_typing_keeps_the_first_result_and_a_real_move_takes_the_tile(self):
        d = self.d
        d.start_instance(catalogue=ENTRIES, settings=QUIET)
        L = picker_layout(PW, PH)
        for move, expected in ((1, "(^_^)/0003"), (40, None)):
            with self.subTest(move=move):
                d.pointer(960, 540)
                wid, x, y, w, h = d.show()
                self.assertEqual((w, h), (PW, PH))
                px, py = 960 - x, 540 - y  # where the pointer rests in the panel: over a tile
                self.assertTrue(L["grid"][1] < py < L["grid"][1] + L["grid"][3])
                d.key("ctrl+a", "BackSpace")
                d.type("qzmark")
                # The second round reopens the panel on the results of "qzmark" already, so
                # nothing on screen marks the end of this search: wait out its 60 ms pause.
                time.sleep(0.3)
                d.pointer(960 + move, 540)
                # A nudge must change nothing, which only a pause can show; a real move gets
                # the same pause, so the two differ only in the distance.
                time.sleep(0.2)
                d.key("Return")
                if expected is None:
                    # The tile under the moved pointer, in the results of "qzmark" (every tenth
                    # face from the fourth: 0003, 0013, ...).
                    col = (px + move - L["grid"][0]) // L["tile_w"]
                    row = (py - L["grid"][1]) // L["tile_h"]
                    expected = FACES[3 + 10 * (row * L["cols"] + col)]
                    self.assertNotEqual(expected, "(^_^)/0003")
                d.wait_clipboard(expected)
                d.wait_hidden()


if __name__ == "__main__":
    main()
