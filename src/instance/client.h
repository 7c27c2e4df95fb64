// The instance socket's client: where the socket is, and one word written to the instance of
// this user's own. Linked by the launcher; the server and the start lock build on its look for
// an instance (probe). Named as a namespace because listen would otherwise collide with the
// POSIX call.
#pragma once

#include "base/error.h"
#include "base/fd.h"
#include "instance/protocol.h"

#include <chrono>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <sys/un.h>

namespace instance {

using Clock = std::chrono::steady_clock;

// The error that listen and takeStartLock return when another instance answered: "already
// running".
inline constexpr ErrorKind kAlreadyRunning = ErrorKind::alreadyRunning;
Error errAlreadyRunning();

// The kinds of sendCmd's and listen's refusals that callers tell apart (err.is(...)).
inline constexpr ErrorKind kUnusableSocketDir = ErrorKind::unusableSocketDir;
inline constexpr ErrorKind kForeignListener = ErrorKind::foreignListener;
inline constexpr ErrorKind kNoInstance = ErrorKind::noInstance;

// Where the socket and its lock live: runtimeDir() (base/runtime_dir.h), $XDG_RUNTIME_DIR or
// a private directory of the user's own that another user cannot have made first.
std::string socketDir();
// socketDir() + "/zelvorn-picker.sock", plain concatenation.
std::string socketPath();
// The advisory lock that keeps two starts from binding at the same moment. Only a lock file
// of the user's own is waited on, for 3 s at most.
std::string lockPath();

// Connects with a 1 s time-out and writes word and a line feed in one write, provided the
// listener is a process of this user (its peer credentials): another user's listener is no
// instance of ours and hears nothing. Success means the word was written, not that it was
// carried out.
Error sendCmd(std::string_view word);
// The same for a command's own word (protocol.h).
Error sendCmd(ZvCommand code);

// Asks the running instance to exit and waits up to 5 s until its socket stops answering.
Error quitInstance();

// What the server and the start lock share with the client.

// Connects and closes without a word: a look that changes nothing in the instance found. No
// error when an instance of this user's own answered.
Error probe();
// Whether a start may go ahead after that look: nothing listens, or only another user's
// listener does.
bool nobodyServes(const Error &err);
// True when the socket lives in the private directory ($XDG_RUNTIME_DIR is not usable).
bool privateSocketDir();
// The private directory, or why there is none; made where missing (by clients too, so that
// every start and client agree on the candidate a squatter made them step around).
Error checkSocketDir();
// Peer credentials of a connected Unix socket; false when they cannot be had.
bool peerUser(int fd, uid_t &uid);
// The address of the Unix socket at path; an error when the path does not fit.
Result<sockaddr_un> unixAddress(const std::string &path);
// Milliseconds until deadline, for poll and epoll: 0 once it has passed.
int msLeft(Clock::time_point deadline);

} // namespace instance
