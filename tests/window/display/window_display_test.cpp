// The picker window on a real (virtual) X display: widget tree, placement, focus and
// auto-hide, entry placement, clipboard, the search debounce, posted commands and the settings
// pane's widgets. One private Xvfb per process; the controller behind the callbacks is the
// real one with a generated catalogue, and every file it writes goes to a temporary directory.
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include <glib/gstdio.h>
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <libayatana-appindicator/app-indicator.h>

#include "data/catalogue.h"
#include "support/fixtures.h"
#include "ui/callbacks.h"
#include "ui/results.h"
#include "ui/state.h"
#include "window/bridge.h"
#include "window/input.h"
#include "window/layout.h"
#include "window/settings_pane.h"
#include "window/state.h"
#include "window/view_fixture.h"

namespace {

// Runs the main loop until cond holds or ms milliseconds have passed; returns cond.
bool run_until(const std::function<bool()> &cond, int ms = 3000) {
    // Microseconds on the monotonic clock, so a change of the system time cannot stretch or cut
    // the wait. The cast comes before the multiplication to keep it in 64 bits.
    gint64 end = g_get_monotonic_time() + gint64(ms) * 1000;
    // cond is tested before any event is handled: if it already holds, the main loop does not run
    // at all. Callers that need pending events handled must wait for something that is not yet
    // true.
    while (!cond()) {
        if (g_get_monotonic_time() > end) return false;
        // Drains what is ready without blocking, so control comes back to cond and the deadline
        // even when no event arrives.
        while (gtk_events_pending())
            gtk_main_iteration_do(FALSE);
        // A short sleep between rounds keeps the wait from spinning on a whole core while timers
        // and the X server catch up.
        g_usleep(2000);
    }
    return true;
}

// Runs the main loop for ms milliseconds, for checks that something does NOT happen.
void run_for(int ms) {
    // The condition is never true, so the wait lasts its full time; the false it returns carries
    // no news and is dropped.
    run_until([] { return false; }, ms);
}

// Set up once for the whole process, before the first test. The order in SetUp matters:
// directories and environment first, then the X server, then zv_init, since GTK reads DISPLAY and
// GDK_BACKEND when it connects. The state installed last is shared by all the tests, which is why
// the Display fixture settles it around each one.
class Desktop : public ::testing::Environment {
  public:
    void SetUp() override {
        tmp_.emplace();
        ASSERT_FALSE(tmp_->path().empty());
        const std::string config = tmp_->file("config"), runtime = tmp_->file("run");
        g_mkdir(config.c_str(), 0755);
        // The XDG rules want the runtime directory open to its owner alone, hence 0700 here and
        // not 0755.
        g_mkdir(runtime.c_str(), 0700);
        // For the whole run of this process: nothing to restore.
        g_setenv("XDG_CONFIG_HOME", config.c_str(), TRUE);
        g_setenv("XDG_RUNTIME_DIR", runtime.c_str(), TRUE);
        start_xvfb();
        // A fatal assertion inside start_xvfb returns from that function alone, so the pid is
        // tested again here. It is still -1 if pipe or fork failed.
        ASSERT_GT(xvfb_pid_, 0);
        // With WAYLAND_DISPLAY gone and the backend forced to x11, GTK cannot open the windows on
        // the Wayland session the tests were started from.
        g_unsetenv("WAYLAND_DISPLAY");
        g_setenv("GDK_BACKEND", "x11", TRUE);
        // Keeps GTK from loading the accessibility bridge, which would look for a bus of its own.
        g_setenv("NO_AT_BRIDGE", "1", TRUE);
        // No session bus: the tray indicator must not reach the machine's own desktop.
        g_setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zv-test-bus", TRUE);
        ASSERT_EQ(zv_init(controllerCallbacks()), 1);
        zv_build();

        // The tests look for faces such as "f1", "f7" and "f42" in this catalogue, so its size and
        // naming are part of what they check.
        Result<IndexPtr> r = loadIndex(catalogue_json(100));
        ASSERT_FALSE(r.err) << r.err.text();
        Settings s;
        s.PasteAfterPick = false; // no paste tool runs from a test
        s.AlwaysOnTop = false;
        installState(r.value, s, {});
        rebuildChips();
        goSearch("");
    }

    void TearDown() override {
        // The guard matters: kill with a pid of -1 would signal every process this user may
        // signal.
        if (xvfb_pid_ > 0) {
            // The pid is that of timeout, which passes the signal on to the Xvfb it started.
            // waitpid then reaps it, so no zombie is left.
            kill(xvfb_pid_, SIGTERM);
            waitpid(xvfb_pid_, nullptr, 0);
        }
        tmp_.reset();
    }

