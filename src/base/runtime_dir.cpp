/*
 * Finds a directory for runtime files by trying places in a fixed order, and works out the path of
 * the state directory. An absolute $XDG_RUNTIME_DIR wins at once and is not examined; otherwise
 * candidates() lists the places and unusable() creates and checks one after another until one
 * passes. The reason for each refusal is kept, so that a caller can report it. The environment is
 * read afresh on each call.
 */
#include "base/runtime_dir.h"

#include "base/files.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

const char *absoluteEnv(const char *name) {
    const char *v = std::getenv(name);
    return v && v[0] == '/' ? v : nullptr;
}

std::vector<std::string> ignoredEnvironment() {
    std::vector<std::string> out;
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR", "TMPDIR"}) {
        const char *v = std::getenv(name);
        // An empty value counts as unset, so it gets no line here.
        if (v && *v && v[0] != '/')
            out.push_back(std::string("$") + name + " is not an absolute path (\"" + v + "\"); ignored");
    }
    return out;
}

namespace {

// The longest socket path a directory may lead to: its name must fit sun_path with its NUL.
constexpr size_t kSocketNameRoom =
    sizeof(sockaddr_un{}.sun_path) - 1 - std::char_traits<char>::length("/zelvorn-picker.sock");

// Why dir is no place for this user's runtime files, after making it if missing; "" when it is.
std::string unusable(const std::string &dir) {
    // EEXIST is no failure: the checks below decide whether what is already there will do.
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return errnoText(errno);
    struct stat st {};
    // lstat rather than stat, which would follow a link and report the owner and mode of its
    // target.
    if (::lstat(dir.c_str(), &st) != 0) return errnoText(errno);
    if (S_ISLNK(st.st_mode)) return "is a symbolic link, not a directory of this user's own";
    if (!S_ISDIR(st.st_mode)) return "is not a directory";
    if (st.st_uid != ::geteuid()) return "belongs to another user (uid " + std::to_string(st.st_uid) + ")";
    // A single group or other bit is enough to refuse: 0700 passes, 0750 does not.
    if (st.st_mode & 077) {
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
        return std::string("is open to other users (mode ") + mode + ")";
    }
    return "";
}

std::vector<std::string> candidates() {
    std::vector<std::string> out;
    std::string state;
    if (const char *s = absoluteEnv("XDG_STATE_HOME"))
        state = s;
    else if (const char *home = absoluteEnv("HOME"))
        state = std::string(home) + "/.local/state";
    if (!state.empty()) {
        // The 4 below is the length of "/run". With Linux's 108-byte sun_path the room is 108 - 1
        // - 20 = 87, so parent may have up to 83 bytes.
        const std::string parent = joinPath(state, "zelvorn-picker");
        // Made only when the socket fits: a deep home otherwise gets folders it never uses.
        if (parent.size() + 4 <= kSocketNameRoom && !makeDirs(parent, 0700)) out.push_back(parent + "/run");
    }
    const char *tmp = absoluteEnv("TMPDIR");
    const std::string first = joinPath(tmp ? tmp : "/tmp", "zelvorn-picker-" + std::to_string(::getuid()));
    out.push_back(first);
    for (int n = 2; n <= 9; ++n)
        out.push_back(first + "-" + std::to_string(n));
    return out;
}

} // namespace

RuntimeDir findRuntimeDir() {
    RuntimeDir r;
    if (const char *xdg = absoluteEnv("XDG_RUNTIME_DIR")) {
        r.path = xdg;
        return r;
    }
    r.own = true;
    for (const std::string &dir : candidates()) {
        // Tested before unusable(), which would otherwise create a directory that no socket can
        // use.
        if (dir.size() > kSocketNameRoom) {
            r.skipped.push_back(dir + ": too long a path for a socket");
            continue;
        }
        std::string why = unusable(dir);
        if (why.empty()) {
            r.path = dir;
            return r;
        }
        r.skipped.push_back(dir + ": " + why);
    }
    // Only the first refusal becomes the error; the rest stay in skipped.
    r.err =
        Error(r.skipped.empty() ? "no runtime directory" : r.skipped.front(), ErrorKind::unusableSocketDir);
    return r;
}

std::string runtimeDir() {
    return findRuntimeDir().path;
}

Result<std::string> stateDir() {
    const char *state = absoluteEnv("XDG_STATE_HOME");
    std::string base;
    if (state) {
        base = state;
    } else {
        const char *home = std::getenv("HOME");
        if (!home || !*home) return fail(Error("neither $XDG_STATE_HOME nor $HOME are defined"));
        base = std::string(home) + "/.local/state";
    }
    return {joinPath(base, "zelvorn-picker"), {}};
}
