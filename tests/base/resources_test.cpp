/*
 * Exercises the lookup of built-in resources through GLib: eight threads ask for the same image at
 * once, then a path that does not exist is asked for with and without a place for the error.
 */
#include "base/resources.h"

#include <gtest/gtest.h>

#include <gio/gio.h>

#include <string>
#include <thread>
#include <vector>

namespace {

// Callers on several threads may ask at the same moment: the resources are registered once
// and every caller gets the bytes.
TEST(BuiltinResource, RegisteredOnceForCallersOnManyThreads) {
    constexpr int kThreads = 8;
    // Sized before the threads start, so each writes its own slot without a lock; a failed lookup
    // leaves 0.
    std::vector<gsize> sizes(kThreads, 0);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back([i, &sizes] {
            if (GBytes *bytes = builtinResource("/org/zelvorn/picker/heart.png", nullptr)) {
                sizes[static_cast<size_t>(i)] = g_bytes_get_size(bytes);
                g_bytes_unref(bytes);
            }
        });
    // Joining makes the sizes safe to read, and a thread destroyed while still joinable would end
    // the program.
    for (std::thread &t : threads)
        t.join();
    for (int i = 0; i < kThreads; ++i)
        EXPECT_GT(sizes[static_cast<size_t>(i)], 100u) << i;
}

TEST(BuiltinResource, AMissingPathIsAnError) {
    GError *err = nullptr;
    EXPECT_EQ(builtinResource("/org/zelvorn/picker/missing.png", &err), nullptr);
    // ASSERT, because the message is dereferenced next.
    ASSERT_NE(err, nullptr);
    EXPECT_NE(std::string(err->message).find("missing.png"), std::string::npos) << err->message;
    g_error_free(err);
    EXPECT_EQ(builtinResource("/org/zelvorn/picker/missing.png", nullptr), nullptr);
}

} // namespace
