// The start of an instance: the start lock that lets exactly one process become the instance,
// a --toggle that starts one when none answers, and the detached start itself. Linked by the
// launcher (which takes the lock and starts) and by the engine (which adopts the lock and lets
// it go once its socket listens: instance/server.h).
#pragma once

#include "base/error.h"
#include "base/fd.h"

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <sys/types.h>

namespace instance {

// An instance startDetached started, as toggleOrStart watches it while it waits for an answer.
struct StartedInstance {
    pid_t pid = -1;  // -1: nothing to watch
    std::string log; // where its standard error goes; "" for the null device
    off_t logStart = 0;

    // nullopt while it runs. Once it has ended: no error when it ended with status 0 (another
    // instance answered its probe and was shown), else its own message or how it ended.
    std::optional<Error> ended() const;
};

// Toggles the running instance. When none runs, and no other process is becoming it (the start
// lock is free), takes the start lock, calls start (startDetached hands the lock to the new
// instance) and retries for up to 5 s; stops early with the started instance's failure when it
// ends before it answers. While another process holds the start lock, retries the socket
// (up to 10 s) instead of starting a second instance. A listener that does not answer in time
// is an error, not a reason to start another.
Error toggleOrStart(const std::function<Result<StartedInstance>()> &start);

// The start lock: held by the process that is becoming the instance from before it looks for
// one until its socket listens (listen lets it go), and by a --toggle that started it until
// its word is delivered, so that racing starts and toggles find either that start still under
// way (and wait) or its socket (and talk to it), never room for a second instance nor a panel
// shown before the word that started it. What a plain start does first: takes the lock for
// this process, waiting up to 10 s for a start under way; errAlreadyRunning when an instance
// answers once it is had, after asking it to show itself (unless this start waited for that
// one to start: it is left alone, as if this one had won the race).
Error takeStartLock();
// The start lock for listen: the one this process holds (handing it over), else the lock file
// taken here, waiting up to wait for another start; an empty descriptor when there is no lock
// file to be had (the bind that follows then says why the directory is unusable). Only a lock
// file of the user's own is waited on.
Result<UniqueFd> holdStartLock(std::chrono::steady_clock::duration wait);
// The variable through which the start lock's descriptor goes from the launcher to the engine
// (each has its own copy of this code), and from a --toggle to the instance it starts ("none"
// when it had no lock to hand).
inline constexpr const char *kStartLockVariable = "ZELVORN_PICKER_START_LOCK";
// True when a --toggle started this process (the variable is set). Launcher side.
bool startedByToggle();
// Puts the start lock this launcher holds into the variable, for the engine to adopt.
void handOverStartLock();
// Takes over the start lock named by the variable (only when it is the lock file), and removes
// the variable, so that no child of the instance sees it. Engine side, first thing of a start.
void adoptStartLock();

// The program startDetached runs: the AppImage bundle file when running from inside its
// mount (appimage and appdir both non-empty and exe beginning with appdir), else exe.
std::string startProgram(const std::string &exe, std::string_view appimage, std::string_view appdir);
// Starts a new instance in its own session, standard input and output on /dev/null, standard
// error appended to the log (the null device when the log cannot be opened). Not waited for:
// it outlives the caller.
Result<StartedInstance> startDetached();

} // namespace instance
