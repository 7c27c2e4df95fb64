#include "window/placement.h"

#include "base/panel_size.h"

#include <algorithm>

// Without a monitor the window keeps its default size on a nominal 1280 x 800 area.
static constexpr WorkArea fallback_area{0, 0, 1280, 800};

// One side of the window: the margin less than the area, at most the default size. An area the
// margin leaves nothing of is taken whole (at least one pixel), which still fits and stays
// usable as far as the area allows.
static int side(int area, int cap) {
    const int s = panelSide(area, cap);
    return s > 0 ? s : std::max(area, 1);
}

// Centred on the pointer, then pushed inside [lo, lo + len); the far edge wins when the window
// is wider than the area.
static int position(int pointer, int size, int lo, int len) {
    int p = pointer - size / 2;
    int far = lo + len - size;
    if (p > far) return far;
    return std::max(p, lo);
}

Placement place_window(int px, int py, std::optional<WorkArea> work) {
    WorkArea a = work.value_or(fallback_area);
    Placement p;
    p.w = side(a.w, kPanelWidth);
    p.h = side(a.h, kPanelHeight);
    p.x = position(px, p.w, a.x, a.w);
    p.y = position(py, p.h, a.y, a.h);
    return p;
}

bool focus_out_arms_hide(int was_focused, int settings_open, int pointer_inside, bool timer_pending,
                         int64_t now_us, int64_t shown_at_us) {
    if (!was_focused || settings_open || pointer_inside || timer_pending) return false;
    return now_us - shown_at_us >= focus_bounce_guard_us;
}

bool hide_timer_hides(int was_focused, int settings_open, int pointer_inside, bool window_active) {
    return was_focused && !settings_open && !pointer_inside && !window_active;
}