  private:
    void start_xvfb() {
        // Xvfb picks a free display number itself and writes it to this pipe, ended by a newline,
        // once it can take connections. Runs side by side thus get different displays, and no
        // fixed sleep is needed.
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Never outlive the test process, and never run unbounded.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            // The child keeps just the writing end. That descriptor has no close-on-exec flag, so
            // it passes through timeout into Xvfb under the same number, which is handed over as
            // text.
            close(fds[0]);
            g_autofree char *fd = g_strdup_printf("%d", fds[1]);
            execlp("timeout", "timeout", "300", "Xvfb", "-displayfd", fd, "-screen", "0", "1920x1080x24",
                   "-nolisten", "tcp", (char *)nullptr);
            // Reached only if execlp failed. _exit skips the exit handlers and the buffered output
            // copied from the parent, which would otherwise run or be printed twice.
            _exit(127);
        }
        // The parent must drop its own writing end: while it is open, a server that dies early
        // would never show up as end of file in the loop below.
        close(fds[1]);
        // Stored before the number is read, so that TearDown can stop the child even if no number
        // ever comes.
        xvfb_pid_ = pid;
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        // Each byte gets up to 10 seconds. The loop stops on a timeout, an error, end of file or
        // the newline: the bytes "9", "9", newline give "99", and DISPLAY becomes ":99".
        while (poll(&p, 1, 10000) > 0) {
            char c;
            if (read(fds[0], &c, 1) != 1 || c == '\n') break;
            number += c;
        }
        close(fds[0]);
        ASSERT_FALSE(number.empty()) << "Xvfb did not report a display";
        g_setenv("DISPLAY", (":" + number).c_str(), TRUE);
    }

    // Optional so that the directory is made in SetUp and removed in TearDown, after the server is
    // gone, and not whenever gtest deletes the environment.
    std::optional<TempDir> tmp_;
    pid_t xvfb_pid_ = -1;
};

GtkWindow *picker() {
    return GTK_WINDOW(ws.widgets.picker_window);
}

GdkDevice *pointer_device() {
    return gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
}

void warp_pointer(int x, int y) {
    GdkDevice *dev = pointer_device();
    // The warp is a request to the X server. Waiting until the server reports the new position
    // keeps a show or a crossing check from working with the old one. A timeout is not reported
    // here.
    gdk_device_warp(dev, gdk_screen_get_default(), x, y);
    run_until([&] {
        int px, py;
        gdk_device_get_position(dev, nullptr, &px, &py);
        return px == x && py == y;
    });
}

// The search field emptied and its search run, the pane closed and the window hidden.
void settle() {
    // ws, ctl and the window outlive each test, so whatever a test left behind is undone here, in
    // an order that lets the pane close while its window is still there.
    if (ws.pane.open) close_settings();
    zv_hide();
    // Changing the text arms the search timer. It is left to run out, or it would fire in the
    // middle of the next test. If the field was already empty, GTK sees no change and there is
    // nothing to wait for.
    gtk_entry_set_text(GTK_ENTRY(ws.widgets.search_entry), "");
    run_until([] { return ws.timers.search == 0; });
    // Needed even when the field was empty: a test may have called goSearch directly, as with
    // "f7", and left a query the field knows nothing about.
    goSearch("");
    run_until([] { return !gtk_widget_get_mapped(ws.widgets.picker_window); });
}

// Shows the picker with the pointer at (x, y) and waits until it is mapped where it belongs.
void show_at(int x, int y) {
    warp_pointer(x, y);
    zv_show(0);
    // Mapped is not enough, as a GTK widget has a size of 1 by 1 until its first allocation. A
    // failure here returns from show_at alone; the calling test is marked failed but goes on.
    ASSERT_TRUE(
        run_until([] { return gtk_widget_get_mapped(ws.widgets.picker_window) && ws.view.panel_w > 1; }));
}

std::string clipboard_text() {
    // Runs the main loop until the clipboard's owner answers. The string belongs to the caller,
    // and null, meaning no text, is turned into an empty string.
    g_autofree char *t = gtk_clipboard_wait_for_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD));
    return t ? t : "";
}

// Settles the shared window before and after each test, so the tests do not depend on their order.
class Display : public ::testing::Test {
  protected:
    void SetUp() override { settle(); }
    void TearDown() override {
        // The rival window goes first, so that it no longer holds the focus when the picker is
        // settled.
        if (other_) {
            gtk_widget_destroy(other_);
            other_ = nullptr;
        }
        settle();
    }
    // Another toplevel that takes the keyboard focus away from the picker.
    void focus_elsewhere() {
        if (!other_) {
            other_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
            gtk_window_set_default_size(GTK_WINDOW(other_), 200, 200);
            // From x 1700 to 1900 the window fits on the 1920 wide screen and stays clear of a
            // picker centred at 960, which ends at 1510.
            gtk_window_move(GTK_WINDOW(other_), 1700, 0);
        }
        gtk_widget_show(other_);
        gtk_window_present(GTK_WINDOW(other_));
    }
    GtkWidget *other_ = nullptr;
};

