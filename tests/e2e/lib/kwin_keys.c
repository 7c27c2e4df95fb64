/* Keys and clicks for a headless KWin through its fake-input protocol, driven line by line.
 *
 * KWin's virtual backend has no input devices and offers no wlr virtual keyboard (wtype finds
 * none); with KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 it lets any client use
 * org_kde_kwin_fake_input, which takes Linux key codes.
 *
 * Usage: kwin_keys   (WAYLAND_DISPLAY names KWin's socket)
 * Commands, one a line; each answers "ok" after a round trip or "error ..." on standard output:
 *   key CODE       press and release the Linux key code CODE
 *   down CODE      press it
 *   up CODE        release it
 *   move X Y       pointer to the absolute position
 *   click          left button press and release
 *   quit
 */
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <wayland-client.h>

/* The interface as wayland-scanner would write it from plasma-wayland-protocols'
 * fake-input.xml; request order is the protocol's order. */
static const struct wl_interface *fi_types[] = {NULL, NULL, NULL};

static const struct wl_message fi_requests[] = {
    {"authenticate", "ss", fi_types},  {"pointer_motion", "ff", fi_types},
    {"button", "uu", fi_types},        {"axis", "uf", fi_types},
    {"touch_down", "2uff", fi_types},  {"touch_motion", "2uff", fi_types},
    {"touch_up", "2u", fi_types},      {"touch_cancel", "2", fi_types},
    {"touch_frame", "2", fi_types},    {"pointer_motion_absolute", "3ff", fi_types},
    {"keyboard_key", "4uu", fi_types},
};

static const struct wl_interface fake_input_interface = {
    "org_kde_kwin_fake_input", 4, 11, fi_requests, 0, NULL,
};

enum { REQ_AUTHENTICATE = 0, REQ_BUTTON = 2, REQ_MOTION_ABSOLUTE = 9, REQ_KEY = 10 };

static struct wl_proxy *fake_input;

static void on_global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                      uint32_t version) {
    (void)data;
    if (strcmp(interface, fake_input_interface.name) == 0 && version >= 4)
        fake_input = wl_registry_bind(registry, name, &fake_input_interface, 4);
}

static void on_global_remove(void *data, struct wl_registry *registry, uint32_t name) {
    (void)data, (void)registry, (void)name;
}

static const struct wl_registry_listener registry_listener = {on_global, on_global_remove};

static void key(unsigned code, unsigned pressed) {
    wl_proxy_marshal(fake_input, REQ_KEY, code, pressed);
}

int main(void) {
    struct wl_display *display = wl_display_connect(NULL);
    if (!display) {
        printf("error no display\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (!fake_input) {
        printf("error no fake input\n");
        return 1;
    }
    wl_proxy_marshal(fake_input, REQ_AUTHENTICATE, "zelvorn-tests", "end-to-end tests");
    wl_display_roundtrip(display);
    printf("ready\n");
    fflush(stdout);
    char line[256];
    while (fgets(line, sizeof line, stdin)) {
        unsigned code = 0;
        double x = 0, y = 0;
        if (sscanf(line, "key %u", &code) == 1) {
            key(code, 1);
            key(code, 0);
        } else if (sscanf(line, "down %u", &code) == 1) {
            key(code, 1);
        } else if (sscanf(line, "up %u", &code) == 1) {
            key(code, 0);
        } else if (sscanf(line, "move %lf %lf", &x, &y) == 2) {
            wl_proxy_marshal(fake_input, REQ_MOTION_ABSOLUTE, wl_fixed_from_double(x),
                             wl_fixed_from_double(y));
        } else if (strncmp(line, "click", 5) == 0) {
            wl_proxy_marshal(fake_input, REQ_BUTTON, BTN_LEFT, 1);
            wl_proxy_marshal(fake_input, REQ_BUTTON, BTN_LEFT, 0);
        } else if (strncmp(line, "quit", 4) == 0) {
            break;
        } else {
            printf("error unknown command\n");
            fflush(stdout);
            continue;
        }
        if (wl_display_roundtrip(display) < 0) {
            printf("error connection lost\n");
            return 1;
        }
        printf("ok\n");
        fflush(stdout);
    }
    wl_display_disconnect(display);
    return 0;
}
