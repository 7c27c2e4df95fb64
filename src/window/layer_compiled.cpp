#include "window/bridge.h"

// Layer-shell support is linked into every build; whether the compositor offers it is asked at run time.
int zv_layer_compiled() {
    return 1;
}