TEST_F(Display, WidgetTree) {
    EXPECT_STREQ(gtk_widget_get_name(ws.widgets.picker_window), "zv-root");
    EXPECT_STREQ(gtk_window_get_title(picker()), "Zelvorn Picker");
    EXPECT_FALSE(gtk_window_get_decorated(picker()));
    EXPECT_TRUE(gtk_window_get_skip_taskbar_hint(picker()));
    EXPECT_TRUE(gtk_window_get_skip_pager_hint(picker()));
    EXPECT_EQ(gtk_window_get_type_hint(picker()), GDK_WINDOW_TYPE_HINT_UTILITY);
    EXPECT_EQ(ws.presence.layer_mode, 0); // Xvfb has no layer shell
    EXPECT_TRUE(gtk_widget_get_app_paintable(ws.widgets.picker_window));

    GtkWidget *overlay = gtk_bin_get_child(GTK_BIN(ws.widgets.picker_window));
    ASSERT_TRUE(GTK_IS_OVERLAY(overlay));
    // The canvas is the overlay's main child and fills it. The two entries float above it, so
    // their parent is the overlay and not the canvas.
    EXPECT_EQ(gtk_bin_get_child(GTK_BIN(overlay)), ws.widgets.canvas);
    EXPECT_TRUE(GTK_IS_DRAWING_AREA(ws.widgets.canvas));
    EXPECT_EQ(gtk_widget_get_parent(ws.widgets.search_entry), overlay);
    EXPECT_EQ(gtk_widget_get_parent(ws.widgets.hex_entry), overlay);

    EXPECT_STREQ(gtk_widget_get_name(ws.widgets.search_entry), "zv-search");
    EXPECT_FALSE(gtk_entry_get_has_frame(GTK_ENTRY(ws.widgets.search_entry)));
    EXPECT_TRUE(gtk_widget_get_visible(ws.widgets.search_entry));
    EXPECT_STREQ(gtk_widget_get_name(ws.widgets.hex_entry), "zv-hex");
    EXPECT_FALSE(gtk_entry_get_has_frame(GTK_ENTRY(ws.widgets.hex_entry)));
    // Room for "#rrggbb" and some stray spaces: the save test types "  #7BD88F ", ten characters.
    EXPECT_EQ(gtk_entry_get_max_length(GTK_ENTRY(ws.widgets.hex_entry)), 16);
    EXPECT_FALSE(gtk_widget_get_visible(ws.widgets.hex_entry));

    // GDK delivers just the event kinds a widget has asked for. Without these bits, hover, clicks
    // and scrolling on the canvas would go silently missing.
    GdkEventMask canvas_events = GdkEventMask(gtk_widget_get_events(ws.widgets.canvas));
    for (GdkEventMask m : {GDK_POINTER_MOTION_MASK, GDK_BUTTON_PRESS_MASK, GDK_LEAVE_NOTIFY_MASK,
                           GDK_SCROLL_MASK, GDK_SMOOTH_SCROLL_MASK})
        EXPECT_TRUE(canvas_events & m) << m;
    EXPECT_FALSE(zv_visible()); // built hidden
}

TEST_F(Display, ShowCentresOnThePointerInsideTheScreen) {
    struct {
        // The window is 1100 by 700, so its corner is the pointer less (550, 350), held between
        // (0, 0) and (820, 380). Pointer (10, 10) gives (-540, -340), raised to 0, 0; (1910, 1070)
        // gives (1360, 720), lowered to 820, 380; (700, 1000) gives 150 and 650, of which just the
        // second is lowered.
        int px, py, x, y;
    } cases[] = {{10, 10, 0, 0}, {1910, 1070, 820, 380}, {960, 540, 410, 190}, {700, 1000, 150, 380}};
    for (auto &c : cases) {
        zv_hide();
        show_at(c.px, c.py);
        GdkWindow *w = gtk_widget_get_window(ws.widgets.picker_window);
        int x = -1, y = -1;
        // The move reaches the X server later than the call, so the origin is polled. x and y live
        // outside the lambda so that a failure can print the last place seen.
        bool placed = run_until([&] {
            gdk_window_get_origin(w, &x, &y);
            return x == c.x && y == c.y;
        });
        EXPECT_TRUE(placed) << "pointer (" << c.px << ", " << c.py << ") gave (" << x << ", " << y << ")";
        EXPECT_TRUE(run_until([] { return gtk_widget_get_allocated_width(ws.widgets.canvas) == 1100; }));
        EXPECT_EQ(gtk_widget_get_allocated_height(ws.widgets.canvas), 700);
        // Normal mode: the panel is the whole canvas.
        EXPECT_EQ(ws.view.panel_w, 1100);
        EXPECT_EQ(ws.view.panel_h, 700);
        EXPECT_DOUBLE_EQ(ws.view.panel_x, 0);
        EXPECT_DOUBLE_EQ(ws.view.panel_y, 0);
        EXPECT_EQ(zv_visible(), 1);
    }
}

TEST_F(Display, ShowResetsPerShowStateAndOffersTheQueryForReplacing) {
    gtk_entry_set_text(GTK_ENTRY(ws.widgets.search_entry), "f1");
    run_until([] { return ws.timers.search == 0; });
    // Set to the opposite of what a show should leave, so that the check below can tell a reset
    // from a value that was 0 all along.
    ws.view.kbd_active = 1;
    ws.presence.was_focused = 1;
    gint64 before = g_get_monotonic_time();
    warp_pointer(500, 500);
    // Called directly and not through show_at: the main loop does not run before the checks, so
    // what they see was done by zv_show itself.
    zv_show(0);
    EXPECT_EQ(ws.view.kbd_active, 0);
    EXPECT_GE(ws.presence.shown_at, before);
    EXPECT_TRUE(gtk_widget_is_focus(ws.widgets.search_entry));
    // Nothing selected (a selection would become the primary selection); the text is stale,
    // so the first character typed replaces it.
    EXPECT_FALSE(gtk_editable_get_selection_bounds(GTK_EDITABLE(ws.widgets.search_entry), nullptr, nullptr));
    // Position 2 is the end of "f1".
    EXPECT_EQ(gtk_editable_get_position(GTK_EDITABLE(ws.widgets.search_entry)), 2);
    EXPECT_EQ(ws.view.stale_entry, ws.widgets.search_entry);
    EXPECT_LT(gtk_widget_get_opacity(ws.widgets.search_entry), 1.0);
    EXPECT_EQ(gtk_clipboard_get_owner(gtk_clipboard_get(GDK_SELECTION_PRIMARY)), nullptr);
}

