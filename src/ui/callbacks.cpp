/*
 * Fills one static table with the handlers, so the returned pointer stays valid until exit.
 */
#include "ui/callbacks.h"

#include "ui/app.h"
#include "ui/menu.h"
#include "ui/pick.h"
#include "ui/results.h"

const ZvCallbacks *controllerCallbacks() {
    // Filled by position: the order must follow ZvCallbacks' own fields.
    static const ZvCallbacks table = {goCommand, goSearch, goChip, goMore,
                                      goFav,     goPick,   goMenu, goSaveSettings};
    return &table;
}
