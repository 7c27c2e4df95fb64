// The XDG RemoteDesktop portal: CreateSession, SelectDevices (a keyboard), Start, then
// NotifyKeyboardKeysym. Each of the first three answers through a Request object's Response
// signal, waited for on a main context of the paste thread's own.
#include "paste/remote.h"

#include "base/files.h"
#include "paste/route.h"

#include <gio/gio.h>

#include <mutex>
#include <string>

namespace {

constexpr const char *kPortalBus = "org.freedesktop.portal.Desktop";
constexpr const char *kPath = "/org/freedesktop/portal/desktop";
constexpr const char *kRemoteDesktopIface = "org.freedesktop.portal.RemoteDesktop";
constexpr guint32 kKeyboard = 1;
constexpr gulong kAfterDialog = 250 * 1000; // µs, the pause that follows the panel's hiding too
constexpr guint32 kPersistUntilRevoked = 2;
constexpr gint64 kResponseWait = 5 * G_TIME_SPAN_SECOND;
// The first question of a session may start the portal, which answers only once it has started
// its backends: over five seconds on a loaded machine. Giving up sooner would quietly send the
// paste another way, or none.
constexpr int kStartWaitMs = 25000;
// The user reads the dialog; a minute is long enough to decide and short enough for the
// thread not to linger.
constexpr gint64 kDialogWait = 90 * G_TIME_SPAN_SECOND;

struct Session {
    std::mutex lock;
    std::string handle; // "" until started
    bool asked = false;
};
Session session;

struct Answer {
    bool arrived = false;
    guint32 code = 2;
    GVariant *results = nullptr;
};

void on_response(GDBusConnection *, const gchar *, const gchar *, const gchar *, const gchar *,
                 GVariant *params, gpointer data) {
    auto *a = static_cast<Answer *>(data);
    if (a->arrived) return;
    a->arrived = true;
    g_variant_get(params, "(u@a{sv})", &a->code, &a->results);
}

std::string requestPath(GDBusConnection *bus, const std::string &token) {
    std::string sender = g_dbus_connection_get_unique_name(bus) + 1; // without the ':'
    for (char &c : sender)
        if (c == '.') c = '_';
    return std::string(kPath) + "/request/" + sender + "/" + token;
}

std::string newToken() {
    static int counter = 0;
    return "zelvorn" + std::to_string(g_random_int()) + "_" + std::to_string(++counter);
}

// Calls method with (args..., options) where options holds a fresh handle_token besides what
// fill adds, and waits for its Response. The results on success (code 0), owned by the caller.
Result<GVariant *> request(GDBusConnection *bus, const char *method, GVariant *before,
                           const std::function<void(GVariantBuilder *)> &fill, gint64 wait) {
    GMainContext *ctx = g_main_context_new();
    g_main_context_push_thread_default(ctx);
    const std::string token = newToken();
    Answer answer;
    const guint sub = g_dbus_connection_signal_subscribe(
        bus, kPortalBus, "org.freedesktop.portal.Request", "Response", requestPath(bus, token).c_str(),
        nullptr, G_DBUS_SIGNAL_FLAGS_NONE, on_response, &answer, nullptr);
    GVariantBuilder opts;
    g_variant_builder_init(&opts, G_VARIANT_TYPE_VARDICT);
    g_variant_builder_add(&opts, "{sv}", "handle_token", g_variant_new_string(token.c_str()));
    if (fill) fill(&opts);
    GVariantBuilder args;
    g_variant_builder_init(&args, G_VARIANT_TYPE_TUPLE);
    if (before) g_variant_builder_add_value(&args, before);
    if (std::string(method) == "Start") g_variant_builder_add(&args, "s", ""); // no parent window
    g_variant_builder_add_value(&args, g_variant_builder_end(&opts));
    GError *gerr = nullptr;
    GVariant *reply = g_dbus_connection_call_sync(bus, kPortalBus, kPath, kRemoteDesktopIface, method,
                                                  g_variant_builder_end(&args), G_VARIANT_TYPE("(o)"),
                                                  G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &gerr);
    Result<GVariant *> out;
    if (!reply) {
        out.err = callError(method, gerr);
    } else {
        g_variant_unref(reply);
        const gint64 deadline = g_get_monotonic_time() + wait;
        while (!answer.arrived && g_get_monotonic_time() < deadline)
            g_main_context_iteration(ctx, TRUE) || (g_usleep(1000), true);
        if (!answer.arrived)
            out.err = Error(std::string(method) + ": the portal did not answer");
        else if (answer.code == 1)
            out.err = Error("paste declined", ErrorKind::pasteDeclined);
        else if (answer.code != 0)
            out.err =
                Error(std::string(method) + ": the portal refused (" + std::to_string(answer.code) + ")");
        else
            out.value = g_variant_ref(answer.results);
    }
    if (answer.results) g_variant_unref(answer.results);
    g_dbus_connection_signal_unsubscribe(bus, sub);
    g_main_context_pop_thread_default(ctx);
    g_main_context_unref(ctx);
    return out;
}

GVariant *property(GDBusConnection *bus, const char *name) {
    GVariant *v =
        g_dbus_connection_call_sync(bus, kPortalBus, kPath, "org.freedesktop.DBus.Properties", "Get",
                                    g_variant_new("(ss)", kRemoteDesktopIface, name), G_VARIANT_TYPE("(v)"),
                                    G_DBUS_CALL_FLAGS_NONE, kStartWaitMs, nullptr, nullptr);
    if (!v) return nullptr;
    GVariant *inner = nullptr;
    g_variant_get(v, "(v)", &inner);
    g_variant_unref(v);
    return inner;
}

guint32 uintProperty(GDBusConnection *bus, const char *name) {
    GVariant *v = property(bus, name);
    guint32 n = v && g_variant_is_of_type(v, G_VARIANT_TYPE_UINT32) ? g_variant_get_uint32(v) : 0;
    if (v) g_variant_unref(v);
    return n;
}

std::string tokenFile(const std::string &stateDir) {
    return stateDir.empty() ? "" : stateDir + "/portal-restore-token";
}

std::string lookup(GVariant *results, const char *key) {
    const char *s = nullptr;
    return results && g_variant_lookup(results, key, "&s", &s) && s ? s : "";
}

// CreateSession, SelectDevices and Start; the session's handle.
Result<std::string> startSession(GDBusConnection *bus, const std::string &stateDir,
                                 const std::function<void()> &beforeAsking) {
    Result<GVariant *> created = request(
        bus, "CreateSession", nullptr,
        [](GVariantBuilder *b) {
            g_variant_builder_add(b, "{sv}", "session_handle_token",
                                  g_variant_new_string(newToken().c_str()));
        },
        kResponseWait);
    if (created.err) return fail(created.err);
    const std::string handle = lookup(created.value, "session_handle");
    g_variant_unref(created.value);
    if (handle.empty()) return fail(Error("CreateSession: no session handle"));

    // Version 2 lets a session be restored without asking again.
    const bool persists = uintProperty(bus, "version") >= 2;
    std::string restore;
    if (persists && !tokenFile(stateDir).empty()) {
        Result<std::string> kept = readFile(tokenFile(stateDir), 4096);
        if (!kept.err) restore = kept.value;
    }
    Result<GVariant *> selected = request(
        bus, "SelectDevices", g_variant_new_object_path(handle.c_str()),
        [&](GVariantBuilder *b) {
            g_variant_builder_add(b, "{sv}", "types", g_variant_new_uint32(kKeyboard));
            if (!persists) return;
            g_variant_builder_add(b, "{sv}", "persist_mode", g_variant_new_uint32(kPersistUntilRevoked));
            if (!restore.empty())
                g_variant_builder_add(b, "{sv}", "restore_token", g_variant_new_string(restore.c_str()));
        },
        kResponseWait);
    if (selected.err) return fail(selected.err);
    g_variant_unref(selected.value);

    if (beforeAsking) beforeAsking();
    Result<GVariant *> started =
        request(bus, "Start", g_variant_new_object_path(handle.c_str()), nullptr, kDialogWait);
    if (started.err) return fail(started.err);
    const std::string next = lookup(started.value, "restore_token");
    g_variant_unref(started.value);
    if (persists && !next.empty() && !tokenFile(stateDir).empty()) {
        Error e = makeDirs(stateDir, 0700);
        if (!e) e = writeFileAtomic(tokenFile(stateDir), next, 0600);
        if (e) g_message("portal restore token: %s", e.text().c_str());
    }
    return {handle, {}};
}

} // namespace

