// Helpers for tests that touch the environment or the file system.
#pragma once

#include "base/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

// Sets (or with nullopt unsets) an environment variable and restores it on destruction.
class EnvGuard {
  public:
    EnvGuard(const char *name, std::optional<std::string> value) : name_(name) {
        if (const char *old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value->c_str(), 1);
        else
            unsetenv(name);
    }
    ~EnvGuard() {
        if (old_)
            setenv(name_.c_str(), old_->c_str(), 1);
        else
            unsetenv(name_.c_str());
    }
    EnvGuard(const EnvGuard &) = delete;
    EnvGuard &operator=(const EnvGuard &) = delete;

  private:
    std::string name_;
    std::optional<std::string> old_;
};

// A fresh temporary directory, removed with everything in it at the end of the test.
class TempDir {
  public:
    TempDir() {
        Result<std::string> r = makeTempDir("zv-test-");
        EXPECT_FALSE(r.err) << r.err.text();
        path_ = r.value;
    }
    ~TempDir() { removeAll(path_); }
    const std::string &path() const { return path_; }
    std::string file(const std::string &name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// Writes a file directly, without the code under test.
inline void putFile(const std::string &path, const std::string &data) {
    FILE *f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr) << path;
    std::fwrite(data.data(), 1, data.size(), f);
    std::fclose(f);
}

inline std::string slurp(const std::string &path) {
    Result<std::string> r = readFile(path);
    EXPECT_FALSE(r.err) << r.err.text();
    return r.value;
}
