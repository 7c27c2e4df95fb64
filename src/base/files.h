// Files and directories: whole-file reads, safe replacement, directories, temporary directories.
#pragma once

#include "base/error.h"

#include <string>
#include <string_view>
#include <sys/types.h>

// Lexically cleaned path: no doubled separators, no "." elements, ".." resolved where it can
// be, no trailing separator; "" becomes ".".
std::string cleanPath(std::string_view path);
// a and b joined with one separator and cleaned; an empty part is left out.
std::string joinPath(std::string_view a, std::string_view b);
// Everything but the last element, cleaned: "/a/b/c.json" -> "/a/b", "c.json" -> ".".
std::string dirName(std::string_view path);

// No limit on the size of a file read.
inline constexpr size_t kNoSizeLimit = static_cast<size_t>(-1);
// The kinds of readFile's refusals, for callers that treat them apart from a file that is
// simply missing or unreadable: err.is(kNotRegularFile).
inline constexpr ErrorKind kNotRegularFile = ErrorKind::notRegularFile;
inline constexpr ErrorKind kOverSizeLimit = ErrorKind::overSizeLimit;

// The whole file. Only a regular file (or a link to one) is read: a FIFO, a device or a
// socket is refused before it is opened, so a planted FIFO cannot hang the reader, and a
// file of more than limit bytes is refused too, naming the limit.
Result<std::string> readFile(const std::string &path, size_t limit = kNoSizeLimit);
// "64 KiB", "16 MiB", "12 bytes": a size as the limit errors name it.
std::string sizeText(size_t bytes);
// True when nothing is at path (a dangling link counts as nothing): the case in which a
// reader falls back to its defaults without a word.
bool fileMissing(const std::string &path);

// A file of the user's that may not exist yet (favourites, settings): no path or no file reads
// as T's default; a file that exists but cannot be read is an error, and one that reads is
// handed to decode, a function of std::string_view returning Result<T>; its error is told as
// "PATH: " and decode's text.
template <class T, class Decode>
Result<T> readOptionalFile(const std::string &path, size_t limit, Decode decode) {
    if (path.empty()) return {};
    Result<std::string> file = readFile(path, limit);
    if (file.err) {
        if (fileMissing(path)) return {};
        return fail(std::move(file.err));
    }
    Result<T> decoded = decode(std::string_view(file.value));
    if (decoded.err) {
        std::string text = path + ": " + decoded.err.text();
        decoded.err = Error::wrap(std::move(text), std::move(decoded.err));
    }
    return decoded;
}

// Replaces the contents of path with data so that a reader (or a crash) sees either the old
// file or the new one, never a part of it: the bytes go to an anonymous temporary file in the
// target's directory (O_TMPFILE), are flushed to disk, linked in under the file's fixed
// temporary name and renamed over the target, under a lock of the directory. A crash leaves at
// most that one name, which the next save, or removeStaleTemporaries at start, removes. A file
// replaced keeps its permissions; a new one gets mode (before the umask). Only a regular file
// is replaced: a FIFO, a device or a socket at path is left as it is and refused (kind
// kNotRegularFile), a directory too. When path is a symbolic link the file it leads to is
// replaced and the link stays.
Error writeFileAtomic(const std::string &path, std::string_view data, mode_t mode = 0644);
// The same through the fixed temporary name alone, as on a file system without O_TMPFILE;
// writeFileAtomic falls back to it there.
Error writeFileViaTemporaryName(const std::string &path, std::string_view data, mode_t mode = 0644);
// ".<name>.tmp" beside path: the one temporary name saves of path use.
std::string temporaryName(const std::string &path);

// Moves the file at path (the file a symbolic link leads to, the link staying) aside to
// "<path>.<tag>-YYYYMMDD-HHMMSS" in the same directory, adding "-2", "-3"... rather than
// replacing anything already there. Returns the new path, or "" when there was no file.
Result<std::string> keepAside(const std::string &path, std::string_view tag);

// Removes the temporary files that interrupted saves of path left beside it (the fixed name
// and the numbered ones of earlier versions), unless a save of that directory is under way.
// Run at start, so that a kill during a save leaves nothing for long.
void removeStaleTemporaries(const std::string &path);

// Creates path and every missing parent with mode (before the umask). An existing directory
// is fine; an existing non-directory is an error.
Error makeDirs(const std::string &path, mode_t mode);

// A new, uniquely named directory whose name begins with prefix, in $TMPDIR or else /tmp.
Result<std::string> makeTempDir(std::string_view prefix);
// Removes path and everything below it; a missing path is not an error.
Error removeAll(const std::string &path);

// "<op> <path>: <errno text>", the shape of every file error (see sysError).
Error pathError(std::string_view op, std::string_view path, int err);