// What a key does to a stale query: a character or a deletion starts afresh, a cursor key or
// a shortcut keeps the text, a modifier alone decides nothing yet.
TEST_F(Display, KeysOnAStaleQueryReplaceOrKeepIt) {
    struct Case {
        unsigned keyval, state;
        // The expected return value. BackSpace is used up, since emptying the text was all it had
        // to do. A plain x returns false with the text already emptied, which leaves the key
        // itself still to be typed.
        bool used_up;
        const char *text_after;
        bool still_stale;
    } cases[] = {
        {GDK_KEY_x, 0, false, "", false},
        {GDK_KEY_X, GDK_SHIFT_MASK, false, "", false},
        {GDK_KEY_BackSpace, 0, true, "", false},
        {GDK_KEY_Delete, 0, true, "", false},
        {GDK_KEY_Right, 0, false, "f1", false},
        {GDK_KEY_Return, 0, false, "f1", false},
        {GDK_KEY_a, GDK_CONTROL_MASK, false, "f1", false},
        {GDK_KEY_Shift_L, 0, false, "f1", true},
    };
    show_at(960, 540);
    for (const Case &c : cases) {
        // Both lines are repeated for each case, because the one before may have emptied the text
        // or dropped the mark.
        gtk_entry_set_text(GTK_ENTRY(ws.widgets.search_entry), "f1");
        mark_stale(ws.widgets.search_entry);
        EXPECT_EQ(stale_key(c.keyval, c.state), c.used_up) << c.keyval;
        EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(ws.widgets.search_entry)), c.text_after) << c.keyval;
        EXPECT_EQ(ws.view.stale_entry == ws.widgets.search_entry, c.still_stale) << c.keyval;
        EXPECT_EQ(gtk_widget_get_opacity(ws.widgets.search_entry) == 1.0, !c.still_stale) << c.keyval;
    }
    // The last case, Shift alone, leaves the mark set, and ws lives on after this test.
    ws.view.stale_entry = nullptr;
}

TEST_F(Display, EntriesSitOverTheirBoxes) {
    show_at(960, 540);
    auto expect_over = [](GtkWidget *entry, const Rect &box) {
        // The entry is inset by 8 pixels on each side of its box, hence 16 less in width. The
        // allocation follows the show or the pane's opening with a delay, so it is waited for.
        ASSERT_TRUE(run_until([&] { return gtk_widget_get_allocated_width(entry) == int(box.w - 16); }));
        int natural = 0;
        gtk_widget_get_preferred_height(entry, nullptr, &natural);
        // The overlay gives each entry a surface of its own: ask where it lies on the canvas.
        int x = -1, y = -1;
        ASSERT_TRUE(gtk_widget_translate_coordinates(entry, ws.widgets.canvas, 0, 0, &x, &y));
        EXPECT_EQ(x, int(box.x + 8));
        EXPECT_EQ(gtk_widget_get_allocated_width(entry), int(box.w - 16));
        EXPECT_EQ(gtk_widget_get_allocated_height(entry), natural);
        // Centred at its natural height: in a box 32 high, an entry of 20 would start (32 - 20) *
        // 0.5 = 6 below the top.
        EXPECT_EQ(y, int((box.h - natural) * 0.5 + box.y));
    };
    expect_over(ws.widgets.search_entry, picker_layout(1100, 700).search_box);
    zv_settings({"#3fa9f5", 0, 0, 0, 1});
    expect_over(ws.widgets.hex_entry, settings_layout(1100, 700).hex_box);
}

TEST_F(Display, CopyPutsTheTextOnTheClipboard) {
    // Characters outside ASCII, a backslash and a lone space must all come back byte for byte,
    // with nothing trimmed or escaped.
    for (const char *text : {"plain", "\u00af\\_(\u30c4)_/\u00af",
                             "(\u256f\u00b0\u25a1\u00b0)\u256f\ufe35 \u253b\u2501\u253b", " "}) {
        zv_copy(text);
        EXPECT_EQ(clipboard_text(), text);
    }
}

TEST_F(Display, TypingSearchesOncePerPause) {
    gtk_entry_set_text(GTK_ENTRY(ws.widgets.search_entry), "f");
    guint first = ws.timers.search;
    ASSERT_NE(first, 0u);
    gtk_entry_set_text(GTK_ENTRY(ws.widgets.search_entry), "f7");
    // The second keystroke restarted the debounce: the first timer is gone.
    EXPECT_NE(ws.timers.search, 0u);
    // Looking the old id up in the default main context shows that the source was removed, and not
    // merely that a second one was added beside it.
    EXPECT_EQ(g_main_context_find_source_by_id(nullptr, first), nullptr);
    // No main loop has run since the first keystroke, so a query here could come only from a
    // search made straight from the change handler.
    EXPECT_EQ(ctl.query, "") << "searched before the pause";
    ASSERT_TRUE(run_until([] { return ws.timers.search == 0; }));
    EXPECT_EQ(ctl.query, "f7");
    ASSERT_GE(tile_count(), 1);
    EXPECT_STREQ(tile_at(0).face, "f7");
}

