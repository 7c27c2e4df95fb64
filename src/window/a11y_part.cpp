// The accessible object of one painted control. Names, descriptions and the changing states
// are stored by the tree and only read back here, so that what an assistive technology reads
// matches the events it was sent.
#include "window/a11y_part.h"

#include <initializer_list>

#include <gtk/gtk.h>

#include "base/i18n.h"
#include "window/state.h"

namespace {

// G_DEFINE_TYPE_WITH_CODE looks for the class struct under this name. The parent's class comes
// first so that a pointer to one can be read as a pointer to the other.
struct ZvPartClass {
    AtkObjectClass parent_class;
};

void part_component_init(AtkComponentIface *iface);
void part_action_init(AtkActionIface *iface);
void part_selection_init(AtkSelectionIface *iface);

} // namespace

// The interfaces belong to the type, not to a kind, so a label or a container carries the action
// and selection interfaces too. Their methods therefore test the kind and flags themselves before
// they answer.
G_DEFINE_TYPE_WITH_CODE(ZvPart, zv_part, ATK_TYPE_OBJECT,
                        G_IMPLEMENT_INTERFACE(ATK_TYPE_COMPONENT, part_component_init)
                            G_IMPLEMENT_INTERFACE(ATK_TYPE_ACTION, part_action_init)
                                G_IMPLEMENT_INTERFACE(ATK_TYPE_SELECTION, part_selection_init))

