// Window placement as plain arithmetic: where the panel opens against the pointer and the
// work area.
#include <optional>

#include <gtest/gtest.h>

#include "window/placement.h"

namespace {

struct PlaceCase {
    const char *name;
    // Pointer position in the same coordinates as the work area, so on a second monitor it
    // includes that monitor's offset.
    int px, py;
    // With nullopt the expected results are those of a 1280 x 800 area at the origin.
    std::optional<WorkArea> area;
    Placement want;
};

// Each side is the area less 80, capped at 1100 x 700, or the whole side when the area has 80 or
// less. The window is centred on the pointer, then pushed back inside the area: at 1910 on hd,
// 1910 - 550 = 1360 becomes 1920 - 1100 = 820.
TEST(Placement, CentredOnPointerInsideWorkArea) {
    const WorkArea hd{0, 0, 1920, 1080};
    const PlaceCase cases[] = {
        {"top left corner", 10, 10, hd, {0, 0, 1100, 700}},
        {"bottom right corner", 1910, 1070, hd, {820, 380, 1100, 700}},
        {"centre", 960, 540, hd, {410, 190, 1100, 700}},
        {"1024 x 768 area is 80 smaller", 512, 384, WorkArea{0, 0, 1024, 768}, {40, 40, 944, 688}},
        {"exactly the caps", 590, 390, WorkArea{0, 0, 1180, 780}, {40, 40, 1100, 700}},
        {"second monitor below a panel", 1930, 40, WorkArea{1920, 30, 1920, 1050}, {1920, 30, 1100, 700}},
        {"second monitor far corner", 3839, 1079, WorkArea{1920, 30, 1920, 1050}, {2740, 380, 1100, 700}},
        {"odd width: the half truncates", 500, 400, WorkArea{0, 0, 1001, 1000}, {40, 50, 921, 700}},
        {"no monitor: default size on 1280 x 800", 640, 400, std::nullopt, {90, 50, 1100, 700}},
        {"no monitor, pointer far out", 5000, -300, std::nullopt, {180, 0, 1100, 700}},
        {"81 wide leaves one pixel", 40, 40, WorkArea{0, 0, 81, 600}, {40, 0, 1, 520}},
        {"80 wide takes the whole width", 40, 40, WorkArea{0, 0, 80, 600}, {0, 0, 80, 520}},
        {"tiny area is used whole", 130, 120, WorkArea{100, 100, 60, 50}, {100, 100, 60, 50}},
    };
    for (const PlaceCase &c : cases) {
        // EXPECT rather than ASSERT, so one wrong field still lets the others and the later cases
        // report.
        Placement p = place_window(c.px, c.py, c.area);
        EXPECT_EQ(p.x, c.want.x) << c.name;
        EXPECT_EQ(p.y, c.want.y) << c.name;
        EXPECT_EQ(p.w, c.want.w) << c.name;
        EXPECT_EQ(p.h, c.want.h) << c.name;
    }
}

} // namespace