// New results change the grid, its scroll bar and the count in the header: those are redrawn,
// and the search box and the chip row keep their pixels.
TEST_F(Display, NewResultsRedrawTheGridAndTheCount) {
    show_at(960, 540);
    GdkWindow *canvas = gtk_widget_get_window(ws.widgets.canvas);
    // Waits until the redraws caused by the show itself are used up. Anything left over would be
    // counted below as the work of goSearch.
    ASSERT_TRUE(run_until([canvas] {
        cairo_region_t *pending = gdk_window_get_update_area(canvas); // takes it: nothing is left
        if (pending) cairo_region_destroy(pending);
        return pending == nullptr;
    }));
    goSearch("f7");
    // Read right after goSearch, with no main loop between, so the region holds what that call
    // marked and has not been painted yet.
    cairo_region_t *pending = gdk_window_get_update_area(canvas);
    ASSERT_NE(pending, nullptr);
    const PickerLayout l = picker_layout(ws.view.panel_w, ws.view.panel_h);
    auto covers = [pending](const Rect &r) {
        const cairo_rectangle_int_t box{int(r.x), int(r.y), int(r.w), int(r.h)};
        // OVERLAP_IN means the whole rectangle is in the region; a partly marked one gives
        // OVERLAP_PART and fails.
        return cairo_region_contains_rectangle(pending, &box) == CAIRO_REGION_OVERLAP_IN;
    };
    EXPECT_TRUE(covers(l.grid));
    EXPECT_TRUE(covers({l.grid.x + l.grid.w + 4, l.grid.y, 3, l.grid.h})) << "the scroll bar";
    EXPECT_TRUE(covers(l.header));
    // One point inside each area is enough here: if the whole canvas had been marked, both points
    // would be in the region.
    EXPECT_FALSE(cairo_region_contains_point(pending, int(l.chip_row.x + 20), int(l.chip_row.y + 5)));
    EXPECT_FALSE(cairo_region_contains_point(pending, int(l.search_box.x + 4), int(l.search_box.y + 4)));
    cairo_region_destroy(pending);
    gtk_widget_queue_draw(ws.widgets.canvas); // what was taken is drawn all the same
}

TEST_F(Display, EnterRightAfterTypingSearchesThenPicks) {
    show_at(960, 540);
    zv_copy("before");
    gtk_entry_set_text(GTK_ENTRY(ws.widgets.search_entry), "f42");
    // Shows that the search is still waiting for its pause, so the pick below has to come from
    // Enter running it early.
    ASSERT_NE(ws.timers.search, 0u);
    gtk_widget_activate(ws.widgets.search_entry); // Enter
    // The pending timer must be gone too, or the same search would run a second time after the
    // pick.
    EXPECT_EQ(ws.timers.search, 0u);
    EXPECT_EQ(ctl.query, "f42");
    EXPECT_EQ(clipboard_text(), "f42");
    EXPECT_EQ(zv_visible(), 0); // picking hides
}

TEST_F(Display, EnterWithNoResultsPicksNothing) {
    show_at(960, 540);
    zv_copy("before");
    gtk_entry_set_text(GTK_ENTRY(ws.widgets.search_entry), "nothing matches this");
    // The grid still holds the results of the empty query at this moment. If Enter picked before
    // searching, it would copy one of those and hide the window.
    gtk_widget_activate(ws.widgets.search_entry);
    EXPECT_EQ(tile_count(), 0);
    EXPECT_EQ(clipboard_text(), "before");
    EXPECT_EQ(zv_visible(), 1);
}

TEST_F(Display, ClicksPickOnThePlainPressOnly) {
    show_at(960, 540);
    zv_copy("before");
    GdkEventButton e{};
    e.button = 1;
    // The grid starts at x 12 and tiles are 153 wide (1076 / 7, cut to whole pixels), so tile 1
    // covers 165 to 318 and x = 170 falls in it. The grid's top is at 112.
    e.x = 12 + 153 + 5; // tile 1: "f1"
    e.y = 112 + 5;
    // For a double click GTK sends this event on top of the two plain presses. Acting on it as
    // well would pick once more for the same click.
    e.type = GDK_2BUTTON_PRESS;
    EXPECT_FALSE(on_button_press(ws.widgets.canvas, &e, nullptr));
    e.type = GDK_3BUTTON_PRESS;
    EXPECT_FALSE(on_button_press(ws.widgets.canvas, &e, nullptr));
    EXPECT_EQ(clipboard_text(), "before");
    EXPECT_EQ(zv_visible(), 1);
    e.type = GDK_BUTTON_PRESS;
    EXPECT_TRUE(on_button_press(ws.widgets.canvas, &e, nullptr));
    EXPECT_EQ(clipboard_text(), "f1");
    EXPECT_EQ(zv_visible(), 0);
}