namespace {

// An unchecked cast. It holds because ZvPart begins with its AtkObject, and because GObject passes
// an interface method the instance itself, so an AtkAction or AtkSelection pointer is the same
// address.
ZvPart *as_part(gpointer p) {
    return reinterpret_cast<ZvPart *>(p);
}

// Decides both the FOCUSABLE state and whether part_grab_focus accepts a request, so the two
// cannot disagree.
bool focusable(PartKind k) {
    return k == PartKind::chip || k == PartKind::cell || k == PartKind::swatch || k == PartKind::toggle ||
           k == PartKind::button || k == PartKind::offer;
}

// Works on a click, though Tab does not stop there (Ctrl+comma opens the settings instead).
bool clickable(PartKind k) {
    return focusable(k) || k == PartKind::gear;
}

bool checkable(PartKind k) {
    return k == PartKind::chip || k == PartKind::swatch || k == PartKind::toggle;
}

gint part_n_children(AtkObject *obj) {
    return tree_child_count(as_part(obj));
}

AtkObject *part_ref_child(AtkObject *obj, gint i) {
    AtkObject *child = tree_child(as_part(obj), i);
    // tree_child lends its pointer, while ATK's ref_child hands the caller a reference to drop, so
    // one is added here. part_ref_selection gets its reference the same way.
    return child ? ATK_OBJECT(g_object_ref(child)) : nullptr;
}

gint part_index_in_parent(AtkObject *obj) {
    return tree_index_of(as_part(obj));
}

AtkStateSet *part_ref_state_set(AtkObject *obj) {
    ZvPart *p = as_part(obj);
    AtkStateSet *set = atk_state_set_new();
    // A client may still hold a reference after part_retire, so a retired part can be asked for
    // its states. It answers DEFUNCT alone, whatever its other flags say.
    if (p->flags & part_defunct) {
        atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
        return set;
    }
    for (AtkStateType s : {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE})
        atk_state_set_add_state(set, s);
    // A hidden part stays enabled and sensitive but reports nothing further, even if its selected
    // or focused bit is still set.
    if (p->flags & part_hidden) return set;
    for (AtkStateType s : {ATK_STATE_VISIBLE, ATK_STATE_SHOWING})
        atk_state_set_add_state(set, s);
    if (focusable(p->kind)) atk_state_set_add_state(set, ATK_STATE_FOCUSABLE);
    if (checkable(p->kind)) atk_state_set_add_state(set, ATK_STATE_CHECKABLE);
    if (p->kind == PartKind::cell) atk_state_set_add_state(set, ATK_STATE_SELECTABLE);
    if (p->kind == PartKind::grid) atk_state_set_add_state(set, ATK_STATE_MANAGES_DESCENDANTS);
    if (p->kind == PartKind::count || p->kind == PartKind::message || p->kind == PartKind::notice ||
        p->kind == PartKind::empty)
        atk_state_set_add_state(set, ATK_STATE_READ_ONLY);
    // The states derived from flags here must match the ones part_set_flag announces, including
    // PRESSED for chips only. Otherwise a client that reads the set after an event sees something
    // else.
    if (p->flags & part_on) {
        atk_state_set_add_state(set, ATK_STATE_CHECKED);
        if (p->kind == PartKind::chip) atk_state_set_add_state(set, ATK_STATE_PRESSED);
    }
    if (p->flags & part_selected) atk_state_set_add_state(set, ATK_STATE_SELECTED);
    if (p->flags & part_focused) atk_state_set_add_state(set, ATK_STATE_FOCUSED);
    return set;
}

// What the empty grid says is announced when it changes, without taking the focus from the
// search field where the user is typing.
AtkAttributeSet *part_get_attributes(AtkObject *obj) {
    if (as_part(obj)->kind != PartKind::empty) return nullptr;
    // The caller frees the whole list, with name and value, through atk_attribute_set_free, so the
    // strings are heap copies and not literals.
    auto *live = static_cast<AtkAttribute *>(g_malloc(sizeof(AtkAttribute)));
    live->name = g_strdup("live");
    live->value = g_strdup("polite");
    return g_slist_append(nullptr, live);
}

// ---- component: where the control is painted ------------------------------------------------

void part_extents(AtkComponent *component, gint *x, gint *y, gint *w, gint *h, AtkCoordType type) {
    *x = *y = *w = *h = -1;
    double rx, ry, rw, rh;
    ZvPart *p = as_part(component);
    // Returning early leaves the four results at -1, which tells the caller that there is no
    // extent.
    if ((p->flags & part_defunct) || !ws.widgets.canvas || !tree_part_rect(p, &rx, &ry, &rw, &rh)) return;
    int ox = 0, oy = 0;
    GdkWindow *window = gtk_widget_get_window(ws.widgets.canvas);
    if (!window) return;
    // The offset is that of the canvas, and the panel's place in the canvas is added afterwards.
    // With the canvas at (0, 40) in its toplevel, panel_x 12 and rx 8.5, window x is 0 + int(20.5)
    // = 20. The fraction is cut after the sum, not on each term.
    if (type == ATK_XY_SCREEN) {
        gdk_window_get_origin(window, &ox, &oy);
    } else if (type == ATK_XY_WINDOW) {
        GtkWidget *top = gtk_widget_get_toplevel(ws.widgets.canvas);
        gtk_widget_translate_coordinates(ws.widgets.canvas, top, 0, 0, &ox, &oy);
    }
    *x = ox + int(ws.view.panel_x + rx);
    *y = oy + int(ws.view.panel_y + ry);
    *w = int(rw);
    *h = int(rh);
}

gboolean part_grab_focus(AtkComponent *component) {
    ZvPart *p = as_part(component);
    if ((p->flags & (part_defunct | part_hidden)) || !focusable(p->kind)) return FALSE;
    // The move happens later from the main loop, so TRUE means that the request was taken, not
    // that the focus has already moved.
    tree_focus(p->kind, p->index);
    return TRUE;
}

void part_component_init(AtkComponentIface *iface) {
    iface->get_extents = part_extents;
    iface->grab_focus = part_grab_focus;
}

// ---- action: what a click on the control does ---------------------------------------------

gint part_n_actions(AtkAction *action) {
    ZvPart *p = as_part(action);
    // The name, the description and do_action all check this count first, so a part that is hidden
    // or retired loses its action in all of them at once. The only valid action index is 0.
    return clickable(p->kind) && !(p->flags & (part_defunct | part_hidden)) ? 1 : 0;
}

const gchar *part_action_name(AtkAction *action, gint i) {
    if (i != 0 || part_n_actions(action) == 0) return nullptr;
    return as_part(action)->kind == PartKind::cell ? "activate" : "click";
}

const gchar *part_action_description(AtkAction *action, gint i) {
    if (i != 0 || part_n_actions(action) == 0) return nullptr;
    switch (as_part(action)->kind) {
    case PartKind::cell:
        return tr("Copy the face and close the picker");
    case PartKind::chip:
        return tr("Show only this category, or all again");
    case PartKind::swatch:
        return tr("Use this accent colour");
    case PartKind::toggle:
        return tr("Turn on or off");
    case PartKind::gear:
        return tr("Open the settings");
    case PartKind::offer:
        return tr("Search for this instead");
    // Only PartKind::button arrives here, since part_n_actions has already turned away the kinds
    // that cannot be clicked.
    default:
        return tr("Press");
    }
}

gboolean part_do_action(AtkAction *action, gint i) {
    if (i != 0 || part_n_actions(action) == 0) return FALSE;
    // Hands over the kind and number rather than the part, so the deferred request does not depend
    // on this object still being alive.
    tree_activate(as_part(action)->kind, as_part(action)->index);
    return TRUE;
}

void part_action_init(AtkActionIface *iface) {
    iface->get_n_actions = part_n_actions;
    iface->get_name = part_action_name;
    iface->get_description = part_action_description;
    iface->do_action = part_do_action;
}

// ---- selection: the grid's selected cell -----------------------------------------------------

bool is_grid(gpointer p) {
    // Each selection method starts from this test, directly or through part_selection_count,
    // because parts of other kinds have the interface as well.
    return as_part(p)->kind == PartKind::grid && !(as_part(p)->flags & part_defunct);
}

gint part_selection_count(AtkSelection *selection) {
    return is_grid(selection) && tree_selected_child() >= 0 ? 1 : 0;
}

AtkObject *part_ref_selection(AtkSelection *selection, gint i) {
    if (i != 0 || part_selection_count(selection) == 0) return nullptr;
    // tree_selected_child gives a position among the grid's children, which is what part_ref_child
    // expects, not a tile number.
    return part_ref_child(ATK_OBJECT(selection), tree_selected_child());
}

gboolean part_is_child_selected(AtkSelection *selection, gint i) {
    // Without i >= 0, an index of -1 would match the -1 that stands for no selection.
    return is_grid(selection) && i >= 0 && i == tree_selected_child();
}

gboolean part_add_selection(AtkSelection *selection, gint i) {
    if (!is_grid(selection)) return FALSE;
    AtkObject *child = tree_child(as_part(selection), i);
    if (!child) return FALSE;
    // Converts a child position into a tile number. The grid lists only the tiles in view, so if
    // its first child is tile 40, child 2 carries index 42, and 42 is what tree_select needs.
    tree_select(as_part(child)->index);
    return TRUE;
}

void part_selection_init(AtkSelectionIface *iface) {
    iface->get_selection_count = part_selection_count;
    iface->ref_selection = part_ref_selection;
    iface->is_child_selected = part_is_child_selected;
    iface->add_selection = part_add_selection;
}

} // namespace

