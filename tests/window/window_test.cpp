// The auto-hide rules as plain arithmetic; the tray's guard.
#include <gtest/gtest.h>

#include "window/bridge.h"
#include "window/placement.h"
#include "window/state.h"
#include "window/window.h"

namespace {

// One call of focus_out_arms_hide: the window's state when focus is lost, and the microseconds
// since it was shown.
struct ArmCase {
    const char *name;
    int was_focused, settings_open, pointer_inside;
    bool pending;
    int64_t since_show_us;
    bool want;
};

// The first row arms the timer, and each later row changes one input of it, so a failure points at
// a single condition. The time limit is inclusive: 400000 us arms, 399999 does not.
TEST(AutoHide, FocusOutArmsTheTimer) {
    const ArmCase cases[] = {
        {"focus lost half a second after the show", 1, 0, 0, false, 500000, true},
        {"focus lost 100 ms after the show", 1, 0, 0, false, 100000, false},
        {"399 999 us is still too early", 1, 0, 0, false, 399999, false},
        {"400 ms is late enough", 1, 0, 0, false, 400000, true},
        {"never had the focus", 0, 0, 0, false, 500000, false},
        {"settings pane open", 1, 1, 0, false, 500000, false},
        {"pointer over the window", 1, 0, 1, false, 500000, false},
        {"timer already pending", 1, 0, 0, true, 500000, false},
    };
    // An arbitrary start; the cases vary just the distance from it.
    const int64_t shown = 1000000000;
    for (const ArmCase &c : cases)
        EXPECT_EQ(focus_out_arms_hide(c.was_focused, c.settings_open, c.pointer_inside, c.pending,
                                      shown + c.since_show_us, shown),
                  c.want)
            << c.name;
}

// The conditions are asked again when the timer runs out, because things may have changed since it
// was armed. A show in between clears was_focused, so a timer left from before does not hide the
// window just shown.
TEST(AutoHide, ExpiryHidesOnlyWhenNobodyCameBack) {
    struct {
        const char *name;
        int was_focused, settings_open, pointer_inside;
        bool active, want;
    } cases[] = {
        {"focus gone for good", 1, 0, 0, false, true},
        {"window active again", 1, 0, 0, true, false},
        {"pointer came back", 1, 0, 1, false, false},
        {"settings opened meanwhile", 1, 1, 0, false, false},
        {"a show reset the focus flag", 0, 0, 0, false, false},
    };
    for (auto &c : cases)
        EXPECT_EQ(hide_timer_hides(c.was_focused, c.settings_open, c.pointer_inside, c.active), c.want)
            << c.name;
}

// An inferior crossing is a move between the window and its own child, so it must leave the flag
// alone in both directions.
TEST(AutoHide, PointerCrossings) {
    struct {
        GdkEventType type;
        GdkNotifyType detail;
        int before, want;
    } cases[] = {
        {GDK_ENTER_NOTIFY, GDK_NOTIFY_NONLINEAR, 0, 1},
        {GDK_ENTER_NOTIFY, GDK_NOTIFY_VIRTUAL, 0, 1},
        {GDK_ENTER_NOTIFY, GDK_NOTIFY_ANCESTOR, 0, 1},
        {GDK_LEAVE_NOTIFY, GDK_NOTIFY_NONLINEAR, 1, 0},
        {GDK_LEAVE_NOTIFY, GDK_NOTIFY_ANCESTOR, 1, 0},
        {GDK_LEAVE_NOTIFY, GDK_NOTIFY_INFERIOR, 1, 1}, // into one of the window's own children
        {GDK_ENTER_NOTIFY, GDK_NOTIFY_INFERIOR, 0, 0}, // back out of a child
    };
    for (auto &c : cases) {
        // Set to the opposite of the expected value where a change is due, so a handler that does
        // nothing fails those rows.
        ws.pointer.inside = c.before;
        GdkEventCrossing e{};
        e.type = c.type;
        e.detail = c.detail;
        // FALSE lets GTK pass the event on to other handlers.
        EXPECT_FALSE(on_crossing(nullptr, &e, nullptr));
        EXPECT_EQ(ws.pointer.inside, c.want) << c.type << " " << c.detail;
    }
    // The flag lives in the shared ws, so it is put back for the tests that follow.
    ws.pointer.inside = 0;
}

// Tried with a file path and with a bare icon name; neither call may create the indicator.
TEST(Tray, SetIconBeforeTheIndicatorExistsIsHarmless) {
    ASSERT_EQ(ws.widgets.indicator, nullptr);
    zv_set_icon("/nonexistent/icon.png");
    zv_set_icon("face-smile");
    EXPECT_EQ(ws.widgets.indicator, nullptr);
}

TEST(Window, NothingBuiltMeansNotVisible) {
    // Stops here if a window exists, since the calls below would then act on it.
    ASSERT_EQ(ws.widgets.picker_window, nullptr);
    EXPECT_EQ(zv_visible(), 0);
    zv_set_keep_above(1); // no window yet: nothing to do, nothing to crash
    zv_hide();
    EXPECT_EQ(zv_visible(), 0);
}

} // namespace
