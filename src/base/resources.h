// The files compiled into the program: the built-in catalogue and the tray's heart.
#pragma once

#include <glib.h>

// The bytes of the compiled-in file at path ("/org/zelvorn/picker/heart.png"), or null with
// *error set (error may be null). The resources are registered on the first call, from
// whichever thread makes it. The caller unrefs the bytes.
GBytes *builtinResource(const char *path, GError **error);
