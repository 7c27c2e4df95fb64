/*
 * Starts the shared callback table on stubs matched by position: a member added at the end of
 * ZvCallbacks without one would be null.
 */
#include "window/callbacks.h"

namespace {

void ignore_code(int) {}
void ignore_text(const char *) {}
void ignore() {}
char *saved_nowhere(ZvSettings) {
    return nullptr;
}

} // namespace

ZvCallbacks controller = {ignore_code, ignore_text, ignore_code, ignore,
                          ignore_code, ignore_code, ignore_code, saved_nowhere};

void keep_callbacks(const ZvCallbacks *callbacks) {
    if (callbacks) controller = *callbacks;
}
