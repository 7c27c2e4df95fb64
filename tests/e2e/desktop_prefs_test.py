#!/usr/bin/python3
"""The desktop's look preferences on screen: a high-contrast theme (GTK settings file) and a
text size of 1.5 (GDK_DPI_SCALE), against the normal look, read from the panel's pixels."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from harness import DesktopTest, catalogue_entries, main, near, settings_text, wait_for  # noqa: E402

PW, PH = 1100, 700
PINK = (0xFF, 0x6F, 0xAE)


class DesktopPrefsTest(DesktopTest):
    def open_panel(self, gtk_settings=None, env=None):
        d = self.d
        if gtk_settings:
            os.makedirs(os.path.join(d.config_home, "gtk-3.0"), exist_ok=True)
            with open(os.path.join(d.config_home, "gtk-3.0", "settings.ini"), "w") as f:
                f.write("[Settings]\n" + gtk_settings + "\n")
        d.env.update(env or {})
        super().open_panel(catalogue_entries(tiles=40), settings_text(paste=False), (PW, PH))

    def px(self, x, y):
        return self.d.pixel(self.origin[0] + x, self.origin[1] + y)

    def test_high_contrast_theme(self):
        # Left margin of the panel beside the grid, and the outline of an unselected tile
        # (tile 1: cell at x 165, outline 2 pixels in).
        for theme, margin, outline in [("Adwaita", None, None), ("HighContrast", (0, 0, 0), (191, 191, 191))]:
            with self.subTest(theme=theme):
                self.renew()
                self.open_panel(gtk_settings=f"gtk-theme-name={theme}")
                wait_for(lambda: near(self.px(12 + 2 + 30, 112 + 2), PINK, 8), 5, "the selected tile's outline")
                m, o = self.px(6, 300), self.px(12 + 153 + 2, 112 + 40)
                if margin is None:
                    self.assertNotEqual(m, (0, 0, 0))  # the panel's tinted fill
                    self.assertLess(max(o), 60)  # a faint outline
                else:
                    self.assertEqual(m, margin)
                    self.assertTrue(near(o, outline, 3), o)

    def test_text_size_one_and_a_half(self):
        # At 1.5 the rows above the grid grow (grid at 150 instead of 112) and five columns of
        # 215 replace seven of 153; the selected first tile's outline shows where they are.
        for scale, grid_y, tile_w in [("1", 112, 153), ("1.5", 150, 215)]:
            with self.subTest(scale=scale):
                self.renew()
                self.open_panel(env={"GDK_DPI_SCALE": scale})
                top = (12 + 2 + 30, grid_y + 2)
                right = (12 + tile_w - 3, grid_y + 40)
                wait_for(lambda: near(self.px(*top), PINK, 8), 5, f"the selected tile's top edge at y {top[1]}")
                self.assertTrue(near(self.px(*right), PINK, 8), self.px(*right))
                # The search field's typed text lands inside its box, which ends 8 pixels above
                # the chip row.
                self.d.type("ti")
                box_top, box_h = 12 + (22 if scale == "1" else 33) + 8, (32 if scale == "1" else 48)

                def bright_rows():
                    rows = self.d.pixels(self.origin[0] + 20, self.origin[1] + box_top + 2, 40, box_h - 4)
                    return [y for y, row in enumerate(rows) if any(min(p) > 180 for p in row)]
                # Typed is not yet drawn: wait for both letters, the same in two looks.
                seen = [None]

                def drawn():
                    last, seen[0] = seen[0], bright_rows()
                    return seen[0] if seen[0] and seen[0] == last else None
                bright = wait_for(drawn, 5, "text in the search box")
                text_h = bright[-1] - bright[0] + 1
                # Taller text at 1.5: the letters "ti" stand about 10 pixels at 14 px.
                self.assertGreaterEqual(text_h, 14 if scale == "1.5" else 8)
                self.assertLess(text_h, 14 if scale == "1" else 30)


if __name__ == "__main__":
    main()
