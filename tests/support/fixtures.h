// The fixtures every test folder shares: a temporary directory, an environment variable or
// the umask changed for one scope, and files written or read without the code under test.
#pragma once

#include "base/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <vector>

// Sets (or with nullopt or nullptr unsets) an environment variable and restores it on
// destruction.
class EnvGuard {
  public:
    EnvGuard(const char *name, std::optional<std::string> value) : name_(name) {
        if (const char *old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    EnvGuard(const char *name, const char *value)
        : EnvGuard(name, value ? std::optional<std::string>(value) : std::nullopt) {}
    ~EnvGuard() {
        if (old_)
            ::setenv(name_.c_str(), old_->c_str(), 1);
        else
            ::unsetenv(name_.c_str());
    }
    EnvGuard(const EnvGuard &) = delete;
    EnvGuard &operator=(const EnvGuard &) = delete;

  private:
    std::string name_;
    std::optional<std::string> old_;
};

// Sets the process's umask and restores the old one on destruction.
class UmaskGuard {
  public:
    explicit UmaskGuard(mode_t mask) : old_(::umask(mask)) {}
    ~UmaskGuard() { ::umask(old_); }
    UmaskGuard(const UmaskGuard &) = delete;
    UmaskGuard &operator=(const UmaskGuard &) = delete;

  private:
    mode_t old_;
};

// A fresh temporary directory, removed with everything in it at the end of the test.
class TempDir {
  public:
    TempDir() {
        Result<std::string> r = makeTempDir("zv-test-");
        EXPECT_FALSE(r.err) << r.err.text();
        path_ = r.value;
    }
    ~TempDir() {
        if (!path_.empty()) removeAll(path_);
    }
    TempDir(const TempDir &) = delete;
    TempDir &operator=(const TempDir &) = delete;
    const std::string &path() const { return path_; }
    std::string file(const std::string &name) const { return path_ + "/" + name; }
    std::filesystem::path fsPath() const { return path_; }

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

// The names in a directory, sorted; none when it cannot be read.
inline std::vector<std::string> listDir(const std::string &dir) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto &e : std::filesystem::directory_iterator(dir, ec))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Writes the user's catalogue file under configHome (what XDG_CONFIG_HOME names), creating
// its folder; returns the file's path.
inline std::string writeCatalogueFile(const std::string &configHome, const std::string &json) {
    const std::filesystem::path dir = std::filesystem::path(configHome) / "zelvorn-picker";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "zelvorn.json").string();
    putFile(path, json);
    return path;
}
