"""A StatusNotifierWatcher for tests: owns org.kde.StatusNotifierWatcher on the session bus
named by DBUS_SESSION_BUS_ADDRESS, records the items that register, and reads and drives an
item (its properties, its com.canonical.dbusmenu menu) from the test thread.

The watcher's own bus connection and main loop run on a thread of their own; the test
thread talks to the items over a second connection with synchronous calls.
"""

import threading
import time

import gi

gi.require_version("Gio", "2.0")
gi.require_version("GLib", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

WATCHER_XML = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>
"""

ITEM_IFACE = "org.kde.StatusNotifierItem"
MENU_IFACE = "com.canonical.dbusmenu"


class Item:
    """One registered item: the bus name of its owner and its object path."""

    def __init__(self, bus_name, path):
        self.bus_name = bus_name
        self.path = path

    def __repr__(self):
        return f"Item({self.bus_name}, {self.path})"


def connect(address):
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None,
        None)


class Client:
    """Reads and drives status notifier items and their menus over a connection of its own."""

    def __init__(self, address):
        self.client = connect(address)

    def close(self):
        self.client.close_sync(None)

    def call(self, bus_name, path, iface, method, args=None, reply="()"):
        result = self.client.call_sync(bus_name, path, iface, method, args, GLib.VariantType.new(reply),
                                       Gio.DBusCallFlags.NONE, 5000, None)
        return result.unpack()

    def properties(self, item):
        return self.call(item.bus_name, item.path, "org.freedesktop.DBus.Properties", "GetAll",
                         GLib.Variant("(s)", (ITEM_IFACE,)), "(a{sv})")[0]

    def secondary_activate(self, item):
        self.call(item.bus_name, item.path, ITEM_IFACE, "SecondaryActivate", GLib.Variant("(ii)", (0, 0)))

    def menu_layout(self, bus_name, menu_path):
        """The menu's top-level rows as a list of (id, properties)."""
        _, layout = self.call(bus_name, menu_path, MENU_IFACE, "GetLayout",
                              GLib.Variant("(iias)", (0, -1, [])), "(u(ia{sv}av))")
        return [(child[0], child[1]) for child in layout[2]]

    def menu_rows(self, bus_name, menu_path):
        """The top-level rows as labels, with "--" for a separator; hidden rows are left out."""
        rows = []
        for row_id, props in self.menu_layout(bus_name, menu_path):
            if props.get("visible", True) is False:
                continue
            rows.append("--" if props.get("type") == "separator" else props.get("label", ""))
        return rows

    def click(self, bus_name, menu_path, label):
        for row_id, props in self.menu_layout(bus_name, menu_path):
            if props.get("label") == label:
                # Sent without waiting for the reply: "Exit" ends the program before it answers.
                self.client.call(bus_name, menu_path, MENU_IFACE, "Event",
                                 GLib.Variant("(isvu)", (row_id, "clicked", GLib.Variant("i", 0), 0)), None,
                                 Gio.DBusCallFlags.NO_AUTO_START, 5000, None, None, None)
                self.client.flush_sync(None)
                return
        raise AssertionError(f"no menu row labelled {label!r}")


class Watcher(Client):
    """Owns org.kde.StatusNotifierWatcher and records the items that register."""

    def __init__(self, address):
        self.address = address
        self.items = []
        self._lock = threading.Lock()
        self._ready = threading.Event()
        self._error = None
        self._thread = threading.Thread(target=self._run, daemon=True)
        self._thread.start()
        if not self._ready.wait(10):
            raise AssertionError("the watcher did not get its bus name")
        if self._error:
            raise AssertionError(f"the watcher failed: {self._error}")
        Client.__init__(self, address)

    # ---- the watcher side (its own thread and main context) -----------------------------

    def _run(self):
        self.context = GLib.MainContext.new()
        self.context.push_thread_default()
        self.loop = GLib.MainLoop.new(self.context, False)
        try:
            self.conn = connect(self.address)
            info = Gio.DBusNodeInfo.new_for_xml(WATCHER_XML).interfaces[0]
            self.conn.register_object("/StatusNotifierWatcher", info, self._on_call, self._on_get, None)
            Gio.bus_own_name_on_connection(self.conn, "org.kde.StatusNotifierWatcher", Gio.BusNameOwnerFlags.NONE,
                                           lambda *a: self._ready.set(), self._lost)
        except Exception as e:  # reported to the constructor
            self._error = e
            self._ready.set()
            return
        self.loop.run()
        self.conn.close_sync(None)

    def _lost(self, *args):
        self._error = "lost the name org.kde.StatusNotifierWatcher"
        self._ready.set()

    def _on_call(self, conn, sender, path, iface, method, params, invocation):
        if method == "RegisterStatusNotifierItem":
            service = params.unpack()[0]
            # Items register either a bus name (the path is the standard one) or an object path.
            item = Item(sender, service) if service.startswith("/") else Item(service, "/StatusNotifierItem")
            with self._lock:
                self.items.append(item)
            conn.emit_signal(None, "/StatusNotifierWatcher", "org.kde.StatusNotifierWatcher",
                             "StatusNotifierItemRegistered", GLib.Variant("(s)", (item.bus_name + item.path,)))
            invocation.return_value(None)
        elif method == "RegisterStatusNotifierHost":
            invocation.return_value(None)
        else:
            invocation.return_dbus_error("org.freedesktop.DBus.Error.UnknownMethod", method)

    def _on_get(self, conn, sender, path, iface, prop):
        if prop == "RegisteredStatusNotifierItems":
            with self._lock:
                return GLib.Variant("as", [i.bus_name + i.path for i in self.items])
        if prop == "IsStatusNotifierHostRegistered":
            return GLib.Variant("b", True)
        if prop == "ProtocolVersion":
            return GLib.Variant("i", 0)
        return None

    def close(self):
        if hasattr(self, "loop"):
            self.context.invoke_full(GLib.PRIORITY_DEFAULT, lambda *a: self.loop.quit())
            self._thread.join(5)
        if hasattr(self, "client"):
            Client.close(self)

    def wait_item(self, timeout=20):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with self._lock:
                if self.items:
                    return self.items[-1]
            time.sleep(0.02)
        raise AssertionError("no status notifier item registered")


def names_of_pid(address, pid):
    """The unique bus names that the process pid holds on the bus at address."""
    conn = connect(address)
    try:
        names = conn.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ListNames",
                               None, GLib.VariantType.new("(as)"), Gio.DBusCallFlags.NONE, 5000, None).unpack()[0]
        found = []
        for name in names:
            if not name.startswith(":"):
                continue
            try:
                owner_pid = conn.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                           "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)),
                                           GLib.VariantType.new("(u)"), Gio.DBusCallFlags.NONE, 5000,
                                           None).unpack()[0]
            except GLib.Error:
                continue
            if owner_pid == pid:
                found.append(name)
        return found
    finally:
        conn.close_sync(None)
