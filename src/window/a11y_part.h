// One painted control as an accessible object. The tree (a11y.cpp) creates, updates and
// retires the parts; a part only answers from what the tree last stored in it.
#pragma once

#include <atk/atk.h>

// empty and offer: what the empty grid says and the search it offers.
enum class PartKind {
    chip_row,
    chip,
    grid,
    cell,
    count,
    swatch,
    toggle,
    button,
    message,
    gear,
    notice,
    empty,
    offer
};

// Bits of the states that change; the constant ones follow from the kind.
enum PartFlag : unsigned {
    part_on = 1,       // a pressed chip, a ticked switch, the chosen swatch
    part_selected = 2, // the selected cell
    part_focused = 4,  // the control that holds the keyboard
    part_defunct = 8,  // retired: no longer in the tree
    part_hidden = 16,  // not painted now (the empty grid's parts while there are tiles)
};

struct ZvPart {
    AtkObject parent;
    PartKind kind;
    int index; // chip, tile, swatch or switch number; the SettingsHit code of a button
    unsigned flags;
};

ZvPart *part_new(PartKind kind, int index, AtkObject *parent, AtkRole role);
// Sets a flag and emits the state change when it changes.
void part_set_flag(ZvPart *part, unsigned flag, bool on);
// Sets the name or the description and notifies only when the text changes.
void part_set_name(ZvPart *part, const char *name);
void part_set_description(ZvPart *part, const char *description);
// Marks the part defunct and drops the tree's reference.
void part_retire(ZvPart *part);

// Provided by the tree for the parts: the children of a container part, and a part's
// rectangle in panel coordinates (false when it has none now).
int tree_child_count(const ZvPart *part);
AtkObject *tree_child(const ZvPart *part, int i);
int tree_index_of(const ZvPart *part);
bool tree_part_rect(const ZvPart *part, double *x, double *y, double *w, double *h);
// Actions and focus requests, run from the main loop after the call returns.
void tree_activate(PartKind kind, int index);
void tree_focus(PartKind kind, int index);
void tree_select(int tile);
int tree_selected_child(); // index among the grid's children, or -1
