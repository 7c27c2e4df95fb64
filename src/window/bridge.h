// The one door between the controller and the window layer.
//
// Controller -> window: the zv_ functions. Every string argument is a NUL-terminated UTF-8
// string owned by the caller for the duration of the call; the window copies what it keeps.
// All of them run on the toolkit thread except zv_post, which any thread may call.
//
// Window -> controller: the callbacks of ZvCallbacks, registered at zv_init and run
// synchronously inside the window's handlers on the toolkit thread. They may call zv_
// functions before they return, so the window re-reads whatever it needs afterwards.
//
// What the window holds back, read by the controller's tests only, is window/bridge_test.h.
#pragma once

#include "instance/protocol.h" // ZvCommand: the codes zv_post carries to goCommand

#include <cstdint>

#include "settings/fields.h"

// The codes of the menu callback: the tray menu's rows; the gear and its key open the
// settings too.
enum ZvMenu : int {
    zv_menu_open = 1,
    zv_menu_settings = 2,
    zv_menu_reload = 3,
    zv_menu_exit = 4,
};

// The settings as they cross the seam: the accent as text and the switches of
// settings/fields.h in its order, 1 on and 0 off. The accent is the caller's, valid for the
// duration of the call it is handed to.
struct ZvSettings {
    const char *accent;
    int on[kSwitchCount];
};

// The controller's side of the seam: what the window calls back, handed over whole at zv_init
// (every member set). Each runs synchronously inside a window handler on the toolkit thread.
struct ZvCallbacks {
    void (*command)(int code); // a ZvCommand, posted by zv_post
    void (*search)(const char *text);
    void (*chip)(int index);
    void (*more)();
    void (*fav)(int index);
    void (*pick)(int index);
    void (*menu)(int code); // a ZvMenu
    // nullptr when saved; otherwise a malloc'd message that the window shows and then frees.
    char *(*save_settings)(ZvSettings settings);
};

// Opens the display and keeps a copy of callbacks, which the window calls from then on;
// 0 when there is no display (the callbacks are kept all the same).
int zv_init(const ZvCallbacks *callbacks);
void zv_build();
void zv_main();
void zv_quit();
void zv_post(int code); // a ZvCommand; any thread
// Runs fn once, when the main loop has nothing more urgent to do and a picker being shown
// has painted its first frame (or a second has passed).
void zv_when_settled(void (*fn)());
// The activation token (xdg-activation or startup notification) the next zv_show presents
// with; "" for none. Spent by that show.
void zv_set_activation_token(const char *token);
void zv_show(int keep_above);
void zv_hide();
int zv_visible();
void zv_set_keep_above(int on);
void zv_set_palette(uint32_t accent, uint32_t accent_dim, uint32_t bg, uint32_t text, uint32_t secondary);
void zv_set_css(const char *css);
void zv_tray(const char *icon);
void zv_set_icon(const char *icon);
// Names again, in the language chosen since, what the window named once: the tray menu's
// items and the accessible names of the entries (what it paints follows by itself).
void zv_retranslate();
void zv_reset_tiles();
void zv_add_tile(const char *face, const char *tags, int fav);
void zv_select_first();
void zv_set_count(const char *text);
// What the empty grid says, given after the tiles of a search that found none: the message,
// the offer of a near search and the search text it stands for ("" for none), and a hint.
// Enter on the empty list, or a click on the offer, puts the suggestion into the search field
// and searches for it (the search callback). zv_reset_tiles clears all four.
void zv_set_empty(const char *message, const char *offer, const char *suggestion, const char *hint);
// The footer's notice; "" empties the footer and gives its room back to the grid.
void zv_set_notice(const char *text);
// Tiles in a row of the grid at the panel's present size and text scale.
int zv_grid_cols();
void zv_clear_chips();
void zv_add_chip(const char *label, int index);
void zv_chip_state(int index, const char *label, int on);
double zv_get_scroll();
void zv_set_scroll(double y);
void zv_copy(const char *text);
// The same text as the primary selection, for windows that paste only that (xterm).
void zv_copy_primary(const char *text);
// The WM_CLASS instance and class names, separated by a blank, of the window that had the focus
// when the panel last opened; "" when unknown (not X11, or no window had it).
const char *zv_target_class();
// Opens the settings pane on a working copy of settings.
void zv_settings(ZvSettings settings);
int zv_render(const char *path, const char *query, int settings, int layer, int width, int height);
// What a failed zv_render's status means, in words ("invalid value (typically too large) for
// the size of the input (surface, pattern, etc.)").
const char *zv_render_failure(int status);
const char *zv_diag();
const char *zv_diag_window();
int zv_layer_compiled();
// 1 when the display is Wayland and its compositor offers the global interface (e.g.
// "zwlr_layer_shell_v1"), read once from its registry; 0 otherwise.
int zv_wayland_offers(const char *interface);
// 1 when the panel can be a layer-shell overlay here.
int zv_layer_offered();
