// Measures, on an X display, how long the picker takes to react:
//
//   x11_probe toggle RUNS PROGRAM [PROGRAM2]
//                                   time from starting "PROGRAM --toggle" to the MapNotify of the
//                                   panel window (an instance must be running, panel hidden); with
//                                   PROGRAM2, the two take turns, so both see the same load
//   x11_probe cold RUNS TITLE ARGV...
//                                   time from starting ARGV to the map of a new window titled TITLE
//                                   of at least 200x200 (no instance running), and to the first
//                                   damage of that window reaching the grid (its first painted
//                                   frame); the process that owns the window (_NET_WM_PID) is then
//                                   ended with SIGTERM
//   x11_probe keys RUNS             time from an XTest key press in the focused panel to the
//                                   window damage that repaints the grid: the first such damage
//                                   (the immediate redraw) and the last one before the window goes
//                                   quiet (the redraw after the search pause)
//   x11_probe move RUNS             same for Right in the grid (no search involved)
//   x11_probe pick RUNS PROGRAM     opens the panel over a window of the probe's own with
//                                   "PROGRAM --toggle", presses Enter (picking the first face)
//                                   and times, from the key press, the panel's UnmapNotify
//                                   and the paste chord (Ctrl+V) arriving at the probe's
//                                   window (paste after pick on; 250 ms of it is the
//                                   program's own wait), then the clipboard's text that the
//                                   window asks for on the chord
//
// Prints one line per run: "<mode> <ms> [<ms>]" ("toggle <n> <ms>" names the program by its turn;
// "cold <map ms> <frame ms>"; "pick <hide ms> <paste ms> <text ms>"). The panel window is the
// largest window with the title "Zelvorn Picker".
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>

extern char **environ;

static double now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// The largest window with the title: the tray's fallback status icon carries it too.
static void find_titled(Display *dpy, Window w, const char *title, Window *best, long *best_area) {
    char *name = NULL;
    if (XFetchName(dpy, w, &name) && name) {
        XWindowAttributes a;
        if (strcmp(name, title) == 0 && XGetWindowAttributes(dpy, w, &a) &&
            (long)a.width * a.height > *best_area) {
            *best = w;
            *best_area = (long)a.width * a.height;
        }
        XFree(name);
    }
    Window root, parent, *kids = NULL;
    unsigned n = 0;
    if (!XQueryTree(dpy, w, &root, &parent, &kids, &n)) return;
    for (unsigned i = 0; i < n; i++)
        find_titled(dpy, kids[i], title, best, best_area);
    if (kids) XFree(kids);
}

// Waits for the next event of the given type on w, up to timeout_ms; returns its arrival time or -1.
static double wait_event(Display *dpy, Window w, int type, double timeout_ms) {
    double deadline = now_ms() + timeout_ms;
    for (;;) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == type && ev.xany.window == w) return now_ms();
        }
        double left = deadline - now_ms();
        if (left <= 0) return -1;
        struct pollfd p = {ConnectionNumber(dpy), POLLIN, 0};
        poll(&p, 1, (int)left + 1);
    }
}

static int run_toggle(Display *dpy, Window panel, char **programs, int nprograms, int runs) {
    XSelectInput(dpy, panel, StructureNotifyMask);
    XSync(dpy, False);
    for (int i = 0; i < runs; i++) {
        for (int which = 0; which < nprograms; which++) {
            char *argv[] = {programs[which], "--toggle", NULL};
            for (int phase = 0; phase < 2; phase++) {
                double t0 = now_ms();
                pid_t pid;
                if (posix_spawn(&pid, programs[which], NULL, NULL, argv, environ) != 0) return 1;
                double t1 = wait_event(dpy, panel, phase == 0 ? MapNotify : UnmapNotify, 5000);
                int status = 0;
                waitpid(pid, &status, 0);
                if (t1 < 0) {
                    fprintf(stderr, "x11_probe: the panel did not %s\n", phase == 0 ? "map" : "unmap");
                    return 1;
                }
                if (phase == 0) printf("toggle %d %.3f\n", which, t1 - t0);
                fflush(stdout);
                // Let the instance settle before the next command.
                wait_event(dpy, panel, -1, 100);
            }
        }
    }
    return 0;
}

static int titled(Display *dpy, Window w, const char *title) {
    char *name = NULL;
    int same = XFetchName(dpy, w, &name) && name && strcmp(name, title) == 0;
    if (name) XFree(name);
    return same;
}