TEST_F(Display, EscapeAndTheCloseButtonHideWithoutDestroying) {
    show_at(960, 540);
    GdkEventKey k{};
    k.type = GDK_KEY_PRESS;
    k.keyval = GDK_KEY_Escape;
    EXPECT_TRUE(on_key_press(ws.widgets.picker_window, &k, nullptr));
    EXPECT_EQ(zv_visible(), 0);

    show_at(960, 540);
    GtkWidget *before = ws.widgets.picker_window;
    // GTK's own answer to a close request is to destroy the window. The same pointer, still a
    // window and able to show again, proves that the request was turned into a hide.
    gtk_window_close(picker()); // what the window manager's close button asks for
    ASSERT_TRUE(run_until([] { return !zv_visible(); }));
    EXPECT_EQ(ws.widgets.picker_window, before);
    EXPECT_TRUE(GTK_IS_WINDOW(ws.widgets.picker_window));
    show_at(960, 540);
    EXPECT_EQ(zv_visible(), 1);
}

TEST_F(Display, PostedCommandsRunOnTheToolkitThread) {
    // Joining first means the command was posted before the wait starts. It takes effect later,
    // when run_until turns the main loop on this thread.
    std::thread([] { zv_post(zv_command_show); }).join();
    ASSERT_TRUE(run_until([] { return zv_visible() == 1; }));
    std::thread([] { zv_post(zv_command_toggle); }).join(); // hides
    ASSERT_TRUE(run_until([] { return zv_visible() == 0; }));
    std::thread([] { zv_post(zv_command_toggle); }).join(); // shows
    EXPECT_TRUE(run_until([] { return zv_visible() == 1; }));
}

// ---- auto-hide with real focus changes ------------------------------------------------------

class AutoHide : public Display {
  protected:
    void SetUp() override {
        Display::SetUp();
        show_at(960, 540); // the window covers (410, 190) to (1510, 890)
        // Each test below is about losing the focus, which means nothing unless the picker has had
        // it first.
        ASSERT_TRUE(run_until([] { return ws.presence.was_focused == 1; }))
            << "the picker never got the focus";
        // (5, 5) lies outside the window. A pointer left inside would be a second reason to stay
        // open and would blur what the tests show.
        warp_pointer(5, 5); // and the pointer leaves it
        ASSERT_TRUE(run_until([] { return ws.pointer.inside == 0; }));
    }
    // Moves the time of the show into the past, so that a focus loss counts as late without the
    // test having to sleep.
    static void backdate_show(gint64 us) { ws.presence.shown_at = g_get_monotonic_time() - us; }
};

TEST_F(AutoHide, FocusLostLateHidesAfterTheDelay) {
    backdate_show(1000000);
    focus_elsewhere();
    // The armed timer is checked while the window is still visible: hiding has to go through the
    // delay and not happen at the focus change.
    ASSERT_TRUE(run_until([] { return ws.timers.hide != 0; })) << "no timer armed";
    EXPECT_EQ(zv_visible(), 1); // not at once
    EXPECT_TRUE(run_until([] { return zv_visible() == 0; }));
    EXPECT_EQ(ws.timers.hide, 0u);
}

TEST_F(AutoHide, FocusLostRightAfterTheShowKeepsTheWindow) {
    ws.presence.shown_at = g_get_monotonic_time() + 60 * G_USEC_PER_SEC; // "just shown", however slow the run
    focus_elsewhere();
    // The loss must really have arrived before the quiet time starts, or the window would stay for
    // the wrong reason.
    ASSERT_TRUE(run_until([] { return !gtk_window_is_active(picker()); }));
    run_for(500);
    EXPECT_EQ(ws.timers.hide, 0u);
    EXPECT_EQ(zv_visible(), 1);
}

// Focus goes elsewhere late enough to hide; returns whether the window stayed.
bool stays_after_late_focus_loss(GtkWidget *&other) {
    ws.presence.shown_at = g_get_monotonic_time() - G_USEC_PER_SEC;
    if (!other) {
        other = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_default_size(GTK_WINDOW(other), 200, 200);
        gtk_window_move(GTK_WINDOW(other), 1700, 0);
    }
    gtk_widget_show(other);
    gtk_window_present(GTK_WINDOW(other));
    // Returns false if the focus never left, so a caller cannot pass without the event it is
    // about.
    if (!run_until([] { return !gtk_window_is_active(picker()); })) return false;
    run_for(400);
    // Both are needed: a window that is still visible but has a timer running is merely about to
    // hide.
    return ws.timers.hide == 0 && zv_visible() == 1;
}

TEST_F(AutoHide, NoHideWhileThePaneIsOpen) {
    // The pointer is outside and the show is backdated, so the open pane is the one thing left to
    // keep the window.
    zv_settings({"#3fa9f5", 0, 0, 0, 1});
    EXPECT_TRUE(stays_after_late_focus_loss(other_));
}

TEST_F(AutoHide, NoHideWhileThePointerIsIn) {
    warp_pointer(960, 540);
    ASSERT_TRUE(run_until([] { return ws.pointer.inside == 1; }));
    EXPECT_TRUE(stays_after_late_focus_loss(other_));
}

TEST_F(AutoHide, FocusBackBeforeExpiryCancels) {
    backdate_show(1000000);
    focus_elsewhere();
    ASSERT_TRUE(run_until([] { return ws.timers.hide != 0; }));
    gtk_window_present(picker());
    ASSERT_TRUE(run_until([] { return ws.timers.hide == 0; }));
    // Time for a timer that was forgotten but not removed to fire and be seen as a hide.
    run_for(400);
    EXPECT_EQ(zv_visible(), 1);
}

