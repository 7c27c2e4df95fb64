// The accessible tree of the painted panel: the canvas's accessible holds the parts of the
// view that is showing, and an idle callback after each change brings them in step with the
// window state, emitting the events an assistive technology listens for.
#include "window/a11y.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtk/gtk-a11y.h>

#include "base/i18n.h"
#include "window/a11y_part.h"
#include "window/bridge.h"
#include "window/callbacks.h"
#include "window/focus.h"
#include "window/input.h"
#include "window/layout.h"
#include "window/paint.h"
#include "window/settings_pane.h"
#include "window/state.h"

namespace {

// ---- the canvas and its accessible ------------------------------------------------------------

struct ZvCanvas {
    // GObject needs the parent instance as the first member: casts to the parent type rely on it.
    GtkDrawingArea parent;
};
struct ZvCanvasClass {
    GtkDrawingAreaClass parent_class;
};
struct ZvCanvasAccessible {
    GtkWidgetAccessible parent;
};
struct ZvCanvasAccessibleClass {
    GtkWidgetAccessibleClass parent_class;
};

} // namespace

// Declared static first, so that the function G_DEFINE_TYPE defines below keeps internal linkage.
static GType zv_canvas_accessible_get_type();

// The macros also declare the init and class_init functions defined further down, and the
// parent_class pointers the overrides chain up through.
G_DEFINE_TYPE(ZvCanvas, zv_canvas, GTK_TYPE_DRAWING_AREA)
G_DEFINE_TYPE(ZvCanvasAccessible, zv_canvas_accessible, GTK_TYPE_WIDGET_ACCESSIBLE)

