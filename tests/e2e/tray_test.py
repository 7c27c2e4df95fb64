#!/usr/bin/python3
"""The tray item on a real session bus with a test-side StatusNotifierWatcher: its
properties and menu, each menu row, the settings pane reached from it, and a start with no
tray host at all."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from harness import DesktopTest, catalogue_entries, holds_for, main, near, rgb, settings_text, wait_for  # noqa: E402
from layout import SWATCHES, centre, picker_layout, settings_layout  # noqa: E402
from sni_watcher import Client, Watcher, names_of_pid  # noqa: E402

ENTRIES = catalogue_entries(tiles=20)
PW, PH = 1100, 700
BLUE = "#3fa9f5"


class TrayTest(DesktopTest):
    def start(self, settings=settings_text(accent=BLUE, paste=False), catalogue=ENTRIES):
        d = self.d
        self.watcher = Watcher(d.env["DBUS_SESSION_BUS_ADDRESS"])
        self.addCleanup(self.watcher.close)
        d.pointer(960, 540)
        self.proc = d.start_instance(catalogue=catalogue, settings=settings)
        self.item = self.watcher.wait_item()
        self.props = self.watcher.properties(self.item)
        self.menu = self.props["Menu"]

    def click_menu(self, label):
        self.watcher.click(self.item.bus_name, self.menu, label)

    def settings_file(self):
        with open(os.path.join(self.d.config, "settings.json"), "rb") as f:
            return f.read()

    # ---- the item -----------------------------------------------------------------------

    def test_item_properties_and_menu(self):
        self.start()
        icon = os.path.join(self.d.runtime, "zelvorn-picker", "heart-3fa9f5.png")
        self.assertEqual(self.props["Id"], "zelvorn-picker")
        self.assertEqual(self.props["Title"], "Zelvorn Picker")
        self.assertEqual(self.props["Status"], "Active")
        self.assertEqual(self.props["IconName"], icon)
        self.assertTrue(os.path.exists(icon))
        self.assertEqual(self.watcher.menu_rows(self.item.bus_name, self.menu),
                         ["Open picker", "Settings…", "Reload data", "--", "Exit"])

    def test_secondary_activation_and_open_picker_show_the_panel(self):
        self.start()
        d = self.d
        self.watcher.secondary_activate(self.item)
        d.wait_visible()
        d.send("toggle\n")
        d.wait_hidden()
        self.click_menu("Open picker")
        d.wait_visible()

    def test_exit_ends_with_status_zero_and_removes_the_socket(self):
        self.start()
        self.assertTrue(os.path.exists(self.d.socket_path))
        self.click_menu("Exit")
        self.assertEqual(self.proc.wait(10), 0, self.proc.stderr())
        self.assertFalse(os.path.exists(self.d.socket_path))

    # ---- the settings pane --------------------------------------------------------------

    def open_settings(self):
        d = self.d
        self.click_menu("Settings…")
        wid = d.wait_visible()
        d.focus(wid)
        x, y, w, h = d.geometry(wid)
        self.assertEqual((w, h), (PW, PH))
        self.origin = (x, y)
        self.S = settings_layout(PW, PH)
        wait_for(self.pane_open, 5, "the settings pane to be painted")
        return wid

    def at(self, point):
        return (self.origin[0] + point[0], self.origin[1] + point[1])

    def click_at(self, rect):
        self.d.click(*self.at(centre(rect)))

    def pane_open(self):
        # The third swatch is painted opaque in its own colour only while the pane is open.
        return near(self.d.pixel(*self.at((self.S["swatch"][2][0] + 22, self.S["swatch"][2][1] + 11))),
                    rgb(SWATCHES[2]))

    def stroke(self):
        """The panel's left edge half-way down: its 1 px stroke is painted in the accent."""
        return self.d.pixel(self.origin[0], self.origin[1] + PH // 2)

    def message_has_red(self):
        x, y, w, h = self.S["message"]
        rows = self.d.pixels(*self.at((x, y)), 400, int(h))
        return any(near(px, (255, 95, 109), 40) and px[0] > 200 and px[1] < 140 for row in rows for px in row)

    def test_swatch_click_then_save_applies_that_colour(self):
        self.start()
        d = self.d
        self.open_settings()
        self.assertTrue(near(self.stroke(), rgb(BLUE)), f"stroke {self.stroke()} is not the accent {BLUE}")
        self.click_at(self.S["swatch"][4])
        self.click_at(self.S["save"])
        wait_for(lambda: b'"accent": "#b48ead"' in self.settings_file(), 5, "the swatch colour to be saved")
        wait_for(lambda: not self.pane_open(), 5, "the pane to close")
        self.assertTrue(os.path.exists(os.path.join(d.runtime, "zelvorn-picker", "heart-b48ead.png")))
        wait_for(lambda: near(self.stroke(), rgb("#b48ead")), 5, "the panel to take the new accent")

    def test_typed_accent_is_saved_normalised_and_rethemes(self):
        self.start()
        d = self.d
        self.open_settings()
        d.key("ctrl+a")
        d.type(" #FF6FAE ")
        self.click_at(self.S["save"])
        expected = settings_text(accent="#ff6fae", paste=False).encode()
        wait_for(lambda: self.settings_file() == expected, 5, "settings.json to hold the normalised accent")
        icon = os.path.join(d.runtime, "zelvorn-picker", "heart-ff6fae.png")
        wait_for(lambda: os.path.exists(icon), 5, "the tray icon of the new accent")
        wait_for(lambda: self.watcher.properties(self.item)["IconName"] == icon, 5, "the tray to show the new icon")
        wait_for(lambda: near(self.stroke(), rgb("#ff6fae")), 5, "the panel to take the new accent")
        self.assertFalse(self.pane_open())

    def test_rejected_accent_cancel_and_escape_leave_the_file_alone(self):
        self.start()
        d = self.d
        before = self.settings_file()
        mtime = os.stat(os.path.join(d.config, "settings.json")).st_mtime_ns
        self.open_settings()
        d.key("ctrl+a")
        d.type("fff")
        self.click_at(self.S["save"])
        # The pane stays open with the controller's message in red.
        wait_for(self.message_has_red, 5, "the message line")
        self.assertTrue(holds_for(self.pane_open, 0.5), "the pane closed on a rejected accent")
        # A swatch then Cancel, and a swatch then Escape, close without saving.
        for close in ("cancel", "Escape"):
            with self.subTest(close=close):
                if not self.pane_open():
                    self.open_settings()
                self.click_at(self.S["swatch"][3])
                if close == "cancel":
                    self.click_at(self.S["cancel"])
                else:
                    d.key("Escape")
                wait_for(lambda: not self.pane_open(), 5, "the pane to close")
        self.assertEqual(self.settings_file(), before)
        self.assertEqual(os.stat(os.path.join(d.config, "settings.json")).st_mtime_ns, mtime)
        self.assertTrue(near(self.stroke(), rgb(BLUE)))

    def test_unwritable_settings_file_keeps_the_pane_open_with_a_message(self):
        d = self.d
        # A directory where the file should be: reading falls back to the defaults, writing fails.
        os.makedirs(os.path.join(d.config, "settings.json"))
        self.start(settings=None)
        self.open_settings()
        self.click_at(self.S["swatch"][1])
        self.click_at(self.S["save"])
        wait_for(self.message_has_red, 5, "the could-not-save message")
        self.assertTrue(holds_for(self.pane_open, 0.5), "the pane closed although saving failed")
        self.assertFalse(os.path.exists(os.path.join(d.runtime, "zelvorn-picker", "heart-3fa9f5.png")),
                         "a failed save must apply nothing")

    # ---- reload -------------------------------------------------------------------------

    def chip_count(self, origin):
        d = self.d
        row = picker_layout(PW, PH)["chip_row"]
        y = origin[1] + row[1]
        background = d.pixel(origin[0] + 6, y)
        line = d.pixels(origin[0] + row[0], y, int(row[2]), 1)[0] + [background]
        return sum(1 for a, b in zip(line, line[1:]) if a != background and b == background)

    def test_reload_adds_the_new_category_and_keeps_the_query(self):
        self.start(settings=settings_text(paste=False))
        d = self.d
        wid, x, y, w, h = d.show()
        d.type("qz")
        wait_for(lambda: self.chip_count((x, y)) == 5, 5, "five chips")
        extra = [{"t": "(qz-new)1", "c": "newcat", "g": ["newcat", "qz"], "l": ["New"]}]
        d.write_catalogue(extra + ENTRIES)
        self.click_menu("Reload data")
        wait_for(lambda: "zelvorn-picker: reloaded 29 zelvorn in 4 categories" in self.proc.stderr(), 5,
                 "the reload message")
        wait_for(lambda: self.chip_count((x, y)) == 6, 5, "a sixth chip")
        # The query "qz" is still in force: Enter picks the first of its new results.
        d.focus(wid)
        d.key("Return")
        d.wait_clipboard("(qz-new)1")

    def test_broken_catalogue_on_reload_keeps_the_old_one(self):
        self.start(settings=settings_text(paste=False))
        d = self.d
        d.write_config("zelvorn.json", '[{"t": "x", ')
        self.click_menu("Reload data")
        wait_for(lambda: "zelvorn-picker: reload failed:" in self.proc.stderr(), 5, "the reload failure message")
        d.show()
        d.key("Return")
        d.wait_clipboard(ENTRIES[0]["t"])


class NoTrayHostTest(DesktopTest):
    """A session bus with no StatusNotifierWatcher: the indicator library falls back on its own."""

    def test_starts_shows_picks_and_exits_cleanly(self):
        d = self.d
        proc = d.start_instance(catalogue=ENTRIES, settings=settings_text(paste=False))
        d.pointer(960, 540)
        d.show()
        d.key("Return")
        d.wait_clipboard(ENTRIES[0]["t"])
        d.wait_hidden()
        # The menu is still exported on the bus; its Exit ends the instance normally.
        names = names_of_pid(d.env["DBUS_SESSION_BUS_ADDRESS"], d.picker_pids()[0])
        self.assertTrue(names, "the picker holds no name on the session bus")
        client = Client(d.env["DBUS_SESSION_BUS_ADDRESS"])
        try:
            menu = "/org/ayatana/NotificationItem/zelvorn_picker/Menu"
            self.assertEqual(client.menu_rows(names[0], menu),
                             ["Open picker", "Settings…", "Reload data", "--", "Exit"])
            client.click(names[0], menu, "Exit")
        finally:
            client.close()
        self.assertEqual(proc.wait(10), 0, proc.stderr())
        self.assertFalse(os.path.exists(d.socket_path))


class NoSessionBusTest(DesktopTest):
    """No session bus at all: the tray cannot be exported, the picker still works."""

    bus = False

    def test_starts_shows_and_picks(self):
        d = self.d
        proc = d.start_instance(catalogue=ENTRIES, settings=settings_text(paste=False))
        d.pointer(960, 540)
        d.show()
        d.type("qzfruit")
        d.key("Return")
        d.wait_clipboard("(cherry)1")
        d.wait_hidden()
        self.assertTrue(proc.running())


if __name__ == "__main__":
    main()
