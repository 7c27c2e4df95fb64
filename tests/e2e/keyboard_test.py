#!/usr/bin/python3
"""The panel from the keyboard alone: Tab among the search field, the chips and the grid,
a chip toggled with Space, a face pinned with Ctrl+D, and the settings pane's swatches,
switches and buttons worked with Tab, arrows, Space and Enter. The pointer stays parked in
the screen's corner, away from the panel, for the whole test."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from harness import DesktopTest, main, read_json, settings_text, wait_for  # noqa: E402
from layout import SWATCHES, picker_layout  # noqa: E402
from sni_watcher import Watcher  # noqa: E402

PW, PH = 1100, 700


def entry(face, cat):
    return {"t": face, "c": cat, "g": [cat], "l": [cat.title()]}


# Plums come first in the file, so the unfiltered grid starts with a plum; cherries are more
# numerous, so their chip is the second one (after the favourites).
ENTRIES = [entry(f"(plum){i}", "plum") for i in range(1, 4)] + [entry(f"(cherry){i}", "cherry") for i in range(1, 6)]
QUIET = settings_text(paste=False)


class KeyboardTest(DesktopTest):
    def open_panel(self):
        return super().open_panel(ENTRIES, QUIET, (PW, PH))

    def favourites(self):
        return read_json(os.path.join(self.d.config, "favorites.json"))

    def test_second_chip_then_a_face_without_the_pointer(self):
        d = self.d
        self.open_panel()
        row = picker_layout(PW, PH)["chip_row"]
        # Just above the first chip: the focus ring lands there once Tab reaches the chips.
        ring = (self.origin[0] + row[0] + 10, self.origin[1] + row[1] - 2)
        before = d.pixel(*ring)
        d.key("Tab")
        wait_for(lambda: d.pixel(*ring) != before, 5, "a focus ring on the first chip")
        # Right past "recent" to "cherry 5", Space narrows the grid, Tab into the grid, Right to
        # the second cherry, Enter picks it.
        d.key("Right", "Right", "space", "Tab", "Right", "Return")
        d.wait_clipboard("(cherry)2")
        d.wait_hidden()

    def test_tab_cycles_back_to_the_search_field(self):
        d = self.d
        self.open_panel()
        # Search field -> chips -> grid -> search field: typing lands in the field again.
        d.key("Tab", "Tab", "Tab")
        d.type("cherry")
        d.key("Return")
        d.wait_clipboard("(cherry)1")

    def test_typing_in_the_grid_goes_to_the_search_field(self):
        d = self.d
        self.open_panel()
        d.key("Down", "Right")  # the grid holds the keys now
        d.type("cherry")
        d.key("Return")
        d.wait_clipboard("(cherry)1")

    def test_ctrl_d_pins_and_unpins_the_selected_face(self):
        d = self.d
        self.open_panel()
        d.key("Down", "Right", "ctrl+d")
        wait_for(lambda: self.favourites() == ["(plum)2"], 10, "favorites.json to list (plum)2")
        # Pinned faces lead the grid and the refill selects the first tile: the same face.
        d.key("ctrl+d")
        wait_for(lambda: self.favourites() == [], 10, "favorites.json to be empty again")

    def test_settings_pane_from_the_keyboard(self):
        d = self.d
        watcher = Watcher(d.env["DBUS_SESSION_BUS_ADDRESS"])
        self.addCleanup(watcher.close)
        d.pointer(1900, 10)
        d.start_instance(catalogue=ENTRIES, settings=settings_text(accent=SWATCHES[0], paste=False))
        item = watcher.wait_item()
        watcher.click(item.bus_name, watcher.properties(item)["Menu"], "Settings…")
        d.focus(d.wait_visible())
        # The accent field has the focus. Tab: the swatches (at the chosen pink); Right, Space:
        # blue. Tab: "Paste after picking", Enter ticks it. Down: "Keep picker on top", Space
        # clears it. Tab four times (the other two switches, the language): Cancel; Right: Save;
        # Enter saves.
        d.key("Tab", "Right", "space", "Tab", "Return", "Down", "space", "Tab", "Tab", "Tab", "Tab", "Right",
              "Return")
        expected = settings_text(accent=SWATCHES[1], paste=True, on_top=False, tags=True).encode()

        def saved():
            with open(os.path.join(d.config, "settings.json"), "rb") as f:
                return f.read()

        wait_for(lambda: saved() == expected, 10, "settings.json to hold the keyboard's choices")
        # Saved and closed: the panel is back at the picker and Escape hides it.
        d.key("Escape")
        d.wait_hidden()


if __name__ == "__main__":
    main()