namespace {

// What assistive technology has been told so far. sync compares it with the window state and
// changes only this side. The named parts are also members of top, so they are valid only while
// the picker view is built and are retired with that list.
struct Tree {
    AtkObject *canvas = nullptr; // the canvas's accessible; not owned
    // The pending idle source, 0 when none is queued.
    guint idle = 0;
    int mode = -1;             // -1 nothing built yet, 0 the picker view, 1 the settings pane
    std::vector<ZvPart *> top; // the canvas's children
    // The picker view.
    ZvPart *chip_row = nullptr, *grid = nullptr, *count = nullptr, *notice = nullptr;
    ZvPart *empty = nullptr, *offer = nullptr; // what the empty grid says and offers
    std::vector<ZvPart *> chips;
    std::vector<ZvPart *> cells; // tiles first_cell, first_cell + 1, ... in view
    int first_cell = 0;
    // The tiles_generation the cells were made from; a different value in the window state makes
    // them all stale.
    unsigned generation = 0;
    int active_tile = -1; // the selected tile the last events announced
} tree;

void emit_children_changed(AtkObject *parent, const char *what, int index, ZvPart *child) {
    g_signal_emit_by_name(parent, what, index, child);
}

// Retires parts[from..] of parent, last first, announcing each removal.
void drop_tail(AtkObject *parent, std::vector<ZvPart *> &parts, size_t from, bool announce) {
    // Working from the end keeps each announced index true: going from 5 parts to 3 announces 4,
    // then 3. The part is retired after the signal, which still carries it.
    while (parts.size() > from) {
        ZvPart *p = parts.back();
        parts.pop_back();
        if (announce) emit_children_changed(parent, "children-changed::remove", int(parts.size()), p);
        part_retire(p);
    }
}

// index says what the part stands for, not where it sits: the first toggle has index 0 although
// the swatches precede it in top. The position announced is the end of the list, where the part
// already is when the signal goes out.
ZvPart *add_part(AtkObject *parent, std::vector<ZvPart *> &parts, PartKind kind, int index, AtkRole role,
                 bool announce) {
    ZvPart *p = part_new(kind, index, parent, role);
    parts.push_back(p);
    if (announce) emit_children_changed(parent, "children-changed::add", int(parts.size() - 1), p);
    return p;
}

// Children go before their parents, because the chip row and the grid emit the removals of their
// own children. The mode is left for the caller to set.
void drop_view(bool announce) {
    if (tree.chip_row) drop_tail(ATK_OBJECT(tree.chip_row), tree.chips, 0, announce);
    if (tree.grid) drop_tail(ATK_OBJECT(tree.grid), tree.cells, 0, announce);
    tree.chip_row = tree.grid = tree.count = tree.notice = tree.empty = tree.offer = nullptr;
    tree.active_tile = -1;
    drop_tail(tree.canvas, tree.top, 0, announce);
}

// Makes the fixed parts of one view, in the order they are reported as children, and names those
// whose words stay the same. Chips, cells and changing texts are filled in by the sync functions,
// which sync calls right after.
void build_view(int mode, bool announce) {
    AtkObject *c = tree.canvas;
    atk_object_set_name(c, mode ? tr(pane_title) : tr("Picker"));
    if (mode == 0) {
        tree.chip_row = add_part(c, tree.top, PartKind::chip_row, 0, ATK_ROLE_LIST, announce);
        part_set_name(tree.chip_row, tr("Categories"));
        tree.grid = add_part(c, tree.top, PartKind::grid, 0, ATK_ROLE_LIST, announce);
        part_set_name(tree.grid, tr("Faces"));
        tree.count = add_part(c, tree.top, PartKind::count, 0, ATK_ROLE_LABEL, announce);
        part_set_name(add_part(c, tree.top, PartKind::gear, 0, ATK_ROLE_PUSH_BUTTON, announce),
                      tr(pane_title));
        tree.notice = add_part(c, tree.top, PartKind::notice, 0, ATK_ROLE_LABEL, announce);
        tree.empty = add_part(c, tree.top, PartKind::empty, 0, ATK_ROLE_LABEL, announce);
        tree.offer = add_part(c, tree.top, PartKind::offer, 0, ATK_ROLE_PUSH_BUTTON, announce);
        // The new grid has no cells yet, so it starts at the current generation and sync_cells has
        // nothing stale to drop.
        tree.first_cell = 0;
        tree.generation = ws.content.tiles_generation;
        return;
    }
    for (int i = 0; i < swatch_count; i++) {
        ZvPart *p = add_part(c, tree.top, PartKind::swatch, i, ATK_ROLE_RADIO_BUTTON, announce);
        part_set_name(p, (std::string(tr(swatch_names[i])) + " " + swatch_colors[i]).c_str());
    }
    // A choice is a push button whose value is spoken through its name; the other switches are
    // check boxes that carry an on flag.
    for (int j = 0; j < switch_count; j++)
        part_set_name(
            add_part(c, tree.top, PartKind::toggle, j,
                     switchField(j).kind == SettingKind::choice ? ATK_ROLE_PUSH_BUTTON : ATK_ROLE_CHECK_BOX,
                     announce),
            switch_spoken(j).c_str());
    // For the two buttons the index is the hit code itself, so focus and activation use it without
    // an offset.
    part_set_name(add_part(c, tree.top, PartKind::button, hit_cancel, ATK_ROLE_PUSH_BUTTON, announce),
                  tr(cancel_label));
    part_set_name(add_part(c, tree.top, PartKind::button, hit_save, ATK_ROLE_PUSH_BUTTON, announce),
                  tr(save_label));
    add_part(c, tree.top, PartKind::message, 0, ATK_ROLE_LABEL, announce);
}

// The chip's label as a screen reader should say it: the star of the favourites chip dropped
// and runs of blanks made one.
std::string spoken_label(const char *label) {
    // "★ favorites  12" becomes "favorites 12": the blank after the star is dropped because
    // nothing has been written yet. Going byte by byte is sound in UTF-8, where no multibyte
    // character contains a space byte.
    std::string out;
    const char *p = label;
    if (g_str_has_prefix(p, "\u2605")) p += strlen("\u2605");
    for (; *p; p++) {
        bool blank = *p == ' ';
        if (blank && (out.empty() || out.back() == ' ')) continue;
        out += *p;
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// Part i always stands for chip i, so a changed row only needs parts dropped or added at its end;
// every label and state is then set again.
void sync_chips(bool announce) {
    AtkObject *row = ATK_OBJECT(tree.chip_row);
    int n = chip_count();
    drop_tail(row, tree.chips, size_t(n), announce);
    while (int(tree.chips.size()) < n)
        add_part(row, tree.chips, PartKind::chip, int(tree.chips.size()), ATK_ROLE_TOGGLE_BUTTON, announce);
    bool focused = canvas_focused() && ws.view.focus_chips;
    for (int i = 0; i < n; i++) {
        ZvPart *p = tree.chips[size_t(i)];
        part_set_name(p, spoken_label(chip_at(i).label).c_str());
        part_set_flag(p, part_on, chip_at(i).on != 0);
        part_set_flag(p, part_focused, focused && i == ws.view.chip_focus);
    }
}

// The tiles that reach into the grid now: [first, end).
void tiles_in_view(int *first, int *end) {
    // With 4 columns, tiles 50 high, a scroll of 120 and a grid 200 high, first is 4 * 2 = 8 and
    // end is (6 + 1) * 4 = 28, before both are limited to the tile count. Rows cut by an edge are
    // included, and so is a row that merely touches the bottom edge.
    PickerLayout l = view_layout();
    int n = tile_count();
    *first = std::min(n, std::max(0, l.cols * int(ws.view.scroll_y / l.tile_h)));
    int rows = int((ws.view.scroll_y + l.grid.h) / l.tile_h) + 1;
    *end = std::min(n, rows * l.cols);
    if (*end < *first) *end = *first;
}

// Only tiles in view have cells, so the cost follows the size of the grid and not the number of
// results. Scrolling keeps the parts of tiles that stay, and with them whatever a client holds on
// to.
void sync_cells(bool announce) {
    AtkObject *grid = ATK_OBJECT(tree.grid);
    if (tree.generation != ws.content.tiles_generation) {
        // New results: every cell names another face now.
        drop_tail(grid, tree.cells, 0, announce);
        tree.generation = ws.content.tiles_generation;
        // The same tile number now means another face, so its selection has to be announced again.
        tree.active_tile = -1;
    }
    int first, end;
    tiles_in_view(&first, &end);
    int old_first = tree.first_cell, old_end = tree.first_cell + int(tree.cells.size());
    if (first != old_first || end != old_end) {
        // Keep the cells of tiles that stay in view; retire the rest, then add the new ones.
        std::vector<ZvPart *> kept;
        // Going backwards, an erased cell never shifts those still to be visited. When the view
        // moves from tiles 8..27 to 12..31, tiles 11 to 8 are announced as removed at 3, 2, 1, 0.
        for (int i = old_end - 1; i >= old_first; i--) {
            ZvPart *p = tree.cells[size_t(i - old_first)];
            if (i >= first && i < end) {
                kept.insert(kept.begin(), p);
                continue;
            }
            if (announce) emit_children_changed(grid, "children-changed::remove", i - old_first, p);
            tree.cells.erase(tree.cells.begin() + (i - old_first));
            part_retire(p);
        }
        // The old and new ranges overlap in one unbroken run, so its start and length are enough
        // to find a kept cell. With nothing kept, end matches no tile in the loop below.
        int kept_first = kept.empty() ? end : std::max(first, old_first);
        // This empties only the list: the parts left in it are the kept ones, which are put back
        // below.
        tree.cells.clear();
        tree.first_cell = first;
        std::vector<int> added;
        for (int i = first; i < end; i++) {
            if (i >= kept_first && i < kept_first + int(kept.size())) {
                tree.cells.push_back(kept[size_t(i - kept_first)]);
                continue;
            }
            // A cell gets its words only here. That is enough because a new generation replaces
            // every cell.
            ZvPart *p = part_new(PartKind::cell, i, grid, ATK_ROLE_LIST_ITEM);
            part_set_name(p, tile_at(i).face);
            part_set_description(p, tile_at(i).tags ? tile_at(i).tags : "");
            tree.cells.push_back(p);
            // In the move from 8..27 to 12..31, the new tiles 28 to 31 are recorded as 16 to 19.
            added.push_back(i - first);
        }
        // Announced once the list is whole, in ascending order: each index is the final one.
        if (announce)
            for (int k : added)
                emit_children_changed(grid, "children-changed::add", k, tree.cells[size_t(k)]);
    }
    // The selection is marked even without focus; the focused flag also needs the canvas to have
    // the focus and the keyboard to be active in the grid.
    bool focused = canvas_focused() && ws.view.kbd_active;
    int selected = ws.view.selected_tile;
    ZvPart *active = nullptr;
    for (ZvPart *p : tree.cells) {
        bool is = p->index == selected;
        part_set_flag(p, part_selected, is);
        part_set_flag(p, part_focused, is && focused);
        if (is) active = p;
    }
    // Announced only when the selection differs from the last one announced, so a plain redraw or
    // a small scroll stays quiet.
    if (announce && active && selected != tree.active_tile) {
        g_signal_emit_by_name(grid, "active-descendant-changed", active);
        g_signal_emit_by_name(grid, "selection-changed");
    }
    // A selected tile that has scrolled out of view counts as none, so it is announced again when
    // it comes back.
    tree.active_tile = active ? selected : -1;
}

// The empty grid's words: the message (with the hint when there is nothing to offer) as a
// label, the offer as a button that searches for the suggestion. Both hidden while tiles show.
void sync_empty() {
    const bool empty = tile_count() == 0 && ws.content.empty_message && *ws.content.empty_message;
    // An offer needs the empty message as well: without the message both parts are hidden.
    const bool offer = empty && offer_shown() && ws.content.empty_offer && *ws.content.empty_offer;
    std::string said;
    if (empty) {
        said = ws.content.empty_message;
        // The hint is said in one place only: after the message when nothing is offered, otherwise
        // as the button's description.
        if (!offer && ws.content.empty_hint && *ws.content.empty_hint)
            said += std::string(" ") + ws.content.empty_hint;
    }
    part_set_name(tree.empty, said.c_str());
    part_set_flag(tree.empty, part_hidden, !empty);
    // The name is cleared with the offer, so that an earlier suggestion does not linger on the
    // hidden button.
    part_set_name(tree.offer, offer ? ws.content.empty_offer : "");
    part_set_description(tree.offer, offer && ws.content.empty_hint ? ws.content.empty_hint : "");
    part_set_flag(tree.offer, part_hidden, !offer);
    part_set_flag(tree.offer, part_focused, offer && canvas_focused() && ws.view.kbd_active);
}

// The parts of the pane are fixed while it is open, so this only refreshes their flags and texts.
void sync_settings() {
    int chosen = selected_swatch(settings_accent_text());
    bool focused = canvas_focused();
    for (ZvPart *p : tree.top) {
        // The message keeps this value because it has no hit code; the other kinds get the code
        // that ws.pane.focus is compared with.
        int code = -2;
        switch (p->kind) {
        case PartKind::swatch:
            part_set_flag(p, part_on, p->index == chosen);
            code = hit_swatch0 + p->index;
            break;
        case PartKind::toggle:
            if (switchField(p->index).kind == SettingKind::choice)
                part_set_name(p, switch_spoken(p->index).c_str());
            else
                part_set_flag(p, part_on, *switch_flag(p->index) != 0);
            code = hit_switch0 + p->index;
            break;
        case PartKind::button:
            code = p->index;
            break;
        case PartKind::message: {
            const char *text = settings_message();
            part_set_name(p, text ? text : "");
            break;
        }
        default:
            break;
        }
        part_set_flag(p, part_focused, focused && code == ws.pane.focus);
    }
}

// Brings the whole tree in step with the window state. A change of view replaces every part before
// the new view's contents are filled in. announce is false only for the quiet first build.
void sync(bool announce) {
    if (!tree.canvas) return;
    int mode = ws.pane.open ? 1 : 0;
    if (mode != tree.mode) {
        drop_view(announce);
        build_view(mode, announce);
        tree.mode = mode;
    }
    if (mode == 0) {
        sync_chips(announce);
        sync_cells(announce);
        part_set_name(tree.count, ws.content.count_text ? ws.content.count_text : "");
        part_set_name(tree.notice, ws.content.notice ? ws.content.notice : "");
        sync_empty();
    } else {
        sync_settings();
    }
}

// The id is cleared before the work, so a change reported while sync runs can queue another pass.
gboolean on_sync(gpointer) {
    tree.idle = 0;
    sync(true);
    return G_SOURCE_REMOVE;
}

// The first question about the tree builds it quietly: nobody has seen it yet.
void ensure_built() {
    // Once a view is built, questions are answered from the last sync, not from a fresh one.
    if (tree.canvas && tree.mode < 0) sync(false);
}

// ---- the canvas accessible's vfuncs -----------------------------------------------------------

gint canvas_n_children(AtkObject *obj) {
    // There is one tree for the process, so an accessible that is not the current canvas reports
    // no children.
    if (obj != tree.canvas) return 0;
    ensure_built();
    return int(tree.top.size());
}

AtkObject *canvas_ref_child(AtkObject *obj, gint i) {
    if (obj != tree.canvas) return nullptr;
    ensure_built();
    if (i < 0 || i >= int(tree.top.size())) return nullptr;
    // ATK expects ref_child to return a reference that the caller releases.
    return ATK_OBJECT(g_object_ref(tree.top[size_t(i)]));
}

// data is the canvas widget. The focused flags depend on its keyboard focus, so a focus change
// must queue a sync even when nothing else has changed.
void canvas_initialize(AtkObject *obj, gpointer data) {
    ATK_OBJECT_CLASS(zv_canvas_accessible_parent_class)->initialize(obj, data);
    atk_object_set_role(obj, ATK_ROLE_PANEL);
    tree.canvas = obj;
    g_signal_connect_swapped(data, "notify::has-focus", G_CALLBACK(a11y_changed), nullptr);
}

void canvas_finalize(GObject *obj) {
    if (ATK_OBJECT(obj) == tree.canvas) {
        // The pending idle goes with the canvas it was meant for.
        if (tree.idle) g_source_remove(tree.idle);
        tree.idle = 0;
        // The parts are dropped while tree.canvas is still set, since it is the parent handed to
        // drop_tail. The mode of -1 then makes the next canvas build its view afresh.
        drop_view(false);
        tree.canvas = nullptr;
        tree.mode = -1;
    }
    G_OBJECT_CLASS(zv_canvas_accessible_parent_class)->finalize(obj);
}

// ---- running what the parts ask for ---------------------------------------------------------

struct Request {
    PartKind kind;
    int index;
    bool focus; // false: activate
};

// Runs later than the request was made, so the view may have changed or the list become shorter;
// the checks below drop a request that no longer fits.
gboolean run_request(gpointer data) {
    // Copied and freed first, so that no return below can leak it.
    Request r = *static_cast<Request *>(data);
    g_free(data);
    if (r.focus) {
        switch (r.kind) {
        case PartKind::chip:
            ws.view.chip_focus = r.index;
            set_zone(Zone::chips);
            break;
        case PartKind::cell:
            // A tile that is gone leaves the selection as it was, but the focus still moves to the
            // grid.
            if (r.index < tile_count()) ws.view.selected_tile = r.index;
            set_zone(Zone::grid);
            break;
        case PartKind::offer: // the keys reach it in the grid's place
            set_zone(Zone::grid);
            break;
        case PartKind::swatch:
        case PartKind::toggle:
        case PartKind::button:
            // The part's index becomes the same hit code that sync_settings compares, which is how
            // the focused flag finds its way back to this part.
            ws.pane.focus = r.kind == PartKind::swatch   ? hit_swatch0 + r.index
                            : r.kind == PartKind::toggle ? hit_switch0 + r.index
                                                         : r.index;
            if (ws.widgets.canvas) gtk_widget_grab_focus(ws.widgets.canvas);
            queue_redraw();
            break;
        default:
            break;
        }
        return G_SOURCE_REMOVE;
    }
    switch (r.kind) {
    // The picker's actions run only while the settings pane is closed, and the pane's actions only
    // while it is open.
    case PartKind::chip:
        if (!ws.pane.open && r.index < chip_count()) controller.chip(r.index);
        break;
    case PartKind::cell:
        if (!ws.pane.open && r.index < tile_count()) controller.pick(r.index);
        break;
    case PartKind::gear:
        if (!ws.pane.open) controller.menu(zv_menu_settings); // the settings, as the gear's click opens them
        break;
    case PartKind::offer:
        if (!ws.pane.open) take_suggestion();
        break;
    case PartKind::swatch:
        if (ws.pane.open) settings_activate(hit_swatch0 + r.index);
        break;
    case PartKind::toggle:
        if (ws.pane.open) settings_activate(hit_switch0 + r.index);
        break;
    case PartKind::button:
        // Already a hit code, cancel or save.
        if (ws.pane.open) settings_activate(r.index);
        break;
    default:
        break;
    }
    return G_SOURCE_REMOVE;
}

void post_request(PartKind kind, int index, bool focus) {
    // Not inside the caller's request: the action may rebuild the very tree it came from.
    Request r{kind, index, focus};
    // The request outlives this call, so the idle gets a heap copy, which run_request frees.
    g_idle_add(run_request, g_memdup2(&r, sizeof r));
}

} // namespace

static void zv_canvas_class_init(ZvCanvasClass *klass) {
    // GTK creates the accessible itself when one is first asked for; this tells it which type to
    // use.
    gtk_widget_class_set_accessible_type(GTK_WIDGET_CLASS(klass), zv_canvas_accessible_get_type());
}

static void zv_canvas_init(ZvCanvas *) {}

// initialize and finalize chain up to the parent class, while the two child functions replace the
// parent's.
static void zv_canvas_accessible_class_init(ZvCanvasAccessibleClass *klass) {
    AtkObjectClass *atk = ATK_OBJECT_CLASS(klass);
    atk->initialize = canvas_initialize;
    atk->get_n_children = canvas_n_children;
    atk->ref_child = canvas_ref_child;
    G_OBJECT_CLASS(klass)->finalize = canvas_finalize;
}

static void zv_canvas_accessible_init(ZvCanvasAccessible *) {}

// ---- what the parts ask of the tree -----------------------------------------------------------

int tree_child_count(const ZvPart *part) {
    // Only the chip row and the grid have children; every other part is a leaf.
    if (part == tree.chip_row) return int(tree.chips.size());
    if (part == tree.grid) return int(tree.cells.size());
    return 0;
}

// Returns a borrowed pointer, unlike canvas_ref_child: a caller that keeps it must take its own
// reference.
AtkObject *tree_child(const ZvPart *part, int i) {
    const std::vector<ZvPart *> *list = part == tree.chip_row ? &tree.chips
                                        : part == tree.grid   ? &tree.cells
                                                              : nullptr;
    if (!list || i < 0 || i >= int(list->size())) return nullptr;
    return ATK_OBJECT((*list)[size_t(i)]);
}

// Looks the part up by position because its own index means something else: the gear has index 0
// but is the fourth child of the canvas. A part no longer in a list gives -1.
int tree_index_of(const ZvPart *part) {
    const std::vector<ZvPart *> *lists[] = {&tree.top, &tree.chips, &tree.cells};
    for (const auto *list : lists) {
        auto it = std::find(list->begin(), list->end(), part);
        if (it != list->end()) return int(it - list->begin());
    }
    return -1;
}

// Finds the part's place from the current layout rather than from the last sync. The outputs are
// written only when the result is true; false means the part has no place now, for example because
// it belongs to the other view.
bool tree_part_rect(const ZvPart *p, double *x, double *y, double *w, double *h) {
    auto out = [&](const Rect &r) {
        *x = r.x;
        *y = r.y;
        *w = r.w;
        *h = r.h;
        // Always true, so that a condition can be put in front of the call with &&.
        return true;
    };
    if (ws.pane.open) {
        SettingsLayout s = settings_layout(ws.view.panel_w, ws.view.panel_h);
        switch (p->kind) {
        case PartKind::swatch:
            return out(s.swatch[p->index]);
        case PartKind::toggle:
            return out(s.switch_row[p->index]);
        case PartKind::button:
            return out(p->index == hit_cancel ? s.cancel : s.save);
        case PartKind::message:
            return out(s.message);
        default:
            return false;
        }
    }
    PickerLayout l = view_layout();
    switch (p->kind) {
    case PartKind::chip_row:
        return out(l.chip_row);
    case PartKind::grid:
        return out(l.grid);
    case PartKind::count:
        return out(l.header);
    case PartKind::gear:
        return out(l.gear);
    case PartKind::notice:
        return ws.content.notice && *ws.content.notice && out(l.footer);
    case PartKind::empty:
        // Hidden is the flag sync_empty set, so this answer is as old as the last sync.
        return !(p->flags & part_hidden) && out(l.grid);
    case PartKind::offer:
        return !(p->flags & part_hidden) && ws.view.offer_rect.w > 0 && out(ws.view.offer_rect);
    case PartKind::chip: {
        // The parts may outnumber the chips until the next sync removes the surplus.
        if (p->index >= int(l.chips.size())) return false;
        const ChipPlace &c = l.chips[size_t(p->index)];
        // Chip places are relative to the row and move with its scroll: a row at 10, a chip at 120
        // and a scroll of 50 give 80. The result is not clipped to the row.
        return out({l.chip_row.x + c.x - ws.view.chip_scroll, l.chip_row.y, c.w, l.chip_row.h});
    }
    case PartKind::cell:
        return p->index < tile_count() && out(tile_cell(l, p->index, ws.view.scroll_y));
    default:
        return false;
    }
}

// Returns before anything has happened: the action runs from the main loop.
void tree_activate(PartKind kind, int index) {
    post_request(kind, index, false);
}

void tree_focus(PartKind kind, int index) {
    post_request(kind, index, true);
}

// Takes effect at once, unlike the posted requests, and does not move the focus. The cell's
// selected flag follows when sync_cells next runs.
void tree_select(int tile) {
    if (tile < 0 || tile >= tile_count()) return;
    ws.view.selected_tile = tile;
    queue_redraw();
}

// The result is a position among the cells in view, not a tile number: tile 12 with first_cell at
// 8 is child 4. A selected tile outside the view gives -1.
int tree_selected_child() {
    for (size_t i = 0; i < tree.cells.size(); i++)
        if (tree.cells[i]->flags & part_selected) return int(i);
    return -1;
}

// ---- the window's side ------------------------------------------------------------------------

GtkWidget *a11y_canvas_new() {
    return GTK_WIDGET(g_object_new(zv_canvas_get_type(), nullptr));
}

// The two entries are real widgets with accessibles of their own, so they need only a name and no
// part in the tree.
void a11y_name_entries(GtkWidget *search_entry, GtkWidget *hex_entry) {
    atk_object_set_name(gtk_widget_get_accessible(search_entry), tr("Search faces"));
    atk_object_set_name(gtk_widget_get_accessible(hex_entry), tr(kSettingFields[setting_accent].label));
}

// Cheap enough to call after every change: without an accessible it does nothing, and calls made
// while an idle is pending share that one pass.
void a11y_changed() {
    if (!tree.canvas || tree.idle) return;
    // Default idle priority runs after the toolkit's redraw, so the paint never waits for it.
    tree.idle = g_idle_add(on_sync, nullptr);
}
