#!/usr/bin/python3
"""Reads the accessibility tree of the running picker through AT-SPI and prints it as JSON.

  atspi_tree.py tree            the application named zelvorn-picker, as nested objects
                                {role, name, description, states, children}
  atspi_tree.py act ROLE NAME   does the first action of the object of that role and name
                                (a screen reader's "click"); prints its name, or fails
  atspi_tree.py extents ROLE NAME
                                prints "X Y WIDTH HEIGHT" of that object on the screen
  atspi_tree.py events SECONDS  prints "ready", then one JSON line per focus, selection,
                                active-descendant and pressed/checked change in the picker
                                for SECONDS seconds

Run one process per look: the library keeps what it read once, and a fresh process sees
the tree as it is now."""

import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

APP = "zelvorn-picker"
STATES = ["focused", "focusable", "selected", "selectable", "pressed", "checked", "showing", "visible",
          "defunct", "manages_descendants"]
MAX_CHILDREN = 200


def states_of(obj):
    s = obj.get_state_set()
    return [n for n in STATES if s.contains(getattr(Atspi.StateType, n.upper()))]


def node(obj, depth=0):
    out = {"role": obj.get_role_name(), "name": obj.get_name() or "", "description": obj.get_description() or "",
           "states": states_of(obj), "children": []}
    if depth < 12:
        for i in range(min(obj.get_child_count(), MAX_CHILDREN)):
            child = obj.get_child_at_index(i)
            if child is not None:
                out["children"].append(node(child, depth + 1))
    return out


def application():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_name() == APP:
            return app
    return None


# The exit status of a read that met an object removed while it walked (the list of faces is
# replaced on every search): the caller reads again.
CHANGED_WHILE_READ = 3


def tree():
    app = application()
    try:
        print(json.dumps(node(app) if app else None))
    except GLib.Error as e:
        print(f"the tree changed while it was read: {e}", file=sys.stderr)
        sys.exit(CHANGED_WHILE_READ)


def named(role, name):
    """The first object of the picker of that role and name, depth first, or None."""
    def search(obj):
        if obj.get_role_name() == role and obj.get_name() == name:
            return obj
        for i in range(min(obj.get_child_count(), MAX_CHILDREN)):
            child = obj.get_child_at_index(i)
            found = search(child) if child is not None else None
            if found is not None:
                return found
        return None

    app = application()
    return search(app) if app else None


def act(role, name):
    target = named(role, name)
    if target is None or not target.get_action_iface() or not target.do_action(0):
        sys.exit(f"no {role} {name!r} to act on")
    print(target.get_action_name(0))


def extents(role, name):
    target = named(role, name)
    if target is None:
        sys.exit(f"no {role} {name!r}")
    r = target.get_extents(Atspi.CoordType.SCREEN)
    print(r.x, r.y, r.width, r.height)


def events(seconds):
    def on_event(event):
        src = event.source
        try:
            if src.get_application().get_name() != APP:
                return
            other = event.any_data if isinstance(event.any_data, Atspi.Accessible) else None
            print(json.dumps({"type": event.type, "detail1": event.detail1, "role": src.get_role_name(),
                              "name": src.get_name() or "",
                              "other": other.get_name() if other is not None else None}), flush=True)
        except GLib.Error:
            pass

    listener = Atspi.EventListener.new(on_event)
    for kind in ("object:state-changed:focused", "object:state-changed:selected", "object:state-changed:pressed",
                 "object:state-changed:checked", "object:active-descendant-changed", "object:selection-changed"):
        listener.register(kind)
    print("ready", flush=True)
    GLib.timeout_add(int(seconds * 1000), lambda: Atspi.event_quit() or False)
    Atspi.event_main()


if __name__ == "__main__":
    if sys.argv[1:2] == ["events"]:
        events(float(sys.argv[2]))
    elif sys.argv[1:2] == ["act"]:
        act(sys.argv[2], sys.argv[3])
    elif sys.argv[1:2] == ["extents"]:
        extents(sys.argv[2], sys.argv[3])
    else:
        tree()
