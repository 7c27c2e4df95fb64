/*
 * Boxes the function on the heap and queues a one-shot idle source, whose destroy notify frees the
 * box once it has run.
 */
#include "base/main_loop.h"

#include <glib.h>

namespace {

gboolean runPosted(gpointer data) {
    auto *fn = static_cast<std::function<void()> *>(data);
    (*fn)();
    return G_SOURCE_REMOVE;
}

void dropPosted(gpointer data) {
    delete static_cast<std::function<void()> *>(data);
}

} // namespace

void postToMainLoop(std::function<void()> fn) {
    g_idle_add_full(G_PRIORITY_DEFAULT_IDLE, runPosted, new std::function<void()>(std::move(fn)), dropPosted);
}
