// The desktop's look preferences as the window layer reads them.
#include <gtest/gtest.h>

#include "window/desktop_prefs.h"
#include "window/layout.h"
#include "window/state.h"

namespace {

// The table asks for a match that ignores case and finds the words anywhere in the name:
// "highcontrast" and "Adwaita-HighContrast" both count. An empty name and a null one both give
// false.
TEST(DesktopPrefs, HighContrastThemeNames) {
    const struct {
        const char *name;
        bool want;
    } cases[] = {{"HighContrast", true},
                 {"HighContrastInverse", true},
                 {"highcontrast", true},
                 {"Adwaita-HighContrast", true},
                 {"Adwaita", false},
                 {"Adwaita-dark", false},
                 {"", false},
                 {nullptr, false}};
    for (const auto &c : cases)
        EXPECT_EQ(is_high_contrast_theme(c.name), c.want) << (c.name ? c.name : "(null)");
}

TEST(DesktopPrefs, TextScaleFromResolutionAndDpiScale) {
    // A resolution of 96 is scale 1, so 144 gives 144 / 96 = 1.5. A resolution of -1 falls back on
    // dpi_scale, where "0" and "junk" give 1.0. The result is held between 0.5 and 3: 960 / 96 =
    // 10 becomes 3.0, and 20 / 96 = 0.21 becomes 0.5.
    const struct {
        double resolution;
        const char *dpi_scale;
        double want;
    } cases[] = {
        {96, nullptr, 1.0}, {144, nullptr, 1.5}, {144, "1.5", 1.5}, // the resolution already holds it
        {-1, nullptr, 1.0}, {-1, "1.5", 1.5},    {-1, "0", 1.0},
        {-1, "junk", 1.0},  {960, nullptr, 3.0}, {20, nullptr, 0.5},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(text_scale_for(c.resolution, c.dpi_scale), c.want)
            << c.resolution << " " << (c.dpi_scale ? c.dpi_scale : "(unset)");
}

TEST(DesktopPrefs, LayoutGrowsWithTheTextAndKeepsItsGaps) {
    // The scale sits in the shared ws, so both layouts are taken at 1.5 and it is put back before
    // the checks.
    ws.look.text_scale = 1.5;
    PickerLayout l = picker_layout(1100, 700);
    SettingsLayout s = settings_layout(1100, 700);
    ws.look.text_scale = 1.0;
    EXPECT_EQ(l.cols, 5); // 1076 / 210
    // 1076 / 5 = 215.2, cut to whole pixels.
    EXPECT_EQ(l.tile_w, 215);
    EXPECT_DOUBLE_EQ(l.search_box.h, 48);
    EXPECT_DOUBLE_EQ(l.search_box.y, l.header.y + l.header.h + 8);
    EXPECT_DOUBLE_EQ(l.chip_row.y, l.search_box.y + l.search_box.h + 8);
    EXPECT_DOUBLE_EQ(l.grid.y, l.chip_row.y + l.chip_row.h + 8);
    EXPECT_DOUBLE_EQ(l.grid.y + l.grid.h, 700 - 12);
    // The pane's controls stay inside the panel and apart.
    EXPECT_LT(s.switch_row[2].y + s.switch_row[2].h, s.cancel.y);
    EXPECT_LT(s.cancel.x + s.cancel.w, s.save.x);
    EXPECT_DOUBLE_EQ(s.save.x + s.save.w, 1100 - 12);
    EXPECT_LT(s.swatch[5].x + s.swatch[5].w, 1100 - 12);
}

} // namespace