// runs on a paste thread
bool portalOffered() {
    GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus) return false;
    const bool ok = (uintProperty(bus, "AvailableDeviceTypes") & kKeyboard) != 0;
    g_object_unref(bus);
    return ok;
}

// runs on a paste thread
Error portalSendChord(PasteKey key, const std::string &stateDir, const std::function<void()> &beforeAsking) {
    const std::lock_guard<std::mutex> hold(session.lock);
    GError *gerr = nullptr;
    GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &gerr);
    if (!bus) return callError("session bus", gerr);
    Error err;
    std::vector<std::pair<uint32_t, bool>> keys = chordKeysyms(key);
    if (session.handle.empty()) {
        Result<std::string> started = startSession(bus, stateDir, session.asked ? nullptr : beforeAsking);
        session.asked = true;
        if (started.err)
            err = started.err;
        else
            session.handle = started.value;
        // A new virtual keyboard's first key can be lost (seen with mutter): a lone Shift first.
        keys.insert(keys.begin(), {{kWakeKey, true}, {kWakeKey, false}});
        // The desktop's dialog, if it asked, has just closed: the keyboard goes back to the
        // window the paste is meant for in its own time, as after the panel hides.
        if (!err) g_usleep(kAfterDialog);
    }
    for (auto [keysym, down] : keys) {
        if (err) break;
        GVariantBuilder none;
        g_variant_builder_init(&none, G_VARIANT_TYPE_VARDICT);
        GVariant *r =
            g_dbus_connection_call_sync(bus, kPortalBus, kPath, kRemoteDesktopIface, "NotifyKeyboardKeysym",
                                        g_variant_new("(oa{sv}iu)", session.handle.c_str(), &none,
                                                      static_cast<gint32>(keysym), down ? 1u : 0u),
                                        nullptr, G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &gerr);
        if (r)
            g_variant_unref(r);
        else {
            err = callError("NotifyKeyboardKeysym", gerr);
            session.handle.clear(); // closed by the desktop: the next paste starts another
        }
    }
    g_object_unref(bus);
    return err;
}
