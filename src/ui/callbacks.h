// The controller's side of the seam as one table: what the window calls back, each entry
// implemented beside the decisions it makes (goCommand: ui/app, goSearch, goChip, goMore,
// goFav: ui/results, goPick: ui/pick, goMenu, goSaveSettings: ui/menu).
#pragma once

#include "window/bridge.h"

// The table zv_init registers.
const ZvCallbacks *controllerCallbacks();
