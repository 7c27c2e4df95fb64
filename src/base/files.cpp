#include "base/files.h"

#include "base/fd.h"
#include "base/runtime_dir.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

Error pathError(std::string_view op, std::string_view path, int err) {
    std::string what(op);
    what += ' ';
    what += path;
    return sysError(what, err);
}

std::string cleanPath(std::string_view path) {
    if (path.empty()) return ".";
    bool rooted = path[0] == '/';
    std::vector<std::string_view> parts;
    size_t i = 0;
    while (i < path.size()) {
        size_t j = path.find('/', i);
        if (j == std::string_view::npos) j = path.size();
        std::string_view part = path.substr(i, j - i);
        i = j + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!rooted)
                parts.push_back(part);
            continue;
        }
        parts.push_back(part);
    }
    std::string out = rooted ? "/" : "";
    for (size_t k = 0; k < parts.size(); ++k) {
        if (k) out += '/';
        out += parts[k];
    }
    return out.empty() ? "." : out;
}

std::string joinPath(std::string_view a, std::string_view b) {
    if (a.empty() && b.empty()) return "";
    if (a.empty()) return cleanPath(b);
    if (b.empty()) return cleanPath(a);
    std::string s(a);
    s += '/';
    s += b;
    return cleanPath(s);
}

std::string dirName(std::string_view path) {
    size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return ".";
    return cleanPath(path.substr(0, slash + 1));
}

namespace {

const char *fileKind(mode_t mode) {
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a symbolic link";
    return "not a regular file";
}

Error notRegular(const std::string &path, mode_t mode) {
    return Error("read " + path + ": is " + fileKind(mode) + ", not a regular file", kNotRegularFile);
}

Error overLimit(const std::string &path, size_t limit) {
    return Error("read " + path + ": larger than the limit of " + sizeText(limit), kOverSizeLimit);
}

} // namespace

std::string sizeText(size_t bytes) {
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

bool fileMissing(const std::string &path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

Result<std::string> readFile(const std::string &path, size_t limit) {
    // An O_PATH descriptor opens nothing: opening a FIFO for reading would wait for a writer
    // for ever, and opening some devices has effects of its own. So the kind is looked at first.
    struct stat st {};
    {
        UniqueFd probe(::open(path.c_str(), O_PATH | O_CLOEXEC));
        if (!probe) return fail(pathError("open", path, errno));
        if (::fstat(probe.get(), &st) != 0) return fail(pathError("stat", path, errno));
    }
    if (S_ISDIR(st.st_mode)) return fail(pathError("read", path, EISDIR));
    if (!S_ISREG(st.st_mode)) return fail(notRegular(path, st.st_mode));
    if (static_cast<unsigned long long>(st.st_size) > limit) return fail(overLimit(path, limit));

    // O_NONBLOCK in case the file was swapped for a FIFO since the look.
    UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!fd) return fail(pathError("open", path, errno));
    // A save that renamed a new file into place meanwhile is fine; anything else is not.
    struct stat now {};
    if (::fstat(fd.get(), &now) != 0) return fail(pathError("stat", path, errno));
    if (!S_ISREG(now.st_mode)) return fail(notRegular(path, now.st_mode));
    Result<std::string> r;
    if (now.st_size > 0) r.value.reserve(std::min(static_cast<size_t>(now.st_size), limit));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd.get(), buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            return fail(pathError("read", path, errno));
        }
        if (n == 0) break;
        // A file that grows while it is read is held to the same limit.
        if (static_cast<size_t>(n) > limit - r.value.size()) return fail(overLimit(path, limit));
        r.value.append(buf, static_cast<size_t>(n));
    }
    return r;
}

