/*
 * Reduces the environment's locale settings to one language code, with "" standing for English,
 * and holds the code search works with. chooseLanguage does the deciding, and automaticLanguage
 * runs it once and caches the result. current() starts from that cache and is overwritten by
 * setSearchLanguage, while useLanguage hands one code to search and messages alike.
 */
#include "data/language.h"

#include "base/i18n.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace {

constexpr std::array<std::string_view, 8> kKnown = {"de", "es", "fr", "it", "pt", "ja", "zh", "ru"};

// The language part of a locale name: "pt_BR.UTF-8@euro" -> "pt".
std::string_view languageOf(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_.@"));
}

bool isEmpty(const char *v) {
    return !v || !*v;
}

// What one name says: a known code, "" for English, or nothing (unknown).
bool decides(std::string_view name, std::string &out) {
    const std::string_view code = languageOf(name);
    if (code == "en" || code == "C" || code == "POSIX") {
        out.clear();
        return true;
    }
    // out stays untouched on failure, so chooseLanguage can try one name after another with the
    // same string.
    if (!knownLanguage(code)) return false;
    out = code;
    return true;
}

std::string &current() {
    static std::string chosen = automaticLanguage();
    return chosen;
}

} // namespace

bool knownLanguage(std::string_view code) {
    return std::find(kKnown.begin(), kKnown.end(), code) != kKnown.end();
}

LanguageEnv languageEnv() {
    return {std::getenv("ZELVORN_PICKER_LANGUAGE"), std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
            std::getenv("LC_MESSAGES"), std::getenv("LANG")};
}

std::string chooseLanguage(const LanguageEnv &env) {
    std::string out;
    if (!isEmpty(env.override) && decides(env.override, out)) return out;
    // The first non-empty value wins even when its language is unknown: LC_ALL=sv_SE hides
    // LANG=de_DE.
    const char *locale = !isEmpty(env.lcAll)        ? env.lcAll
                         : !isEmpty(env.lcMessages) ? env.lcMessages
                                                    : env.lang;
    if (isEmpty(locale)) return "";
    // glibc reads LANGUAGE only when the locale is not C: a program run in the C locale
    // speaks English whatever LANGUAGE says.
    const std::string_view code = languageOf(locale);
    if (code == "C" || code == "POSIX") return "";
    // With "sv:de:fr", sv decides nothing, the list shrinks to "de:fr" and de is returned. An "en"
    // entry also ends the search, giving "".
    for (std::string_view list = isEmpty(env.language) ? "" : env.language; !list.empty();) {
        const size_t colon = list.find(':');
        if (decides(list.substr(0, colon), out)) return out;
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return decides(locale, out) ? out : "";
}

const std::string &automaticLanguage() {
    static const std::string chosen = chooseLanguage(languageEnv());
    return chosen;
}

void useLanguage(std::string_view code) {
    const std::string chosen = code == "en"          ? std::string()
                               : knownLanguage(code) ? std::string(code)
                                                     : automaticLanguage();
    // Search goes first: its first use of current() caches the environment's choice before
    // useMessageLanguage can alter LANGUAGE.
    setSearchLanguage(chosen);
    useMessageLanguage(chosen);
}

std::string_view searchLanguage() {
    // The view points into the string setSearchLanguage replaces, so it must not be kept across a
    // change.
    return current();
}

void setSearchLanguage(std::string_view code) {
    current() = std::string(code);
}
