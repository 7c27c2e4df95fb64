// The instance socket's tests' fixture: a private runtime directory, and a server that records
// the command codes it posts instead of running them on a toolkit main loop.
#pragma once

#include "instance/server.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// What the server posted, observed without a toolkit main loop.
struct Posted {
    std::mutex mu;
    std::condition_variable cv;
    std::vector<int> codes;

    void clear() {
        std::lock_guard lock(mu);
        codes.clear();
    }
    // Waits (bounded) until n codes arrived; returns what arrived.
    std::vector<int> waitFor(size_t n, std::chrono::milliseconds limit = 5000ms) {
        std::unique_lock lock(mu);
        cv.wait_for(lock, limit, [&] { return codes.size() >= n; });
        return codes;
    }
    std::vector<int> now() {
        std::lock_guard lock(mu);
        return codes;
    }
};
inline Posted posted;

inline void record(int code) {
    {
        std::lock_guard lock(posted.mu);
        posted.codes.push_back(code);
    }
    posted.cv.notify_all();
}

class InstanceSocket : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_ = tmp_.fsPath();
        ASSERT_FALSE(dir_.empty());
        runtime_ = std::make_unique<EnvGuard>("XDG_RUNTIME_DIR", dir_.c_str());
        posted.clear();
    }
    void TearDown() override {
        stopServing();
        runtime_.reset();
    }

    // Binds and serves with the recorder, as a running instance would.
    void startServing() {
        auto l = instance::listen();
        ASSERT_FALSE(l.err) << l.err.text();
        listener_ = std::move(l.value);
        server_ = std::thread([this] { instance::serve(listener_, record); });
    }
    void stopServing() {
        listener_.close();
        if (server_.joinable()) server_.join();
    }

    std::string sock() const { return (dir_ / "zelvorn-picker.sock").string(); }

    TempDir tmp_;
    fs::path dir_;
    std::unique_ptr<EnvGuard> runtime_;
    instance::Listener listener_;
    std::thread server_;
};
