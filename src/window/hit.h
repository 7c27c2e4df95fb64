// What lies under a point of the picker view, on view_layout(). Both read the current panel
// size, tiles, chips and scroll offsets from ws; x and y are panel coordinates.
#pragma once

// The tile whose whole cell (margin included) contains the point, or -1.
int tile_hit(double x, double y);
// The chip whose extent in the layout contains the point, or -1. A chip is as wide as its
// label measured, so one that was never measured (never painted) cannot be hit.
int chip_hit(double x, double y);
