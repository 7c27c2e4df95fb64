// Where the normal-mode window goes on a show, and when losing the focus hides it.
// Pure arithmetic over plain numbers, so both are checked without a display.
#pragma once

#include <cstdint>
#include <optional>

struct WorkArea {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Placement {
    int x = 0, y = 0, w = 0, h = 0;
};

// The window for a pointer at (px, py) on a monitor with the given work area (none when no
// monitor is under the pointer): 80 pixels smaller than the work area and at most 1100 x 700,
// centred on the pointer and pushed inside the work area, the right and bottom edges winning.
Placement place_window(int px, int py, std::optional<WorkArea> work);

// How long after losing the focus the window hides, unless the focus comes back first.
inline constexpr unsigned auto_hide_delay_ms = 200;
// Focus often bounces while a freshly shown window is mapped and raised: a focus-out this soon
// after a show never hides it.
inline constexpr int64_t focus_bounce_guard_us = 400000;

// Focus-out: whether to arm the auto-hide timer. Never within the bounce guard of a show, never
// before the window had the focus, never while the user is still in it.
bool focus_out_arms_hide(int was_focused, int settings_open, int pointer_inside, bool timer_pending,
                         int64_t now_us, int64_t shown_at_us);

// Timer expiry: whether the window still has reason to hide.
bool hide_timer_hides(int was_focused, int settings_open, int pointer_inside, bool window_active);
