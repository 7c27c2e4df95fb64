// The tray heart, tinted in the accent and written to the runtime directory.
#pragma once

#include "base/error.h"
#include "base/runtime_dir.h"
#include "theme/palette.h"

#include <cstdint>
#include <string>
#include <vector>

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba; // non-premultiplied, row-major, 4 bytes per pixel
};

Result<Image> tintHeart(Colour accent);
// The written file's path, or the first error met (the path is set with a write error too).
Result<std::string> writeTrayIcon(Colour accent);
