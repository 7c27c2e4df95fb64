#include "base/files.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <glib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

std::string errnoText(int err) {
    std::string text = std::strerror(err);
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' &&
        !(text.size() > 1 && text[1] >= 'A' && text[1] <= 'Z'))
        text[0] = static_cast<char>(text[0] + 32);
    return text;
}

Error pathError(std::string_view op, std::string_view path, int err) {
    std::string text(op);
    text += ' ';
    text += path;
    text += ": ";
    text += errnoText(err);
    return Error(std::move(text));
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

Result<std::string> readFile(const std::string &path) {
    Result<std::string> r;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        r.err = pathError("open", path, errno);
        return r;
    }
    struct stat st {};
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0)
        r.value.reserve(static_cast<size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            r.err = pathError("read", path, errno);
            r.value.clear();
            break;
        }
        if (n == 0) break;
        r.value.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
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
        if (depth >= 40) {
            r.err = pathError("open", path, ELOOP);
            return r;
        }
        std::vector<char> buf(static_cast<size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
        ssize_t n = readlink(r.value.c_str(), buf.data(), buf.size());
        if (n < 0) {
            r.err = pathError("readlink", r.value, errno);
            return r;
        }
        std::string target(buf.data(), static_cast<size_t>(n));
        r.value = target[0] == '/' ? target : joinPath(dirName(r.value), target);
    }
}

bool writeAll(int fd, std::string_view data, int &err) {
    const char *p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

Error writeFileAtomic(const std::string &path, std::string_view data, mode_t mode) {
    if (path.empty()) return pathError("open", path, ENOENT);
    Result<std::string> target = resolveLinks(path);
    if (target.err) return target.err;
    const std::string &real = target.value;
    std::string dir = dirName(real);
    size_t slash = real.rfind('/');
    std::string base = slash == std::string::npos ? real : real.substr(slash + 1);

    // O_EXCL with our own random names instead of mkstemp, so that the new file is created
    // with mode and the umask applies as for any other new file.
    std::string tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = joinPath(dir, "." + base + ".tmp" + std::to_string(g_random_int()));
        fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd < 0 && errno != EEXIST) return pathError("open", path, errno);
    }
    if (fd < 0) return pathError("open", path, EEXIST);

    int err = 0;
    bool ok = writeAll(fd, data, err);
    if (ok && fsync(fd) != 0) ok = false, err = errno;
    if (::close(fd) != 0 && ok) ok = false, err = errno;
    if (ok && rename(tmp.c_str(), real.c_str()) != 0) ok = false, err = errno;
    if (!ok) {
        unlink(tmp.c_str());
        return pathError("write", path, err);
    }
    // The rename itself must reach the disk too; a failure here loses nothing already written.
    int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        fsync(dfd);
        ::close(dfd);
    }
    return {};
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
    Result<std::string> r;
    const char *env = std::getenv("TMPDIR");
    std::string base = env && *env ? env : "/tmp";
    std::string templ = joinPath(base, std::string(prefix) + "XXXXXX");
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) {
        r.err = pathError("mkdirtemp", templ, errno);
        return r;
    }
    r.value = buf.data();
    return r;
}

namespace {

int removeAt(int parent, const char *name) {
    if (unlinkat(parent, name, 0) == 0 || errno == ENOENT) return 0;
    if (errno != EISDIR && errno != EPERM) return errno;
    int fd = openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return errno;
    DIR *d = fdopendir(fd);
    if (!d) {
        int e = errno;
        ::close(fd);
        return e;
    }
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
