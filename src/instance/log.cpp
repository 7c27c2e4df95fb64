#include "instance/log.h"

#include "base/files.h"
#include "base/runtime_dir.h"
#include "base/text.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <iostream>
#include <streambuf>
#include <sys/stat.h>
#include <unistd.h>

Result<std::string> logPath() {
    Result<std::string> dir = stateDir();
    if (dir.err) return dir;
    return {joinPath(dir.value, "zelvorn-picker.log"), {}};
}

Result<OpenLog> openLog() {
    Result<std::string> path = logPath();
    if (path.err) return fail(path.err);
    if (Error err = makeDirs(dirName(path.value), 0700)) return fail(err);

    struct stat st {};
    if (::stat(path.value.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > kLogCap)
        ::rename(path.value.c_str(), (path.value + ".old").c_str()); // on failure it just grows

    OpenLog log;
    log.path = path.value;
    log.fd.reset(::open(path.value.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (!log.fd) return fail(pathError("open", path.value, errno));

    char stamp[64] = "";
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (::localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S %z", &local);
    const std::string mark = std::string("---- ") + stamp + ": starting an instance\n";
    // Not worth failing the start over: the instance's own lines may still get through.
    (void)writeAll(log.fd.get(), mark);
    log.start = ::lseek(log.fd.get(), 0, SEEK_END);
    if (log.start < 0) log.start = 0;
    return {std::move(log), {}};
}

namespace {

// The same path, but the file behind descriptor 2 moved aside when it has grown too large: a
// buffer of std::cerr's that looks at the size before each flush (std::cerr flushes after
// every output operation).
class CappedLog : public std::streambuf {
  public:
    explicit CappedLog(std::string path) : path_(std::move(path)) {}

  protected:
    int overflow(int c) override {
        if (c != traits_type::eof()) pending_ += static_cast<char>(c);
        return c == traits_type::eof() ? 0 : c;
    }
    std::streamsize xsputn(const char *s, std::streamsize n) override {
        pending_.append(s, static_cast<size_t>(n));
        return n;
    }
    int sync() override {
        if (pending_.empty()) return 0;
        rotateIfLarge();
        const int err = writeAll(2, pending_);
        pending_.clear();
        return err ? -1 : 0;
    }

  private:
    void rotateIfLarge() {
        struct stat st {};
        if (::fstat(2, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= kLogCap) return;
        if (::rename(path_.c_str(), (path_ + ".old").c_str()) != 0) return; // it just grows
        const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd < 0) return;
        ::dup2(fd, 2); // dup2 clears close-on-exec: children still write to the log
        ::close(fd);
    }

    std::string path_;
    std::string pending_;
};

} // namespace

bool capLogInSession() {
    Result<std::string> path = logPath();
    struct stat err {
    }, log{};
    if (path.err || ::fstat(2, &err) != 0 || ::stat(path.value.c_str(), &log) != 0) return false;
    if (err.st_dev != log.st_dev || err.st_ino != log.st_ino) return false;
    // Never destroyed: std::cerr is flushed once more at exit, after every static object is gone.
    static CappedLog *const capped = new CappedLog(path.value);
    std::cerr.flush();
    std::cerr.rdbuf(capped);
    return true;
}

std::string instanceMessage(const std::string &path, off_t start) {
    Result<std::string> text = readFile(path);
    if (text.err || static_cast<size_t>(start) >= text.value.size()) return "";
    std::string_view rest = std::string_view(text.value).substr(static_cast<size_t>(start));
    constexpr std::string_view prefix = "zelvorn-picker: ";
    std::string own, last;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        std::string_view line = trimSpace(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.empty()) continue;
        last = std::string(line);
        if (line.starts_with(prefix)) {
            if (!own.empty()) own += "; ";
            own += line.substr(prefix.size());
        }
    }
    return own.empty() ? last : own;
}