TEST_F(AutoHide, PointerCrossingsTrackTheWindow) {
    warp_pointer(960, 540); // into the panel
    EXPECT_TRUE(run_until([] { return ws.pointer.inside == 1; }));
    // The window's corner is at (410, 190), so this is (550, 55) on the canvas. Entering a child
    // window makes X report that the pointer left the parent, which must not be taken for leaving
    // the picker.
    warp_pointer(960, 245); // over the search entry: a child surface, still inside
    // A fixed wait, because the value is already 1 and run_until would return before the crossing
    // event came in.
    run_for(100);
    EXPECT_EQ(ws.pointer.inside, 1);
    warp_pointer(5, 5);
    EXPECT_TRUE(run_until([] { return ws.pointer.inside == 0; }));
}

// ---- the settings pane's widgets ------------------------------------------------------------

TEST_F(Display, SettingsPaneSwapsTheEntries) {
    show_at(960, 540);
    zv_settings({"#3fa9f5", 1, 0, 1, 1});
    EXPECT_TRUE(gtk_widget_get_visible(ws.widgets.hex_entry));
    EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(ws.widgets.hex_entry)), "#3fa9f5");
    EXPECT_TRUE(gtk_widget_is_focus(ws.widgets.hex_entry));
    // Hidden and also barred from the focus, so that keys typed in the pane cannot end up in the
    // search.
    EXPECT_FALSE(gtk_widget_get_visible(ws.widgets.search_entry));
    EXPECT_FALSE(gtk_widget_get_can_focus(ws.widgets.search_entry));

    // A show while the pane is open focuses the accent field, its text to be replaced.
    zv_hide(); // closes the pane too
    EXPECT_EQ(ws.pane.open, 0);
    zv_settings({"#3fa9f5", 1, 0, 1, 1});
    zv_show(0);
    EXPECT_TRUE(gtk_widget_is_focus(ws.widgets.hex_entry));
    EXPECT_FALSE(gtk_editable_get_selection_bounds(GTK_EDITABLE(ws.widgets.hex_entry), nullptr, nullptr));
    EXPECT_EQ(ws.view.stale_entry, ws.widgets.hex_entry);

    GdkEventKey k{};
    k.type = GDK_KEY_PRESS;
    k.keyval = GDK_KEY_Escape;
    EXPECT_TRUE(on_key_press(ws.widgets.picker_window, &k, nullptr));
    EXPECT_EQ(ws.pane.open, 0);
    EXPECT_FALSE(gtk_widget_get_visible(ws.widgets.hex_entry));
    EXPECT_TRUE(gtk_widget_get_visible(ws.widgets.search_entry));
    EXPECT_TRUE(gtk_widget_get_can_focus(ws.widgets.search_entry));
    EXPECT_TRUE(gtk_widget_is_focus(ws.widgets.search_entry));
    EXPECT_EQ(zv_visible(), 1); // Escape in the pane closes the pane, not the window
}

TEST_F(Display, SwatchClickFillsTheAccentFieldAndRetiresTheMessage) {
    show_at(960, 540);
    zv_settings({"#3fa9f5", 0, 0, 0, 1});
    ws.pane.error = g_strdup("accent \"x\" is not #rrggbb");
    GdkEventButton e{};
    e.type = GDK_BUTTON_PRESS;
    e.button = 1;
    // Swatches are 52 apart from x 12, so swatch 4 starts at 12 + 208 = 220 and the click is 10
    // pixels into it.
    e.x = 12 + 52 * 4 + 10; // swatch 4
    e.y = 140;
    EXPECT_TRUE(on_button_press(ws.widgets.canvas, &e, nullptr));
    EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(ws.widgets.hex_entry)), "#b48ead");
    EXPECT_EQ(ws.pane.error, nullptr);
    EXPECT_EQ(ws.pane.open, 1);
}

