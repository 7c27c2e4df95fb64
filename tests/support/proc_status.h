// One number from /proc/self/status, for tests and benchmarks that watch the process's own
// threads or address space.
#pragma once

#include <cstdio>
#include <string>

// The value of the line "<field>: <number>" ("Threads", "VmSize" in kB), or -1.
inline long procStatusValue(const std::string &field) {
    FILE *f = std::fopen("/proc/self/status", "r");
    if (!f) return -1;
    const std::string format = field + ": %ld";
    char line[256];
    long value = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, format.c_str(), &value) == 1) break;
    std::fclose(f);
    return value;
}
