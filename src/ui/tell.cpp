/*
 * Prints a message at once and lets it replace the notice kept before.
 */
#include "ui/tell.h"

#include "ui/state.h"

#include <iostream>

void tellUser(const std::string &line) {
    std::cerr << line << '\n';
    ctl.notice = line;
}
