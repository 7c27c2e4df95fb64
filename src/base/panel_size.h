// The panel's size: named once for the launcher (what --render paints), the window's first
// size, its placement on a monitor and the overlay of a layer surface.
#pragma once

#include <algorithm>

// The default and the largest size of the panel.
inline constexpr int kPanelWidth = 1100;
inline constexpr int kPanelHeight = 700;
// The grid's columns in a panel of the default size at the normal text size (tiles of at least
// 140 pixels in its width less 24): what a list printed without a window counts rows in.
inline constexpr int kPanelColumns = (kPanelWidth - 24) / 140;
// The room left around the panel, both sides together: 40 pixels on each.
inline constexpr int kPanelMargin = 80;

// One side of the panel in an area of that many pixels: the margin less, at most cap; 0 when
// the margin leaves nothing (each caller says what then).
constexpr int panelSide(int area, int cap) {
    return area > kPanelMargin ? std::min(area, cap + kPanelMargin) - kPanelMargin : 0;
}
