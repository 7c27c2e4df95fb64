/*
 * Validates an activation token and carries it on a command line; writing and parsing both go
 * through usableToken, so an unusable token is dropped and the word still stands.
 */
#include "instance/activation.h"

#include "base/text.h"

#include <cstdlib>

namespace {

constexpr size_t kMaxToken = 255;

} // namespace

bool usableToken(std::string_view token) {
    if (token.empty() || token.size() > kMaxToken) return false;
    // Bytes from 0x80 up fail whether char is signed (below ' ') or unsigned (above '~').
    for (char c : token)
        if (c <= ' ' || c > '~') return false;
    return true;
}

std::string ownActivationToken() {
    for (const char *name : {"XDG_ACTIVATION_TOKEN", "DESKTOP_STARTUP_ID"}) {
        const char *v = std::getenv(name);
        if (v && usableToken(v)) return v;
    }
    return "";
}

std::string wordWithToken(std::string_view word, std::string_view token) {
    std::string line(word);
    if (usableToken(token)) {
        line += ' ';
        line += token;
    }
    return line;
}

std::string_view tokenOfLine(std::string_view line) {
    line = trimSpace(line);
    const size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return {};
    const std::string_view token = trimSpace(line.substr(blank + 1));
    // Text with a further blank inside, as in "toggle a b", is refused whole, not cut.
    return usableToken(token) ? token : std::string_view{};
}
