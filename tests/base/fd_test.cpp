#include "base/fd.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <pthread.h>
#include <string>
#include <thread>
#include <unistd.h>

namespace {

bool isOpen(int fd) {
    return ::fcntl(fd, F_GETFD) != -1;
}

int openNull() {
    return ::open("/dev/null", O_RDONLY | O_CLOEXEC);
}

TEST(UniqueFd, ClosesWhenDropped) {
    int raw = openNull();
    ASSERT_GE(raw, 0);
    {
        UniqueFd fd(raw);
        EXPECT_TRUE(fd);
        EXPECT_EQ(fd.get(), raw);
    }
    EXPECT_FALSE(isOpen(raw));
    EXPECT_FALSE(UniqueFd());
}

TEST(UniqueFd, AMoveHandsOverAndClosesOnce) {
    int raw = openNull();
    ASSERT_GE(raw, 0);
    UniqueFd from(raw);
    {
        UniqueFd to(std::move(from));
        EXPECT_FALSE(from);
        EXPECT_EQ(to.get(), raw);
        EXPECT_TRUE(isOpen(raw));
    }
    EXPECT_FALSE(isOpen(raw));
    // The number comes back for the next open: the moved-from handle must not close that one.
    int next = openNull();
    ASSERT_GE(next, 0);
    from.reset();
    EXPECT_TRUE(isOpen(next));
    ::close(next);
}

TEST(UniqueFd, AssigningClosesWhatWasHeld) {
    int first = openNull(), second = openNull();
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    UniqueFd a(first), b(second);
    a = std::move(b);
    EXPECT_FALSE(isOpen(first));
    EXPECT_TRUE(isOpen(second));
    EXPECT_EQ(a.get(), second);
    EXPECT_FALSE(b);
    UniqueFd &self = a;
    a = std::move(self); // itself: nothing closes
    EXPECT_TRUE(isOpen(second));
}

TEST(UniqueFd, CloseSaysHowItWentAndNeverClosesAgain) {
    int raw = openNull();
    ASSERT_GE(raw, 0);
    UniqueFd fd(raw);
    EXPECT_EQ(fd.close(), 0);
    EXPECT_FALSE(fd);
    EXPECT_FALSE(isOpen(raw));
    int next = openNull(); // likely the same number again
    ASSERT_GE(next, 0);
    EXPECT_EQ(fd.close(), 0);
    fd.reset();
    EXPECT_TRUE(isOpen(next));
    ::close(next);

    // A number that is not open: the failure is reported, not hidden.
    UniqueFd stale(next);
    EXPECT_EQ(stale.close(), EBADF);
}

TEST(UniqueFd, ReleaseGivesUpWithoutClosing) {
    int raw = openNull();
    ASSERT_GE(raw, 0);
    {
        UniqueFd fd(raw);
        EXPECT_EQ(fd.release(), raw);
        EXPECT_FALSE(fd);
    }
    EXPECT_TRUE(isOpen(raw));
    ::close(raw);
}

std::atomic<int> interruptions{0};
void countInterruption(int) {
    interruptions.fetch_add(1, std::memory_order_relaxed);
}

// A writer blocked on a full one-page pipe, interrupted again and again by a signal whose
// handler does not restart calls: each interruption ends a write early, either with part of
// the buffer taken (a short write) or with nothing taken (EINTR). Everything must still arrive,
// in order and once.
TEST(WriteAll, GoesOnAfterShortWritesAndInterruptions) {
    struct sigaction action {};
    struct sigaction old {};
    action.sa_handler = countInterruption;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0; // no SA_RESTART
    ASSERT_EQ(::sigaction(SIGUSR1, &action, &old), 0);

    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    UniqueFd in(ends[0]), out(ends[1]);
    ::fcntl(out.get(), F_SETPIPE_SZ, 4096);

    std::string data(256 * 1024, '\0');
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<char>('a' + (i * 7 + i / 4096) % 26);

    std::atomic<bool> done{false};
    int rc = -1;
    std::thread writer([&] {
        rc = writeAll(out.get(), data);
        out.reset(); // the reader sees the end
        done = true;
    });
    const pthread_t target = writer.native_handle();

    std::string got;
    char buf[1500];
    for (;;) {
        if (!done) ::pthread_kill(target, SIGUSR1);
        ssize_t n = ::read(in.get(), buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        ASSERT_GE(n, 0) << std::strerror(errno);
        if (n == 0) break;
        got.append(buf, static_cast<size_t>(n));
    }
    writer.join();
    ::sigaction(SIGUSR1, &old, nullptr);

    EXPECT_EQ(rc, 0);
    EXPECT_GT(interruptions.load(), 0);
    EXPECT_EQ(got.size(), data.size());
    EXPECT_TRUE(got == data);
}

TEST(WriteAll, ReportsTheFailingWrite) {
    int ends[2];
    ASSERT_EQ(::pipe2(ends, O_CLOEXEC), 0);
    UniqueFd in(ends[0]), out(ends[1]);
    EXPECT_EQ(writeAll(out.get(), ""), 0);
    EXPECT_EQ(writeAll(in.get(), "x"), EBADF); // the reading end
    in.reset();
    // No reader left: EPIPE, with the signal that would end the process ignored meanwhile.
    struct sigaction ignore {};
    struct sigaction old {};
    ignore.sa_handler = SIG_IGN;
    ASSERT_EQ(::sigaction(SIGPIPE, &ignore, &old), 0);
    EXPECT_EQ(writeAll(out.get(), "x"), EPIPE);
    ::sigaction(SIGPIPE, &old, nullptr);
}

} // namespace
