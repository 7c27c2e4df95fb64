// Messages meant for the user of the running picker. Main thread only.
#pragma once

#include <string>

// One line on standard error, kept as the controller's latest notice (ctl.notice) for the
// panel's footer.
void tellUser(const std::string &line);
