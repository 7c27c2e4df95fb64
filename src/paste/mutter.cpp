// mutter's own remote-desktop interface: a session made and started once, then
// NotifyKeyboardKeysym on it. No dialog; GNOME shows its indicator while the session lives.
#include "paste/remote.h"

#include "paste/route.h"

#include <gio/gio.h>

#include <mutex>
#include <string>

namespace {

constexpr const char *kMutterBus = "org.gnome.Mutter.RemoteDesktop";
constexpr const char *kSessionIface = "org.gnome.Mutter.RemoteDesktop.Session";

// Held by mutterSendChord for a whole chord, so two paste threads can neither start two sessions
// nor mix their key presses. It also guards sessionPath, which is read and written only under it.
std::mutex lock;
std::string sessionPath; // "" until started

// Makes the session and starts it, each call blocking for up to 5 seconds. The path is handed back
// only after Start has succeeded, so a session that was created but not started is reported as an
// error.
Result<std::string> startSession(GDBusConnection *bus) {
    GError *gerr = nullptr;
    GVariant *r = g_dbus_connection_call_sync(bus, kMutterBus, "/org/gnome/Mutter/RemoteDesktop", kMutterBus,
                                              "CreateSession", nullptr, G_VARIANT_TYPE("(o)"),
                                              G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &gerr);
    if (!r) return fail(callError("CreateSession", gerr));
    const gchar *path = nullptr;
    g_variant_get(r, "(&o)", &path);
    // "&o" lends a pointer into r, so the path is copied before r is released.
    std::string made = path;
    g_variant_unref(r);
    r = g_dbus_connection_call_sync(bus, kMutterBus, made.c_str(), kSessionIface, "Start", nullptr, nullptr,
                                    G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &gerr);
    if (!r) return fail(callError("Start", gerr));
    g_variant_unref(r);
    return {made, {}};
}

} // namespace

Error callError(const char *what, GError *e) {
    // The message belongs to e, so the text is built before e is freed. A null e gives "no
    // answer". The caller's pointer dangles afterwards and must not be passed to another call.
    Error err(std::string(what) + ": " + (e ? e->message : "no answer"));
    if (e) g_error_free(e);
    return err;
}

// runs on a paste thread
bool mutterOffered() {
    GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus) return false;
    // Asks the bus daemon who owns the name, not mutter itself. No reply within 2 seconds leaves
    // has at FALSE, the same as an absent mutter.
    GVariant *r =
        g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                    "org.freedesktop.DBus", "NameHasOwner", g_variant_new("(s)", kMutterBus),
                                    G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, 2000, nullptr, nullptr);
    gboolean has = FALSE;
    if (r) {
        g_variant_get(r, "(b)", &has);
        g_variant_unref(r);
    }
    g_object_unref(bus);
    return has;
}

// runs on a paste thread
Error mutterSendChord(PasteKey key) {
    const std::lock_guard<std::mutex> hold(lock);
    GError *gerr = nullptr;
    GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &gerr);
    if (!bus) return callError("session bus", gerr);
    Error err;
    std::vector<std::pair<uint32_t, bool>> keys = chordKeysyms(key);
    if (sessionPath.empty()) {
        Result<std::string> started = startSession(bus);
        if (started.err) err = started.err;
        sessionPath = started.value;
        // The first key after a new virtual keyboard appears is swallowed: a lone Shift first.
        keys.insert(keys.begin(), {{kWakeKey, true}, {kWakeKey, false}});
    }
    // Keys go out one blocking call at a time, in order. A failed start leaves err set, so nothing
    // is sent at all, and a failed key ends the chord there.
    for (auto [keysym, down] : keys) {
        if (err) break;
        GVariant *r = g_dbus_connection_call_sync(bus, kMutterBus, sessionPath.c_str(), kSessionIface,
                                                  "NotifyKeyboardKeysym", g_variant_new("(ub)", keysym, down),
                                                  nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &gerr);
        if (r)
            g_variant_unref(r);
        else {
            err = callError("NotifyKeyboardKeysym", gerr);
            // Forgetting the path makes the next paste start a new session, with the wake key
            // again. This paste is not retried.
            sessionPath.clear();
        }
    }
    g_object_unref(bus);
    return err;
}
