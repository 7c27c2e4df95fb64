// The real controller behind the window for every headless test and benchmark in the
// executable, registered before any test runs, as zv_init registers it in the program.
#include "ui/callbacks.h"
#include "window/bridge_test.h"

namespace {

[[maybe_unused]] const bool registered = (zv_use_callbacks(controllerCallbacks()), true);

} // namespace
