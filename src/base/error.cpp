#include "base/error.h"

#include <cstring>

std::string errnoText(int err) {
    // The GNU strerror_r: safe on the socket and paste threads, where strerror is not.
    char buf[128];
    std::string text = ::strerror_r(err, buf, sizeof buf);
    // "No such file or directory" reads as a cause after a colon; "EOF" and the like stay.
    if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z' &&
        !(text.size() > 1 && text[1] >= 'A' && text[1] <= 'Z'))
        text[0] = static_cast<char>(text[0] + 32);
    return text;
}

Error sysError(std::string_view what, int err) {
    std::string text(what);
    text += ": ";
    text += errnoText(err);
    return Error(std::move(text));
}