static long window_pid(Display *dpy, Window w) {
    Atom prop = XInternAtom(dpy, "_NET_WM_PID", False), type;
    int format;
    unsigned long n, after;
    unsigned char *data = NULL;
    long pid = -1;
    if (XGetWindowProperty(dpy, w, prop, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &data) ==
            Success &&
        data && n == 1)
        pid = (long)*(unsigned long *)data;
    if (data) XFree(data);
    return pid;
}

// A window can be gone by the time the probe asks about it (a client's short-lived helper
// windows): such errors are expected and ignored.
static int ignore_x_error(Display *dpy, XErrorEvent *e) {
    (void)dpy;
    (void)e;
    return 0;
}

// Damage that reaches the grid, the area below the chip row: a frame, not a cursor or a chip.
static int grid_damage(const XDamageNotifyEvent *d) {
    return d->area.y + d->area.height > 112 && d->area.height > 100;
}

enum { kWatched = 64 };

// A window of the title, at least 200x200, that is on the screen.
static int is_target(Display *dpy, Window w, const char *title, int need_viewable) {
    XWindowAttributes a;
    return titled(dpy, w, title) && XGetWindowAttributes(dpy, w, &a) && a.width >= 200 && a.height >= 200 &&
           (!need_viewable || a.map_state == IsViewable);
}

// Starts argv, waits for a new top-level window of the title to map and for its first frame,
// ends its owner.
static int run_cold(Display *dpy, const char *title, char **argv, int runs) {
    Window root = DefaultRootWindow(dpy);
    int damage_base, damage_error;
    if (!XDamageQueryExtension(dpy, &damage_base, &damage_error)) {
        fprintf(stderr, "x11_probe: no DAMAGE extension\n");
        return 1;
    }
    XSetErrorHandler(ignore_x_error);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);
    for (int i = 0; i < runs; i++) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
        }
        // Every new window's damage is tracked from its creation, before the program can draw
        // into it: the title that tells the panel apart is set later.
        Window wins[kWatched];
        Damage damages[kWatched];
        double first_grid[kWatched];
        int watched = 0;
        double t0 = now_ms(), t1 = -1, t2 = -1;
        pid_t child;
        if (posix_spawn(&child, argv[0], NULL, NULL, argv, environ) != 0) return 1;
        Window found = 0;
        double deadline = t0 + 10000;
        while (t2 < 0 && now_ms() < deadline) {
            while (XPending(dpy)) {
                XEvent ev;
                XNextEvent(dpy, &ev);
                if (ev.type == damage_base + XDamageNotify) {
                    XDamageNotifyEvent *d = (XDamageNotifyEvent *)&ev;
                    if (!grid_damage(d)) continue;
                    for (int k = 0; k < watched; k++)
                        if (wins[k] == d->drawable && first_grid[k] < 0) first_grid[k] = now_ms();
                    if (found && d->drawable == found) {
                        t2 = now_ms();
                        break;
                    }
                    continue;
                }
                // New windows are watched from their creation; the map comes much later.
                if (ev.type == CreateNotify) {
                    XSelectInput(dpy, ev.xcreatewindow.window, StructureNotifyMask);
                    if (watched < kWatched) {
                        wins[watched] = ev.xcreatewindow.window;
                        first_grid[watched] = -1;
                        damages[watched++] =
                            XDamageCreate(dpy, ev.xcreatewindow.window, XDamageReportRawRectangles);
                    }
                }
                if (ev.type != MapNotify || found) continue;
                if (is_target(dpy, ev.xmap.window, title, 0)) {
                    t1 = now_ms();
                    found = ev.xmap.window;
                }
            }
            // A window mapped before the probe came to select its events (a busy machine) is
            // found on the screen instead, a little late; a frame it already showed counts.
            for (int k = 0; k < watched && !found && t2 < 0; k++) {
                if (!is_target(dpy, wins[k], title, 1)) continue;
                t1 = now_ms();
                found = wins[k];
                if (first_grid[k] >= 0) t2 = first_grid[k];
            }
            if (t2 >= 0) break;
            struct pollfd p = {ConnectionNumber(dpy), POLLIN, 0};
            poll(&p, 1, 20);
        }
        for (int k = 0; k < watched; k++)
            XDamageDestroy(dpy, damages[k]);
        XSync(dpy, False);
        if (t2 < 0) {
            const char *what = t1 < 0 ? "no window appeared titled" : "never painted:";
            fprintf(stderr, "x11_probe: %s %s\n", what, title);
            kill(child, SIGTERM);
            waitpid(child, NULL, 0);
            return 1;
        }
        printf("cold %.3f %.3f\n", t1 - t0, t2 - t0);
        fflush(stdout);
        long owner = window_pid(dpy, found);
        if (owner > 0) kill((pid_t)owner, SIGTERM);
        kill(child, SIGTERM); // no-op when the child already exited (a launcher)
        waitpid(child, NULL, 0);
        // Wait for the window to go, so that the next run starts from nothing.
        double gone = now_ms() + 5000;
        int destroyed = 0;
        while (!destroyed && now_ms() < gone) {
            while (XPending(dpy)) {
                XEvent ev;
                XNextEvent(dpy, &ev);
                if (ev.type == DestroyNotify && ev.xdestroywindow.window == found) destroyed = 1;
            }
            struct pollfd p = {ConnectionNumber(dpy), POLLIN, 0};
            if (!destroyed) poll(&p, 1, 20);
        }
        struct timespec pause = {0, 300 * 1000000L};
        nanosleep(&pause, NULL);
    }
    return 0;
}

