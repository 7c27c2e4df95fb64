// Starting helper programs that must not touch the caller's terminal.
#pragma once

#include "base/error.h"

#include <string>
#include <sys/types.h>
#include <vector>

// How a quiet child is started: standard input and output always go to the null device.
struct QuietChild {
    QuietChild(int stderr = -1, bool session = false) : stderrFd(stderr), newSession(session) {}
    int stderrFd = -1;            // where its standard error goes; -1 for the null device
    bool newSession = false;      // in a session of its own, so that it outlives the caller
    int passFd = -1;              // a descriptor the child keeps under the same number
    std::vector<std::string> env; // "NAME=value" set for the child on top of the caller's environment
};

// Starts argv[0] (a path; no search) with argv as its arguments and the caller's environment
// (with how.env on top),
// through posix_spawn. The child's pid, or "start <argv[0]>: <cause>". Waiting is the caller's.
Result<pid_t> spawnQuiet(const std::vector<std::string> &argv, const QuietChild &how = {});

// How a waited-for child ended when that was not success: "exit status 3", "signal: Killed",
// "ended abnormally"; "" for exit status 0.
std::string exitText(int status);
