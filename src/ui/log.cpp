/*
 * Prepares the log that a new instance's standard error is appended to, and later picks that
 * instance's own words out of it. openLog ends by recording where the file stops after its mark
 * line. instanceMessage, given that offset, skips what earlier runs left.
 */
#include "ui/log.h"

#include "base/files.h"
#include "base/runtime_dir.h"
#include "base/text.h"

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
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

    // Renaming comes before the open, since a descriptor opened first would follow the file to its
    // ".old" name. An earlier ".old" is replaced, so one old log is kept.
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
    // Measured after the mark, so that the mark is not read back as the instance's message.
    log.start = ::lseek(log.fd.get(), 0, SEEK_END);
    if (log.start < 0) log.start = 0;
    return {std::move(log), {}};
}

// Prefixed lines win: "zelvorn-picker: a", "x", "zelvorn-picker: b" give "a; b". With none, the
// last non-blank line is returned.
std::string instanceMessage(const std::string &path, off_t start) {
    Result<std::string> text = readFile(path);
    // A start past the end would make substr throw.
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
