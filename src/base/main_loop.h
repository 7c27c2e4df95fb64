// Handing work from a helper thread to the main thread, which owns all of the program's state.
#pragma once

#include <functional>

// Runs fn on the main loop's thread at idle priority, after what is already queued.
// runs on any thread: the default main context's idle queue is thread-safe.
void postToMainLoop(std::function<void()> fn);