TEST_F(Display, KeysFindTheAccentFieldWhereverTheFocusWent) {
    show_at(960, 540);
    ASSERT_TRUE(run_until([] { return gtk_window_is_active(picker()); }));
    zv_settings({"#3fa9f5", 0, 0, 0, 1});
    gtk_editable_set_position(GTK_EDITABLE(ws.widgets.hex_entry), -1); // cursor at the end, nothing selected
    // Leaves the window active with no widget focused, the state in which a key would otherwise go
    // nowhere.
    gtk_window_set_focus(picker(), nullptr);
    ASSERT_FALSE(gtk_widget_has_focus(ws.widgets.hex_entry));
    GdkEvent *ev = gdk_event_new(GDK_KEY_PRESS);
    // gdk_event_free drops a reference on the event's window, so the event needs one of its own;
    // without it the picker's window would lose a reference it still relies on.
    ev->key.window = GDK_WINDOW(g_object_ref(gtk_widget_get_window(ws.widgets.picker_window)));
    ev->key.keyval = GDK_KEY_0;
    ev->key.send_event = TRUE;
    ev->key.time = GDK_CURRENT_TIME;
    // An event made by hand carries no device, and GTK's key handling asks the event for one.
    gdk_event_set_device(ev, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
    EXPECT_TRUE(on_key_press(ws.widgets.picker_window, &ev->key, nullptr));
    gdk_event_free(ev);
    EXPECT_TRUE(gtk_widget_has_focus(ws.widgets.hex_entry));
    // The key lands at the cursor; taking the focus did not select the text for replacement.
    EXPECT_STREQ(gtk_entry_get_text(GTK_ENTRY(ws.widgets.hex_entry)), "#3fa9f50");
}

TEST_F(Display, AcceptedSaveClosesThePane) {
    show_at(960, 540);
    zv_settings({"#3fa9f5", 0, 1, 1, 1});
    // Spaces around the colour and capital letters are accepted; the saved value below is trimmed
    // and in lower case.
    gtk_entry_set_text(GTK_ENTRY(ws.widgets.hex_entry), "  #7BD88F ");
    GdkEventButton e{};
    e.type = GDK_BUTTON_PRESS;
    e.button = 1;
    e.x = 20; // switch row 0: paste after picking, on
    e.y = 180;
    on_button_press(ws.widgets.canvas, &e, nullptr);
    // The click changes the pane's own switch. The controller's settings are checked after Enter,
    // when the save has gone through.
    EXPECT_EQ(pane_switch(setting_paste_after_pick), 1);
    gtk_widget_activate(ws.widgets.hex_entry); // Enter saves
    EXPECT_EQ(ws.pane.open, 0);
    EXPECT_EQ(ws.pane.error, nullptr);
    EXPECT_EQ(ctl.settings.Accent, "#7bd88f");
    EXPECT_TRUE(ctl.settings.PasteAfterPick);
    ctl.settings.PasteAfterPick = false; // keep later picks from starting a paste tool
}

// ---- the tray indicator -----------------------------------------------------------------------

TEST_F(Display, TrayIndicatorAndMenu) {
    ASSERT_EQ(ws.widgets.indicator, nullptr);
    zv_tray("face-smile");
    ASSERT_NE(ws.widgets.indicator, nullptr);
    AppIndicator *ind = static_cast<AppIndicator *>(ws.widgets.indicator);
    EXPECT_STREQ(app_indicator_get_id(ind), "zelvorn-picker");
    EXPECT_STREQ(app_indicator_get_icon(ind), "face-smile");
    EXPECT_STREQ(app_indicator_get_title(ind), "Zelvorn Picker");
    EXPECT_EQ(app_indicator_get_category(ind), APP_INDICATOR_CATEGORY_APPLICATION_STATUS);
    EXPECT_EQ(app_indicator_get_status(ind), APP_INDICATOR_STATUS_ACTIVE);

    GtkMenu *menu = app_indicator_get_menu(ind);
    ASSERT_NE(menu, nullptr);
    GList *items = gtk_container_get_children(GTK_CONTAINER(menu));
    // The null stands for the separator, which has no label to compare.
    const char *want[] = {"Open picker", "Settings\u2026", "Reload data", nullptr, "Exit"};
    // Fatal, because the loop indexes want by the number of items and a longer menu would read
    // past its end.
    ASSERT_EQ(g_list_length(items), 5u);
    int i = 0;
    for (GList *l = items; l; l = l->next, i++) {
        GtkWidget *item = GTK_WIDGET(l->data);
        EXPECT_TRUE(gtk_widget_get_visible(item)) << i;
        if (!want[i]) {
            EXPECT_TRUE(GTK_IS_SEPARATOR_MENU_ITEM(item)) << i;
            continue;
        }
        EXPECT_STREQ(gtk_menu_item_get_label(GTK_MENU_ITEM(item)), want[i]) << i;
    }
    GtkWidget *open_item = GTK_WIDGET(items->data);
    GtkWidget *settings_item = GTK_WIDGET(items->next->data);
    GtkWidget *separator = GTK_WIDGET(g_list_nth_data(items, 3));
    // Frees the list cells alone. The menu still owns the items, so the three pointers taken above
    // stay valid.
    g_list_free(items);
    EXPECT_EQ(app_indicator_get_secondary_activate_target(ind), open_item); // middle click

    // Each row hands its own code to the controller: Open picker shows, Settings… opens the pane.
    gtk_menu_item_activate(GTK_MENU_ITEM(separator)); // no handler, no code: nothing happens
    EXPECT_EQ(zv_visible(), 0);
    EXPECT_EQ(ws.pane.open, 0);
    // The window starts hidden with the pane closed, and both are checked after each row, so two
    // rows with their codes swapped would show up.
    gtk_menu_item_activate(GTK_MENU_ITEM(open_item));
    EXPECT_EQ(zv_visible(), 1);
    EXPECT_EQ(ws.pane.open, 0);
    gtk_menu_item_activate(GTK_MENU_ITEM(settings_item));
    EXPECT_EQ(ws.pane.open, 1);

    // The icon may be a file path as well as a theme name, and it changes on the indicator that
    // already exists.
    zv_set_icon("/tmp/zv-some-icon.png");
    EXPECT_STREQ(app_indicator_get_icon(ind), "/tmp/zv-some-icon.png");
    EXPECT_STREQ(app_indicator_get_icon_desc(ind), "Zelvorn Picker");
}

} // namespace

// A main of its own, because the environment has to be registered before the tests run. gtest
// takes ownership of it and deletes it.
int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new Desktop);
    return RUN_ALL_TESTS();
}
