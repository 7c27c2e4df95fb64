// The controller's callbacks as zv_init (or a headless test) registered them. Until then each
// does nothing, so a window handler never calls through a missing pointer.
#pragma once

#include "window/bridge.h"

extern ZvCallbacks controller;

// Keeps a copy of callbacks (every member set); nullptr keeps what was kept before.
void keep_callbacks(const ZvCallbacks *callbacks);
