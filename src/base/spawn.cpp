/*
 * Starts a child through posix_spawn with its standard streams redirected by file actions, and
 * puts into words the status a child ended with. Arguments and environment are copied first,
 * because posix_spawn wants null-terminated arrays of writable strings; the copies need to live
 * only until it returns. spawnQuiet does not wait: the caller reaps the pid and can give the
 * status to exitText.
 */
#include "base/spawn.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <string_view>
#include <sys/wait.h>

extern char **environ;

namespace {

// The caller's environment with extra's "NAME=value" entries set on top.
std::vector<std::string> childEnvironment(const std::vector<std::string> &extra) {
    std::vector<std::string> out;
    for (char **e = environ; *e; ++e) {
        const std::string_view entry(*e);
        const std::string_view name = entry.substr(0, entry.find('='));
        // An override needs '=' right after the same name: "PATHS=x" leaves PATH alone. The size
        // test keeps that index inside x.
        bool replaced = false;
        for (const std::string &x : extra)
            replaced = replaced || (x.size() > name.size() && x.compare(0, name.size(), name) == 0 &&
                                    x[name.size()] == '=');
        if (!replaced) out.emplace_back(entry);
    }
    out.insert(out.end(), extra.begin(), extra.end());
    return out;
}

} // namespace

Result<pid_t> spawnQuiet(const std::vector<std::string> &argv, const QuietChild &how) {
    if (argv.empty()) return fail(Error("no command"));
    // The pointers in args point into these strings, so copies must not change before the spawn.
    std::vector<std::string> copies = argv;
    std::vector<char *> args;
    for (std::string &a : copies)
        args.push_back(a.data());
    args.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attr);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (how.stderrFd < 0)
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    else
        posix_spawn_file_actions_adddup2(&actions, how.stderrFd, 2); // dup2 clears close-on-exec
    // dup2 onto itself clears close-on-exec (glibc 2.29 and later).
    if (how.passFd >= 0) posix_spawn_file_actions_adddup2(&actions, how.passFd, how.passFd);
    if (how.newSession) posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
    std::vector<std::string> envCopies = childEnvironment(how.env);
    std::vector<char *> envp;
    for (std::string &e : envCopies)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int rc = ::posix_spawn(&pid, args[0], &actions, &attr, args.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    // posix_spawn returns the error number instead of setting errno, hence rc.
    if (rc != 0) return fail(sysError("start " + argv[0], rc));
    return {pid, {}};
}

// Takes the raw status from waitpid, not an exit code: on Linux 768 (3 << 8) gives "exit status
// 3".
std::string exitText(int status) {
    if (WIFEXITED(status))
        return WEXITSTATUS(status) == 0 ? "" : "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("signal: ") + ::strsignal(WTERMSIG(status));
    return "ended abnormally";
}
