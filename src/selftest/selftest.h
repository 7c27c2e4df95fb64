// The headless self-test and its one-line JSON report.
#pragma once

#include "base/error.h"
#include "data/catalogue.h"

#include <string>

struct FavReport {
    int count = 0;
    bool pinned_ok = false;
    bool roundtrip_ok = false;
};

Error runSelftest(const std::string &out); // "" writes the report to standard output
Result<FavReport> selftestFavorites(const Index &index);
bool selftestSettings();
