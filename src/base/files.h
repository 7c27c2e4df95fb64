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

Result<std::string> readFile(const std::string &path);

// Replaces the contents of path with data so that a reader (or a crash) sees either the old
// file or the new one, never a part of it: the bytes go to a fresh file beside the target,
// are flushed to disk and then renamed over it. A new file gets mode (before the umask).
// When path is a symbolic link the file it leads to is replaced and the link stays.
Error writeFileAtomic(const std::string &path, std::string_view data, mode_t mode = 0644);

// Creates path and every missing parent with mode (before the umask). An existing directory
// is fine; an existing non-directory is an error.
Error makeDirs(const std::string &path, mode_t mode);

// A new, uniquely named directory whose name begins with prefix, in $TMPDIR or else /tmp.
Result<std::string> makeTempDir(std::string_view prefix);
// Removes path and everything below it; a missing path is not an error.
Error removeAll(const std::string &path);

// The platform's error text for errno value err, in lower case: "no such file or directory".
std::string errnoText(int err);
// "<op> <path>: <errno text>", the shape of every file error.
Error pathError(std::string_view op, std::string_view path, int err);