// Sends one key tap and returns (first, last) times in ms of damage that reaches the grid,
// the area below the chip row; the window must stay quiet for quiet_ms to end the run.
static int key_run(Display *dpy, Window panel, int damage_base, KeySym sym, double quiet_ms, double *first,
                   double *last) {
    KeyCode code = XKeysymToKeycode(dpy, sym);
    *first = *last = -1;
    double t0 = now_ms();
    XTestFakeKeyEvent(dpy, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy, code, False, CurrentTime);
    XFlush(dpy);
    double deadline = t0 + 3000;
    double quiet_until = t0 + 500;
    for (;;) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type != damage_base + XDamageNotify) continue;
            XDamageNotifyEvent *d = (XDamageNotifyEvent *)&ev;
            double t = now_ms();
            if (grid_damage(d)) {
                if (*first < 0) *first = t - t0;
                *last = t - t0;
                quiet_until = t + quiet_ms;
            }
        }
        double stop = quiet_until < deadline ? quiet_until : deadline;
        double left = stop - now_ms();
        if (left <= 0) break;
        struct pollfd p = {ConnectionNumber(dpy), POLLIN, 0};
        poll(&p, 1, (int)left + 1);
    }
    return *first >= 0 ? 0 : 1;
}

static int run_keys(Display *dpy, Window panel, int damage_base, int runs, int move) {
    Damage damage = XDamageCreate(dpy, panel, XDamageReportRawRectangles);
    XSync(dpy, False);
    if (move) {
        double a, b;
        key_run(dpy, panel, damage_base, XK_Down, 150, &a, &b); // hands the arrows to the grid
    }
    for (int i = 0; i < runs; i++) {
        double first, last;
        // Typing alternates a letter and BackSpace so every key changes the query.
        KeySym sym = move ? (i % 2 ? XK_Left : XK_Right) : (i % 2 ? XK_BackSpace : XK_e);
        if (key_run(dpy, panel, damage_base, sym, 250, &first, &last)) {
            fprintf(stderr, "x11_probe: no repaint after a key\n");
            return 1;
        }
        if (move)
            printf("move %.3f\n", first);
        else
            printf("key %.3f %.3f\n", first, last);
        fflush(stdout);
    }
    XDamageDestroy(dpy, damage);
    return 0;
}

// Waits until the window receives a press of keysym with Control held; its time or -1.
static double wait_chord(Display *dpy, Window w, KeySym sym, double timeout_ms) {
    const KeyCode code = XKeysymToKeycode(dpy, sym);
    double deadline = now_ms() + timeout_ms;
    for (;;) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == KeyPress && ev.xkey.window == w && ev.xkey.keycode == code &&
                (ev.xkey.state & ControlMask))
                return now_ms();
        }
        double left = deadline - now_ms();
        if (left <= 0) return -1;
        struct pollfd p = {ConnectionNumber(dpy), POLLIN, 0};
        poll(&p, 1, (int)left + 1);
    }
}

