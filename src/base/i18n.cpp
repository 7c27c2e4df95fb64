#include "base/i18n.h"

#include <climits>
#include <clocale>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <libintl.h>
#include <unistd.h>

// glibc's (and GNU gettext's) counter of loaded catalogues: raising it makes gettext forget
// the translations it has cached, as a change of LANGUAGE requires.
extern "C" int _nl_msg_cat_cntr;

namespace {

// Bound once, on the first word asked for or the first choice of a language.
void bindDomain() {
    static const bool bound = [] {
        ::bindtextdomain(kTextDomain, localeDir().c_str());
        ::bind_textdomain_codeset(kTextDomain, "UTF-8");
        return true;
    }();
    (void)bound;
}

bool cLocale(const char *name) {
    return !name || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

} // namespace

const char *tr(const char *english) {
    bindDomain();
    return ::dgettext(kTextDomain, english);
}

const char *trn(const char *one, const char *many, unsigned long n) {
    bindDomain();
    return ::dngettext(kTextDomain, one, many, n);
}

std::string printed(const char *format, ...) {
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string out(n > 0 ? static_cast<size_t>(n) : 0, '\0');
    if (n > 0) std::vsnprintf(out.data(), out.size() + 1, format, again);
    va_end(again);
    return out;
}

std::string messageLanguages(std::string_view code) {
    if (code.empty()) return "en";
    // The catalogues are of the variants CLDR's words are of: Brazil's Portuguese, China's
    // Chinese.
    if (code == "pt") return "pt_BR:pt";
    if (code == "zh") return "zh_CN:zh";
    return std::string(code);
}

std::string localeDir() {
    if (const char *dir = std::getenv("ZELVORN_PICKER_LOCALEDIR"); dir && *dir) return dir;
    char exe[PATH_MAX];
    if (!::realpath("/proc/self/exe", exe)) return ZV_LOCALE_DIR_INSTALLED;
    std::string dir(exe);
    dir.erase(dir.rfind('/'));
    return dir + "/" ZV_LOCALE_DIR_FROM_BIN;
}

void useMessageLanguage(std::string_view code) {
    bindDomain();
    // gettext ignores LANGUAGE in the C locale, which is what a system without the user's
    // locale gives: the C locale in UTF-8 stands in for it, changing nothing else.
    if (cLocale(std::setlocale(LC_MESSAGES, nullptr))) {
        std::setlocale(LC_MESSAGES, "");
        if (cLocale(std::setlocale(LC_MESSAGES, nullptr)) && !code.empty())
            std::setlocale(LC_MESSAGES, "C.UTF-8");
    }
    ::setenv("LANGUAGE", messageLanguages(code).c_str(), 1);
    ++_nl_msg_cat_cntr;
}
