#include "ui/notice.h"

#include "window/bridge.h"

#include <glib.h>

#include <iostream>

namespace {

std::string shown;

gboolean showPosted(gpointer data) {
    auto *text = static_cast<std::string *>(data);
    showNotice(*text);
    delete text;
    return G_SOURCE_REMOVE;
}

} // namespace

void showNotice(std::string_view text) {
    std::cerr << "zelvorn-picker: " << text << std::endl; // a log line is worth a flush
    shown = std::string(text);
    zv_set_notice(shown.c_str());
}

void clearNotice() {
    if (shown.empty()) return;
    shown.clear();
    zv_set_notice("");
}

const std::string &currentNotice() {
    return shown;
}

// runs on any thread: the default main context's idle queue is thread-safe.
void postNotice(std::string text) {
    g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, showPosted, new std::string(std::move(text)), nullptr);
}