// Name, description, role and parent are not overridden: AtkObject's own storage serves them,
// filled by part_new and the setters below.
static void zv_part_class_init(ZvPartClass *klass) {
    AtkObjectClass *atk = ATK_OBJECT_CLASS(klass);
    atk->get_n_children = part_n_children;
    atk->ref_child = part_ref_child;
    atk->get_index_in_parent = part_index_in_parent;
    atk->ref_state_set = part_ref_state_set;
    atk->get_attributes = part_get_attributes;
}

static void zv_part_init(ZvPart *part) {
    part->kind = PartKind::cell;
    part->index = 0;
    part->flags = 0;
}

// The caller owns the returned reference and gives it up through part_retire. The flags start at
// 0, so a new part counts as shown, unselected and unfocused until part_set_flag says otherwise.
ZvPart *part_new(PartKind kind, int index, AtkObject *parent, AtkRole role) {
    ZvPart *p = as_part(g_object_new(zv_part_get_type(), nullptr));
    p->kind = kind;
    p->index = index;
    atk_object_set_role(ATK_OBJECT(p), role);
    atk_object_set_parent(ATK_OBJECT(p), parent);
    return p;
}

void part_set_flag(ZvPart *part, unsigned flag, bool on) {
    // The masked bit is turned into a bool before the comparison, since part_hidden, for one,
    // yields 16 and not 1. An unchanged flag returns here, so repeating a call emits no event.
    if (bool(part->flags & flag) == on) return;
    // Stored before the notifications, so a listener that reads the state set in answer to the
    // event already finds the new value. Clearing part_focused from flags 5 gives 5 & ~4 = 1,
    // which leaves part_on set.
    part->flags = on ? part->flags | flag : part->flags & ~flag;
    AtkObject *obj = ATK_OBJECT(part);
    // Compares the whole argument, so pass one flag per call. A combination such as 3 would change
    // both bits but reach default and announce nothing.
    switch (flag) {
    case part_on:
        atk_object_notify_state_change(obj, ATK_STATE_CHECKED, on);
        if (part->kind == PartKind::chip) atk_object_notify_state_change(obj, ATK_STATE_PRESSED, on);
        break;
    case part_selected:
        atk_object_notify_state_change(obj, ATK_STATE_SELECTED, on);
        break;
    case part_focused:
        atk_object_notify_state_change(obj, ATK_STATE_FOCUSED, on);
        break;
    case part_defunct:
        atk_object_notify_state_change(obj, ATK_STATE_DEFUNCT, on);
        break;
    case part_hidden:
        // The sense is inverted: setting part_hidden announces that VISIBLE and SHOWING were lost.
        atk_object_notify_state_change(obj, ATK_STATE_VISIBLE, !on);
        atk_object_notify_state_change(obj, ATK_STATE_SHOWING, !on);
        break;
    default:
        break;
    }
}

void part_set_name(ZvPart *part, const char *name) {
    const char *now = ATK_OBJECT(part)->name;
    // A part without a name yet passes this test and gets its first one. After that, only a
    // different text goes on to ATK and its change notification.
    if (now && g_strcmp0(now, name) == 0) return;
    atk_object_set_name(ATK_OBJECT(part), name);
}

void part_set_description(ZvPart *part, const char *description) {
    const char *now = ATK_OBJECT(part)->description;
    if (now && g_strcmp0(now, description) == 0) return;
    atk_object_set_description(ATK_OBJECT(part), description);
}

void part_retire(ZvPart *part) {
    // The event has to go out before the reference is dropped, as the unref may free the part.
    // Call this once per part and do not use the pointer afterwards: a second call would skip the
    // event but still unref.
    part_set_flag(part, part_defunct, true);
    g_object_unref(part);
}
