// KWin's scripting interface (org.kde.kwin.Scripting): loadScript(file, plugin) gives an id, the
// script object at /<id> (KWin 5) or /Scripting/Script<id> (KWin 6) runs it, and its callDBus
// reaches an object the paste thread registers for the moment. The script is unloaded and its
// file removed after every lookup: nothing of the picker stays inside KWin.
#include "paste/kwin_window.h"

#include <gio/gio.h>
#include <glib/gstdio.h>

#include <atomic>
#include <string>
#include <unistd.h>

namespace {

constexpr const char *kKwin = "org.kde.KWin";
constexpr const char *kScripting = "org.kde.kwin.Scripting";
constexpr const char *kObject = "/org/zelvorn/Picker/Focused";
constexpr const char *kIface = "org.zelvorn.Picker.Focused";
constexpr const char *kIntrospection = "<node><interface name='org.zelvorn.Picker.Focused'>"
                                       "<method name='Report'><arg type='s' direction='in'/>"
                                       "<arg type='s' direction='in'/></method>"
                                       "</interface></node>";
constexpr int kCallMs = 1000;
constexpr gint64 kAnswerWait = G_TIME_SPAN_SECOND;

// What the script reported, and from whom it may come.
struct Report {
    std::string sender; // KWin's unique name: no other client's call is taken
    std::string nonce;  // this lookup's: a late answer of an earlier one is not
    bool arrived = false;
    std::string names;
};

void on_call(GDBusConnection *, const gchar *sender, const gchar *, const gchar *, const gchar *method,
             GVariant *params, GDBusMethodInvocation *invocation, gpointer data) {
    auto *r = static_cast<Report *>(data);
    const gchar *nonce = nullptr, *names = nullptr;
    g_variant_get(params, "(&s&s)", &nonce, &names);
    if (g_strcmp0(method, "Report") == 0 && r->sender == sender && r->nonce == nonce) {
        r->arrived = true;
        r->names = names;
    }
    g_dbus_method_invocation_return_value(invocation, nullptr);
}

GVariant *call(GDBusConnection *bus, const std::string &dest, const char *path, const char *iface,
               const char *method, GVariant *args, const char *replyType) {
    return g_dbus_connection_call_sync(bus, dest.c_str(), path, iface, method, args,
                                       replyType ? G_VARIANT_TYPE(replyType) : nullptr,
                                       G_DBUS_CALL_FLAGS_NO_AUTO_START, kCallMs, nullptr, nullptr);
}

// KWin's unique name on the bus; "" when it is not there.
std::string kwinOwner(GDBusConnection *bus) {
    GVariant *r = call(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                       "GetNameOwner", g_variant_new("(s)", kKwin), "(s)");
    if (!r) return "";
    const gchar *owner = nullptr;
    g_variant_get(r, "(&s)", &owner);
    std::string out = owner;
    g_variant_unref(r);
    return out;
}

// Writes the script to a file of its own; its path, "" when it could not be written.
std::string writeScript(const std::string &text) {
    GError *gerr = nullptr;
    gchar *path = nullptr;
    const int fd = g_file_open_tmp("zelvorn-focused-XXXXXX.js", &path, &gerr);
    if (fd < 0) {
        g_clear_error(&gerr);
        return "";
    }
    const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    std::string out = path;
    if (!ok) g_unlink(path);
    g_free(path);
    return ok ? out : "";
}

// Loads and runs the script under plugin; false when KWin refused it.
bool runScript(GDBusConnection *bus, const std::string &kwin, const std::string &file,
               const std::string &plugin) {
    GVariant *r = call(bus, kwin, "/Scripting", kScripting, "loadScript",
                       g_variant_new("(ss)", file.c_str(), plugin.c_str()), "(i)");
    if (!r) return false;
    gint32 id = -1;
    g_variant_get(r, "(i)", &id);
    g_variant_unref(r);
    if (id < 0) return false;
    for (const std::string &path : {"/" + std::to_string(id), "/Scripting/Script" + std::to_string(id)}) {
        r = call(bus, kwin, path.c_str(), "org.kde.kwin.Script", "run", nullptr, nullptr);
        if (r) {
            g_variant_unref(r);
            return true;
        }
    }
    return false;
}

void waitReport(GMainContext *ctx, const Report &report) {
    const gint64 deadline = g_get_monotonic_time() + kAnswerWait;
    while (!report.arrived && g_get_monotonic_time() < deadline)
        if (!g_main_context_iteration(ctx, FALSE)) g_usleep(1000);
}

// The lookup on the thread's own main context, where the callback is dispatched.
std::string lookUp(GDBusConnection *bus, GMainContext *ctx, const std::string &kwin) {
    static std::atomic<int> counter{0}; // two picks in quick succession paste on two threads
    Report report{kwin, std::to_string(g_random_int()) + "-" + std::to_string(++counter), false, {}};
    GDBusNodeInfo *info = g_dbus_node_info_new_for_xml(kIntrospection, nullptr);
    static const GDBusInterfaceVTable vtable = {on_call, nullptr, nullptr, {}};
    const guint reg = g_dbus_connection_register_object(bus, kObject, info->interfaces[0], &vtable, &report,
                                                        nullptr, nullptr);
    g_dbus_node_info_unref(info);
    if (reg == 0) return ""; // another lookup holds the object: this one goes without
    const std::string plugin = "zelvorn-focused-" + report.nonce;
    const std::string file =
        writeScript(kwinFocusScript(g_dbus_connection_get_unique_name(bus), kObject, report.nonce));
    if (!file.empty() && runScript(bus, kwin, file, plugin)) waitReport(ctx, report);
    if (GVariant *r = call(bus, kwin, "/Scripting", kScripting, "unloadScript",
                           g_variant_new("(s)", plugin.c_str()), nullptr))
        g_variant_unref(r);
    if (!file.empty()) g_unlink(file.c_str());
    g_dbus_connection_unregister_object(bus, reg);
    return report.names;
}

} // namespace

std::string kwinFocusScript(const std::string &receiver, const std::string &path, const std::string &nonce) {
    // The names go through String(): a resource class is a byte array on the KWin side, and a
    // window without a desktop file has none.
    return "var w = workspace.activeWindow || workspace.activeClient;\n"
           "function named(v) { return v ? String(v) : ''; }\n"
           "var names = w ? [named(w.resourceClass), named(w.resourceName), named(w.desktopFileName)]"
           ".join(' ') : '';\n"
           "callDBus('" +
           receiver + "', '" + path + "', '" + kIface + "', 'Report', '" + nonce + "', names);\n";
}

// runs on a paste thread
std::string kwinFocusedApp() {
    GDBusConnection *bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    if (!bus) return "";
    std::string names;
    const std::string kwin = kwinOwner(bus);
    if (!kwin.empty()) {
        GMainContext *ctx = g_main_context_new();
        g_main_context_push_thread_default(ctx);
        names = lookUp(bus, ctx, kwin);
        g_main_context_pop_thread_default(ctx);
        g_main_context_unref(ctx);
    }
    g_object_unref(bus);
    return names;
}
