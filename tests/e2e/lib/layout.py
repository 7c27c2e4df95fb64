"""Where things are in the panel, in panel coordinates, for a panel of pw x ph pixels.
The tests click and sample pixels at these places; the numbers follow the painter's layout."""


def picker_layout(pw, ph):
    cw = pw - 24
    ci = int(cw)
    cols = 3 if ci < 420 else ci // 140
    tile_w = max(1, ci // cols)
    tile_h = max(1, int(0.7 * tile_w + 0.5))
    return {
        "header": (12, 12, cw, 22),
        "search_box": (12, 42, cw, 32),
        "chip_row": (12, 82, cw, 22),
        "grid": (12, 112, cw, max(1, ph - 124)),
        "cols": cols,
        "tile_w": tile_w,
        "tile_h": tile_h,
    }


def tile_centre(pw, ph, index, scroll_y=0):
    L = picker_layout(pw, ph)
    col, row = index % L["cols"], index // L["cols"]
    gx, gy = L["grid"][0], L["grid"][1]
    return (gx + col * L["tile_w"] + L["tile_w"] // 2, gy + row * L["tile_h"] - scroll_y + L["tile_h"] // 2)


def grid_page(pw, ph):
    """Tiles that one Page Down moves: whole rows that fit in the grid."""
    L = picker_layout(pw, ph)
    return max(1, int(L["grid"][3]) // L["tile_h"]) * L["cols"]


def settings_layout(pw, ph):
    cw = pw - 24
    return {
        "title": (12, 12, cw, 22),
        "accent_label": (12, 50, cw, 18),
        "hex_box": (12, 74, 160, 32),
        "message": (12, 110, cw, 16),
        "swatch": [(12 + 52 * i, 134, 44, 22) for i in range(6)],
        "switch_row": [(12, 176 + 30 * j, 320, 24) for j in range(4)],
        "cancel": (pw - 200, ph - 40, 90, 28),
        "save": (pw - 102, ph - 40, 90, 28),
    }


SWATCHES = ["#ff6fae", "#3fa9f5", "#7bd88f", "#ffb454", "#b48ead", "#ff5555"]


def centre(rect):
    x, y, w, h = rect
    return (int(x + w / 2), int(y + h / 2))
