// mutter's own remote-desktop interface: a session made and started once, then
// NotifyKeyboardKeysym on it. No dialog; GNOME shows its indicator while the session lives.
#include "paste/remote.h"

#include "paste/route.h"

#include <gio/gio.h>

#include <mutex>
#include <string>

namespace {

constexpr const char *kBusName = "org.gnome.Mutter.RemoteDesktop";
constexpr const char *kSessionIface = "org.gnome.Mutter.RemoteDesktop.Session";
constexpr uint32_t kWakeKey = 0xffe2; // Shift_R

std::mutex lock;
std::string sessionPath; // "" until started

Error fromGError(const char *what, GError *e) {
    Error err(std::string(what) + ": " + (e ? e->message : "no answer"));
    if (e) g_error_free(e);
    return err;
}

Result<std::string> startSession(GDBusConnection *bus) {
    GError *gerr = nullptr;
    GVariant *r = g_dbus_connection_call_sync(bus, kBusName, "/org/gnome/Mutter/RemoteDesktop", kBusName,
                                              "CreateSession", nullptr, G_VARIANT_TYPE("(o)"),
                                              G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &gerr);
    if (!r) return fail(fromGError("CreateSession", gerr));
    const gchar *path = nullptr;
    g_variant_get(r, "(&o)", &path);
    std::string made = path;
    g_variant_unref(r);
    r = g_dbus_connection_call_sync(bus, kBusName, made.c_str(), kSessionIface, "Start", nullptr, nullptr,
                                    G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &gerr);
    if (!r) return fail(fromGError("Start", gerr));
    g_variant_unref(r);
    return {made, {}};
}

} // namespace

// runs on a paste thread
bool mutterOffered() {
    GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus) return false;
    GVariant *r =
        g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                    "org.freedesktop.DBus", "NameHasOwner", g_variant_new("(s)", kBusName),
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
    if (!bus) return fromGError("session bus", gerr);
    Error err;
    std::vector<std::pair<uint32_t, bool>> keys = chordKeysyms(key);
    if (sessionPath.empty()) {
        Result<std::string> started = startSession(bus);
        if (started.err) err = started.err;
        sessionPath = started.value;
        // The first key after a new virtual keyboard appears is swallowed: a lone Shift first.
        keys.insert(keys.begin(), {{kWakeKey, true}, {kWakeKey, false}});
    }
    for (auto [keysym, down] : keys) {
        if (err) break;
        GVariant *r = g_dbus_connection_call_sync(bus, kBusName, sessionPath.c_str(), kSessionIface,
                                                  "NotifyKeyboardKeysym", g_variant_new("(ub)", keysym, down),
                                                  nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &gerr);
        if (r)
            g_variant_unref(r);
        else {
            err = fromGError("NotifyKeyboardKeysym", gerr);
            sessionPath.clear();
        }
    }
    g_object_unref(bus);
    return err;
}
