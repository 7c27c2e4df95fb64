// What lies under a point of the picker view. Both read the current panel size, tiles, chips
// and scroll offsets from ws; x and y are panel coordinates.
#pragma once

// The tile whose whole cell (margin included) contains the point, or -1.
int tile_hit(double x, double y);
// The chip whose painted extent contains the point, or -1. Reads the x and w that the last
// paint stored, so a chip that was never painted cannot be hit.
int chip_hit(double x, double y);