namespace {

// Follows symbolic links (relative ones from their own directory) to the path that is
// finally written. A dangling link leads to the file it names, which is then created.
Result<std::string> resolveLinks(const std::string &path) {
    Result<std::string> r{path, {}};
    for (int depth = 0;; ++depth) {
        struct stat st {};
        if (lstat(r.value.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return r;
        if (depth >= 40) return fail(pathError("open", path, ELOOP));
        std::vector<char> buf(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        ssize_t n = readlink(r.value.c_str(), buf.data(), buf.size());
        if (n < 0) return fail(pathError("readlink", r.value, errno));
        std::string target(buf.data(), static_cast<size_t>(n));
        r.value = target[0] == '/' ? target : joinPath(dirName(r.value), target);
    }
}

void syncDir(const std::string &dir) {
    // The rename itself must reach the disk too; a failure here loses nothing already written.
    UniqueFd dfd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dfd) fsync(dfd.get());
}

std::string baseName(const std::string &path) {
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Takes fd's lock within a bounded time; false when another save held it all along.
bool lockWithin(int fd, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno != EWOULDBLOCK && errno != EINTR) return false;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// The directory opened and locked for a save within a bounded time. Saves take turns on it, and
// the clean-up at start takes it too, so that it never removes the temporary name of a save
// that is under way.
Result<UniqueFd> lockDir(const std::string &dir, const std::string &path) {
    UniqueFd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!dirFd) return fail(pathError("open", path, errno));
    if (!lockWithin(dirFd.get(), std::chrono::seconds(5))) return fail(pathError("open", path, EWOULDBLOCK));
    return {std::move(dirFd), {}};
}

// What a save of real may do: replace a regular file, keeping its permissions (fills keep with
// them), or make a new one. Anything else at the name is refused and left as it is: a FIFO, a
// device or a socket is no file of the user's to replace (and a link to /dev/zero, saved as
// root, made it a regular file).
Error checkTarget(const std::string &path, const std::string &real, mode_t &keep, bool &exists) {
    struct stat st {};
    exists = ::lstat(real.c_str(), &st) == 0;
    if (!exists) return errno == ENOENT ? Error() : pathError("write", path, errno);
    if (S_ISDIR(st.st_mode)) return pathError("write", path, EISDIR);
    if (!S_ISREG(st.st_mode))
        return Error("write " + path + ": is " + fileKind(st.st_mode) + ", not a regular file; left as it is",
                     kNotRegularFile);
    keep = st.st_mode & 07777;
    return {};
}

// Removes what interrupted saves of real left beside it; the caller holds the directory's lock.
void removeTemporariesLocked(int dirFd, const std::string &real) {
    // Earlier versions named their temporary files ".<name>.tmp" followed by a random number.
    const std::string prefix = "." + baseName(real) + ".tmp";
    UniqueFd again(::openat(dirFd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    DIR *d = again ? ::fdopendir(again.get()) : nullptr;
    if (!d) return;
    again.release(); // the stream owns it now
    while (struct dirent *ent = ::readdir(d)) {
        std::string_view name = ent->d_name;
        if (!name.starts_with(prefix)) continue;
        std::string_view rest = name.substr(prefix.size());
        if (rest.find_first_not_of("0123456789") != std::string_view::npos) continue;
        ::unlinkat(dirfd(d), ent->d_name, 0);
    }
    ::closedir(d);
}

// Saves by the fixed name take turns on a lock of the directory, not of the temporary file:
// each save renames its temporary away, so a lock on it is gone with it, and a save waiting
// there found a new temporary each time it woke for as long as another process kept saving.
Error replaceThroughTemporaryName(const std::string &path, const std::string &real, std::string_view data,
                                  mode_t mode, bool keepMode) {
    const std::string dir = dirName(real);
    Result<UniqueFd> dirFd = lockDir(dir, path);
    if (dirFd.err) return dirFd.err;

    // Made afresh: one left by an interrupted save (nobody else's while the lock is held) may
    // be linked elsewhere too, or have another mode.
    const std::string tmp = temporaryName(real);
    ::unlink(tmp.c_str());
    UniqueFd fd(::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
    if (!fd) return pathError("open", path, errno);
    // The file replaced keeps its permissions exactly, whatever the umask says.
    int err = keepMode && ::fchmod(fd.get(), mode) != 0 ? errno : 0;
    if (!err) err = writeAll(fd.get(), data);
    if (!err && fsync(fd.get()) != 0) err = errno;
    if (!err && ::rename(tmp.c_str(), real.c_str()) != 0) err = errno;
    if (err) ::unlink(tmp.c_str());
    fd.reset();
    if (err) return pathError("write", path, err);
    syncDir(dir);
    removeTemporariesLocked(dirFd.value.get(), real);
    return {};
}

// The temporary file's data linked in under the fixed temporary name and renamed over real;
// false when linking is not possible here (no /proc, say) and the named way must do.
Result<bool> linkInto(int fd, const std::string &path, const std::string &real) {
    // linkat cannot replace a file, so the data goes in under the fixed temporary name and is
    // renamed over the target from there, under the directory's lock.
    Result<UniqueFd> dirFd = lockDir(dirName(real), path);
    if (dirFd.err) return fail(dirFd.err);
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    const std::string tmp = temporaryName(real);
    ::unlink(tmp.c_str()); // left by an interrupted save
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, tmp.c_str(), AT_SYMLINK_FOLLOW) != 0) return {false, {}};
    if (::rename(tmp.c_str(), real.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        return fail(pathError("write", path, err));
    }
    syncDir(dirName(real));
    removeTemporariesLocked(dirFd.value.get(), real);
    return {true, {}};
}

} // namespace

std::string temporaryName(const std::string &path) {
    return joinPath(dirName(path), "." + baseName(path) + ".tmp");
}

Error writeFileViaTemporaryName(const std::string &path, std::string_view data, mode_t mode) {
    if (path.empty()) return pathError("open", path, ENOENT);
    Result<std::string> target = resolveLinks(path);
    if (target.err) return target.err;
    bool exists = false;
    if (Error e = checkTarget(path, target.value, mode, exists)) return e;
    return replaceThroughTemporaryName(path, target.value, data, mode, exists);
}

Error writeFileAtomic(const std::string &path, std::string_view data, mode_t mode) {
    if (path.empty()) return pathError("open", path, ENOENT);
    Result<std::string> target = resolveLinks(path);
    if (target.err) return target.err;
    const std::string &real = target.value;
    bool exists = false;
    if (Error e = checkTarget(path, real, mode, exists)) return e;

    // An anonymous file has no name to leave behind when the save is interrupted.
    UniqueFd fd(::open(dirName(real).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
    if (!fd) {
        const int e = errno;
        if (e == EOPNOTSUPP || e == EISDIR || e == EINVAL)
            return replaceThroughTemporaryName(path, real, data, mode, exists);
        return pathError("open", path, e);
    }
    // The file replaced keeps its permissions exactly, whatever the umask says.
    int err = exists && ::fchmod(fd.get(), mode) != 0 ? errno : 0;
    if (!err) err = writeAll(fd.get(), data);
    if (!err && fsync(fd.get()) != 0) err = errno;
    if (err) return pathError("write", path, err);
    Result<bool> linked = linkInto(fd.get(), path, real);
    if (linked.err) return linked.err;
    fd.reset();
    if (!linked.value) return replaceThroughTemporaryName(path, real, data, mode, exists);
    return {};
}

void removeStaleTemporaries(const std::string &path) {
    Result<std::string> target = resolveLinks(path);
    if (target.err) return;
    UniqueFd dirFd(::open(dirName(target.value).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A save under way holds the lock and cleans up after itself.
    if (!dirFd || ::flock(dirFd.get(), LOCK_EX | LOCK_NB) != 0) return;
    removeTemporariesLocked(dirFd.get(), target.value);
}

Result<std::string> keepAside(const std::string &path, std::string_view tag) {
    Result<std::string> target = resolveLinks(path);
    if (target.err) return target;
    char stamp[32];
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string first = target.value + "." + std::string(tag) + "-" + stamp;
    for (int n = 1; n < 1000; ++n) {
        const std::string name = n == 1 ? first : first + "-" + std::to_string(n);
        int rc = ::renameat2(AT_FDCWD, target.value.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE);
        if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // No RENAME_NOREPLACE on this file system: a hard link also refuses to replace.
            rc = ::link(target.value.c_str(), name.c_str());
            if (rc == 0) ::unlink(target.value.c_str());
        }
        if (rc == 0) {
            syncDir(dirName(name));
            return {name, {}};
        }
        if (errno == EEXIST) continue;
        if (errno == ENOENT && fileMissing(target.value)) return {}; // nothing to keep
        return fail(pathError("rename", target.value, errno));
    }
    return fail(pathError("rename", target.value, EEXIST));
}

Error makeDirs(const std::string &path, mode_t mode) {
    struct stat st {};
    if (stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return {};
        return pathError("mkdir", path, ENOTDIR);
    }
    std::string clean = cleanPath(path);
    std::string parent = dirName(clean);
    if (parent != clean && parent != "." && parent != "/") {
        if (Error e = makeDirs(parent, mode)) return e;
    }
    if (mkdir(path.c_str(), mode) != 0) {
        int err = errno;
        // Someone else may have made it in between; that is as good.
        if (err == EEXIST && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return {};
        return pathError("mkdir", path, err);
    }
    return {};
}

Result<std::string> makeTempDir(std::string_view prefix) {
    // A relative $TMPDIR would put it wherever the caller happens to be.
    const char *env = absoluteEnv("TMPDIR");
    std::string base = env ? env : "/tmp";
    std::string templ = joinPath(base, std::string(prefix) + "XXXXXX");
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) return fail(pathError("mkdirtemp", templ, errno));
    return {buf.data(), {}};
}

namespace {

int removeAt(int parent, const char *name) {
    if (unlinkat(parent, name, 0) == 0 || errno == ENOENT) return 0;
    if (errno != EISDIR && errno != EPERM) return errno;
    UniqueFd fd(openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!fd) return errno;
    DIR *d = fdopendir(fd.get());
    if (!d) return errno;
    fd.release(); // the stream owns it now
    int first = 0;
    while (struct dirent *ent = readdir(d)) {
        if (!strcmp(ent->d_name, ".") || !strcmp(ent->d_name, "..")) continue;
        int e = removeAt(dirfd(d), ent->d_name);
        if (e && !first) first = e;
    }
    closedir(d);
    if (unlinkat(parent, name, AT_REMOVEDIR) != 0 && errno != ENOENT && !first) first = errno;
    return first;
}

} // namespace

Error removeAll(const std::string &path) {
    if (path.empty()) return {};
    if (int e = removeAt(AT_FDCWD, path.c_str())) return pathError("unlinkat", path, e);
    return {};
}
