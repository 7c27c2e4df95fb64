// The picker's key table: what a key does to the grid and the search, as plain values.
#include <gdk/gdk.h>
#include <gtest/gtest.h>

#include "window/keys.h"
#include "window/layout.h"

namespace {

// ---- the key table -----------------------------------------------------------------------

struct KeyCase {
    const char *name;
    unsigned keyval, state;
    // kbd is 1 while the arrow keys drive the grid and 0 while they belong to the search field;
    // selected is the current tile's index, which decides whether Up still has a row to go to.
    int kbd, selected;
    // These three are independent: Down in search is handled yet moves nothing, it only switches
    // kbd on.
    bool handled, hide, moves;
    // step is compared only in rows with moves set, so its 0 elsewhere is a filler; kbd_after is
    // compared in every row.
    int step, kbd_after;
};

TEST(PickerKeys, Table) {
    PickerLayout l = picker_layout(1100, 700); // 7 columns, 5 whole rows: a page is 35 tiles
    // The steps of 7 and 35 in the table hold for this layout only, so a changed geometry stops
    // the test here instead of failing row after row.
    ASSERT_EQ(l.cols, 7);
    ASSERT_EQ(page_tiles(l), 35);
    const unsigned ctrl = GDK_CONTROL_MASK, alt = GDK_MOD1_MASK, shift = GDK_SHIFT_MASK;
    // Up from tile 6 finds no row above (6 is less than 7 columns), so it gives the arrows back to
    // the search without moving; tile 7 steps by -7. Letters and digits also reset kbd, but not
    // with Control or Alt held, and space leaves it alone. The function gets no tile count, so the
    // steps of Down and Page Down are not limited here: move_selection stops them at the last
    // tile.
    const KeyCase cases[] = {
        {"Escape in search", GDK_KEY_Escape, 0, 0, 0, true, true, false, 0, 0},
        {"Escape in grid", GDK_KEY_Escape, 0, 1, 9, true, true, false, 0, 1},
        {"Left in search", GDK_KEY_Left, 0, 0, 9, false, false, false, 0, 0},
        {"Left in grid", GDK_KEY_Left, 0, 1, 9, true, false, true, -1, 1},
        {"Right in search", GDK_KEY_Right, 0, 0, 9, false, false, false, 0, 0},
        {"Right in grid", GDK_KEY_Right, 0, 1, 9, true, false, true, 1, 1},
        {"Up in search", GDK_KEY_Up, 0, 0, 9, false, false, false, 0, 0},
        {"Up on the top row", GDK_KEY_Up, 0, 1, 6, true, false, false, 0, 0},
        {"Up below the top row", GDK_KEY_Up, 0, 1, 7, true, false, true, -7, 1},
        {"Page Up in search", GDK_KEY_Page_Up, 0, 0, 40, false, false, false, 0, 0},
        {"Page Up in grid", GDK_KEY_Page_Up, 0, 1, 40, true, false, true, -35, 1},
        {"Down in search", GDK_KEY_Down, 0, 0, 0, true, false, false, 0, 1},
        {"Down in grid", GDK_KEY_Down, 0, 1, 0, true, false, true, 7, 1},
        {"Page Down in search", GDK_KEY_Page_Down, 0, 0, 0, true, false, false, 0, 1},
        {"Page Down in grid", GDK_KEY_Page_Down, 0, 1, 0, true, false, true, 35, 1},
        {"letter", GDK_KEY_a, 0, 1, 3, false, false, false, 0, 0},
        {"shifted letter", GDK_KEY_A, shift, 1, 3, false, false, false, 0, 0},
        {"accented letter", GDK_KEY_eacute, 0, 1, 3, false, false, false, 0, 0},
        {"digit", GDK_KEY_7, 0, 1, 3, false, false, false, 0, 0},
        {"Control+C", GDK_KEY_c, ctrl, 1, 3, false, false, false, 0, 1},
        {"Alt+x", GDK_KEY_x, alt, 1, 3, false, false, false, 0, 1},
        {"space", GDK_KEY_space, 0, 1, 3, false, false, false, 0, 1},
        {"Return", GDK_KEY_Return, 0, 1, 3, false, false, false, 0, 1},
        {"BackSpace", GDK_KEY_BackSpace, 0, 1, 3, false, false, false, 0, 1},
        {"Tab", GDK_KEY_Tab, 0, 1, 3, false, false, false, 0, 1},
        {"Home", GDK_KEY_Home, 0, 1, 3, false, false, false, 0, 1},
        {"End", GDK_KEY_End, 0, 1, 3, false, false, false, 0, 1},
    };
    for (const KeyCase &c : cases) {
        KeyAction a = picker_key_action(c.keyval, c.state, c.kbd, c.selected, l);
        EXPECT_EQ(a.handled, c.handled) << c.name;
        EXPECT_EQ(a.hide, c.hide) << c.name;
        EXPECT_EQ(a.moves, c.moves) << c.name;
        if (c.moves) {
            EXPECT_EQ(a.step, c.step) << c.name;
        }
        EXPECT_EQ(a.kbd_active, c.kbd_after) << c.name;
    }
}

// Without the floor of one row a low panel would give a page of 0 tiles, and Page Up and Page Down
// would be steps of nothing.
TEST(PickerKeys, PageIsAtLeastOneRow) {
    struct {
        int pw, ph, want;
    } cases[] = {
        {1100, 700, 35}, // 576 / 107 = 5 rows of 7
        {1100, 200, 7},  // grid 76 high: no whole row fits, still one row
        {1100, 124, 7},  // grid of height 1
        {444, 700, 15},  // 3 columns of 140 x 98: 576 / 98 = 5 rows
    };
    for (auto &c : cases)
        EXPECT_EQ(page_tiles(picker_layout(c.pw, c.ph)), c.want) << c.pw << "x" << c.ph;
}

} // namespace