// What a pasting program does on Ctrl+V: it asks the clipboard's owner for the text, which the
// picker's main loop answers. The answer's arrival is the paste as the user sees it; -1 when
// none came or the owner refused.
static double request_text(Display *dpy, Window w) {
    XConvertSelection(dpy, XInternAtom(dpy, "CLIPBOARD", False), XInternAtom(dpy, "UTF8_STRING", False),
                      XInternAtom(dpy, "ZV_PROBE_TEXT", False), w, CurrentTime);
    XFlush(dpy);
    double deadline = now_ms() + 5000;
    for (;;) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == SelectionNotify && ev.xselection.requestor == w)
                return ev.xselection.property == None ? -1 : now_ms();
        }
        double left = deadline - now_ms();
        if (left <= 0) return -1;
        struct pollfd p = {ConnectionNumber(dpy), POLLIN, 0};
        poll(&p, 1, (int)left + 1);
    }
}

static int run_pick(Display *dpy, Window panel, char *program, int runs) {
    Window root = DefaultRootWindow(dpy);
    Window target = XCreateSimpleWindow(dpy, root, 40, 40, 300, 200, 0, 0, 0xffffff);
    XStoreName(dpy, target, "Zelvorn Target");
    XSelectInput(dpy, target, KeyPressMask | StructureNotifyMask);
    XSelectInput(dpy, panel, StructureNotifyMask);
    XMapWindow(dpy, target);
    if (wait_event(dpy, target, MapNotify, 5000) < 0) return 1;
    const KeyCode enter = XKeysymToKeycode(dpy, XK_Return);
    for (int i = 0; i < runs; i++) {
        XSetInputFocus(dpy, target, RevertToParent, CurrentTime);
        XSync(dpy, False);
        char *argv[] = {program, "--toggle", NULL};
        pid_t pid;
        if (posix_spawn(&pid, program, NULL, NULL, argv, environ) != 0) return 1;
        double shown = wait_event(dpy, panel, MapNotify, 5000);
        waitpid(pid, NULL, 0);
        if (shown < 0) {
            fprintf(stderr, "x11_probe: the panel did not map\n");
            return 1;
        }
        wait_event(dpy, panel, -1, 150); // the panel takes the focus and paints
        double t0 = now_ms();
        XTestFakeKeyEvent(dpy, enter, True, CurrentTime);
        XTestFakeKeyEvent(dpy, enter, False, CurrentTime);
        XFlush(dpy);
        double hidden = wait_event(dpy, panel, UnmapNotify, 5000);
        double pasted = wait_chord(dpy, target, XK_v, 5000);
        double text = pasted < 0 ? -1 : request_text(dpy, target);
        if (hidden < 0 || pasted < 0 || text < 0) {
            fprintf(stderr, "x11_probe: %s\n",
                    hidden < 0   ? "the pick did not hide the panel"
                    : pasted < 0 ? "no paste reached the window"
                                 : "the clipboard gave no text");
            return 1;
        }
        printf("pick %.3f %.3f %.3f\n", hidden - t0, pasted - t0, text - t0);
        fflush(stdout);
        wait_event(dpy, panel, -1, 300);
    }
    XDestroyWindow(dpy, target);
    return 0;
}

int main(int argc, char **argv) {
    if (argc < 3) {
        fprintf(stderr,
                "usage: x11_probe toggle RUNS PROGRAM [PROGRAM2] | cold RUNS TITLE ARGV... | keys RUNS | "
                "move RUNS | pick RUNS PROGRAM\n");
        return 2;
    }
    Display *dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "x11_probe: cannot open the display\n");
        return 1;
    }
    int runs = atoi(argv[2]);
    if (strcmp(argv[1], "cold") == 0 && argc > 4) return run_cold(dpy, argv[3], argv + 4, runs);
    Window panel = 0;
    long area = 0;
    find_titled(dpy, DefaultRootWindow(dpy), "Zelvorn Picker", &panel, &area);
    if (!panel) {
        fprintf(stderr, "x11_probe: no window titled Zelvorn Picker\n");
        return 1;
    }
    if (strcmp(argv[1], "toggle") == 0 && argc > 3)
        return run_toggle(dpy, panel, argv + 3, argc > 4 ? 2 : 1, runs);
    if (strcmp(argv[1], "pick") == 0 && argc > 3) return run_pick(dpy, panel, argv[3], runs);
    int damage_base, damage_error;
    if (!XDamageQueryExtension(dpy, &damage_base, &damage_error)) {
        fprintf(stderr, "x11_probe: no DAMAGE extension\n");
        return 1;
    }
    if (strcmp(argv[1], "keys") == 0) return run_keys(dpy, panel, damage_base, runs, 0);
    if (strcmp(argv[1], "move") == 0) return run_keys(dpy, panel, damage_base, runs, 1);
    fprintf(stderr, "x11_probe: unknown mode %s\n", argv[1]);
    return 2;
}
