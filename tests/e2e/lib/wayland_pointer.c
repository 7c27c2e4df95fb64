/* A virtual pointer for headless wlroots compositors, driven line by line from standard input.
 *
 * A headless sway has no pointer device, so its seat never offers a pointer and clients never
 * see a click; `swaymsg seat - cursor press` moves nothing a client can feel. This tool adds a
 * pointer device through the wlr virtual-pointer protocol and keeps it for its whole life.
 *
 * Usage: wayland_pointer WIDTH HEIGHT   (the size of the layout the positions refer to)
 * Commands, one a line; each answers "ok" (after a round trip, so the compositor has it) or
 * "error ..." on standard output:
 *   move X Y      absolute position in layout pixels
 *   press         left button down
 *   release       left button up
 *   click         press and release
 *   quit
 */
#include <linux/input-event-codes.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <wayland-client.h>

/* The two interfaces of the protocol, written out the way wayland-scanner would (the
 * protocol's XML is not packaged on Debian 12). Request order is the protocol's order. */
extern const struct wl_interface zwlr_virtual_pointer_v1_interface;

static const struct wl_interface *vp_types[] = {
    NULL, NULL, NULL, NULL, NULL, &wl_seat_interface, &zwlr_virtual_pointer_v1_interface,
};

static const struct wl_message vp_requests[] = {
    {"motion", "uff", vp_types},   {"motion_absolute", "uuuuu", vp_types},
    {"button", "uuu", vp_types},   {"axis", "uuf", vp_types},
    {"frame", "", vp_types},       {"axis_source", "u", vp_types},
    {"axis_stop", "uu", vp_types}, {"axis_discrete", "uufi", vp_types},
    {"destroy", "", vp_types},
};

const struct wl_interface zwlr_virtual_pointer_v1_interface = {
    "zwlr_virtual_pointer_v1", 1, 9, vp_requests, 0, NULL,
};

static const struct wl_message manager_requests[] = {
    {"create_virtual_pointer", "?on", vp_types + 5},
    {"destroy", "", vp_types},
};

static const struct wl_interface zwlr_virtual_pointer_manager_v1_interface = {
    "zwlr_virtual_pointer_manager_v1", 1, 2, manager_requests, 0, NULL,
};

enum { VP_MOTION_ABSOLUTE = 1, VP_BUTTON = 2, VP_FRAME = 4 };

static struct wl_seat *seat;
static struct wl_proxy *manager;

static void global(void *data, struct wl_registry *registry, uint32_t name, const char *interface,
                   uint32_t version) {
    (void)data;
    (void)version;
    if (strcmp(interface, "wl_seat") == 0 && seat == NULL) {
        seat = wl_registry_bind(registry, name, &wl_seat_interface, 1);
    } else if (strcmp(interface, "zwlr_virtual_pointer_manager_v1") == 0) {
        manager = wl_registry_bind(registry, name, &zwlr_virtual_pointer_manager_v1_interface, 1);
    }
}

static void global_remove(void *data, struct wl_registry *registry, uint32_t name) {
    (void)data;
    (void)registry;
    (void)name;
}

static const struct wl_registry_listener registry_listener = {global, global_remove};

static uint32_t now_ms(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (uint32_t)(ts.tv_sec * 1000 + ts.tv_nsec / 1000000);
}

int main(int argc, char **argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    uint32_t width = (uint32_t)strtoul(argv[1], NULL, 10);
    uint32_t height = (uint32_t)strtoul(argv[2], NULL, 10);
    struct wl_display *display = wl_display_connect(NULL);
    if (display == NULL) {
        fprintf(stderr, "cannot connect to the Wayland display\n");
        return 1;
    }
    struct wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registry_listener, NULL);
    wl_display_roundtrip(display);
    if (manager == NULL) {
        fprintf(stderr, "the compositor offers no virtual pointer\n");
        return 1;
    }
    struct wl_proxy *pointer =
        wl_proxy_marshal_constructor(manager, 0, &zwlr_virtual_pointer_v1_interface, seat, NULL);
    wl_display_roundtrip(display);
    setvbuf(stdout, NULL, _IOLBF, 0);
    printf("ready\n");

    char line[128];
    while (fgets(line, sizeof line, stdin) != NULL) {
        unsigned x, y;
        if (sscanf(line, "move %u %u", &x, &y) == 2) {
            wl_proxy_marshal(pointer, VP_MOTION_ABSOLUTE, now_ms(), x, y, width, height);
            wl_proxy_marshal(pointer, VP_FRAME);
        } else if (strncmp(line, "press", 5) == 0 || strncmp(line, "click", 5) == 0) {
            wl_proxy_marshal(pointer, VP_BUTTON, now_ms(), BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
            wl_proxy_marshal(pointer, VP_FRAME);
            if (line[0] == 'c') {
                wl_display_roundtrip(display);
                wl_proxy_marshal(pointer, VP_BUTTON, now_ms(), BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
                wl_proxy_marshal(pointer, VP_FRAME);
            }
        } else if (strncmp(line, "release", 7) == 0) {
            wl_proxy_marshal(pointer, VP_BUTTON, now_ms(), BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
            wl_proxy_marshal(pointer, VP_FRAME);
        } else if (strncmp(line, "quit", 4) == 0) {
            break;
        } else {
            printf("error unknown command\n");
            continue;
        }
        if (wl_display_roundtrip(display) < 0) {
            printf("error connection lost\n");
            return 1;
        }
        printf("ok\n");
    }
    wl_display_disconnect(display);
    return 0;
}
