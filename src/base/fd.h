// Descriptors: an owning handle that closes exactly once, and whole writes.
#pragma once

#include "base/error.h"

#include <string_view>
#include <utility>

// The one owner of an open descriptor: closes it when dropped, moves but never copies, so
// that no path can close it twice or forget it. -1 means none.
class UniqueFd {
  public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd &&other) noexcept : fd_(other.release()) {}
    UniqueFd &operator=(UniqueFd &&other) noexcept {
        if (this != &other) reset(other.release());
        return *this;
    }
    UniqueFd(const UniqueFd &) = delete;
    UniqueFd &operator=(const UniqueFd &) = delete;
    ~UniqueFd() { reset(); }

    int get() const { return fd_; }
    explicit operator bool() const { return fd_ >= 0; }
    // Gives the descriptor up without closing it.
    int release() { return std::exchange(fd_, -1); }
    // Closes the descriptor held, if any, and holds fd instead.
    void reset(int fd = -1);
    // Closes now and says how that went: 0, or the errno of a failed close (a write that
    // the file system reports only then). Holds nothing afterwards either way.
    int close();

  private:
    int fd_ = -1;
};

// Writes all of data to fd, going on after an interruption (EINTR) and after a write that
// took only a part. Returns 0, or the errno of the write that failed.
int writeAll(int fd, std::string_view data);
