// The one door between the controller and the window layer.
//
// Controller -> window: the zv_ functions. Every string argument is a NUL-terminated UTF-8
// string owned by the caller for the duration of the call; the window copies what it keeps.
// All of them run on the toolkit thread except zv_post, which any thread may call.
//
// Window -> controller: the eight callbacks, run synchronously inside the window's handlers
// on the toolkit thread. They may call zv_ functions before they return, so the window
// re-reads whatever it needs afterwards.
#pragma once

#include "instance/protocol.h" // ZvCommand: the codes zv_post carries to goCommand

#include <cstdint>

// The codes of goMenu: the tray menu's rows; the gear and its key open the settings too.
enum ZvMenu : int {
    zv_menu_open = 1,
    zv_menu_settings = 2,
    zv_menu_reload = 3,
    zv_menu_exit = 4,
};

int zv_init();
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
void zv_reset_tiles();
void zv_add_tile(const char *face, const char *tags, int fav);
void zv_select_first();
void zv_set_count(const char *text);
// What the empty grid says, given after the tiles of a search that found none: the message,
// the offer of a near search and the search text it stands for ("" for none), and a hint.
// Enter on the empty list, or a click on the offer, puts the suggestion into the search field
// and searches for it (goSearch). zv_reset_tiles clears all four.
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
void zv_settings(const char *accent, int paste, int on_top, int show_tags, int remember_recent);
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

// What the window holds of what it was handed, read back in plain values, and two moves that
// set a starting point (zv_select, zv_close_settings): the controller's tests check its
// decisions against the real window through these and reach no further into the window
// layer. Strings are the window's own, valid until the next zv_ call that changes them; an
// index out of range gives an empty tile or chip.
struct ZvTileShown {
    const char *face; // nullptr out of range
    const char *tags;
    int fav;
};
struct ZvChipShown {
    const char *label; // nullptr out of range
    int on;
};
struct ZvEmptyShown {
    const char *message; // nullptr while the window holds no empty state
    const char *offer, *suggestion, *hint;
};
struct ZvSettingsShown {
    int open;
    const char *accent; // as zv_settings handed it over; nullptr before
    int paste, on_top, show_tags, remember_recent;
};
int zv_tile_count();
ZvTileShown zv_tile_shown(int i);
int zv_chip_count();
ZvChipShown zv_chip_shown(int i);
const char *zv_count_shown();  // nullptr before the first zv_set_count
const char *zv_notice_shown(); // nullptr when the footer has no notice
uint32_t zv_accent_shown();    // the accent the window paints with, as 0xRRGGBB
ZvEmptyShown zv_empty_shown();
ZvSettingsShown zv_settings_shown();
int zv_selected();
void zv_select(int i);
void zv_close_settings();

void goCommand(int code); // a ZvCommand
void goSearch(const char *text);
void goChip(int index);
void goMore();
void goFav(int index);
void goPick(int index);
void goMenu(int code); // a ZvMenu
// nullptr when saved; otherwise a malloc'd message that the window shows and then frees.
char *goSaveSettings(const char *accent, int paste, int on_top, int show_tags, int remember_recent);
