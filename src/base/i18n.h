// The program's words in the user's language, through glibc's gettext: the catalogues of the
// text domain "zelvorn-picker", found in ../share/locale beside the program's directory (the
// same in the build tree as installed), or in ZELVORN_PICKER_LOCALEDIR when set.
#pragma once

#include <string>
#include <string_view>

inline constexpr const char *kTextDomain = "zelvorn-picker";

// english in the language in use, or english itself when its catalogue has no translation.
const char *tr(const char *english) __attribute__((format_arg(1)));
// The form for n of a text with a singular and a plural ("%d match", "%d matches").
const char *trn(const char *one, const char *many, unsigned long n)
    __attribute__((format_arg(1), format_arg(2)));
// format filled in as printf does (translations may number their arguments: "%2$s %1$s").
std::string printed(const char *format, ...) __attribute__((format(printf, 1, 2)));
// Marks a text for the catalogue where it is written down; tr translates it where it is shown.
constexpr const char *N_(const char *english) {
    return english;
}

// Messages in code's language from now on (a code of data/language; "" is English). Runs
// on the main thread before other threads read messages: it sets the environment's LANGUAGE,
// which is how glibc's gettext is told a language other than the locale's.
void useMessageLanguage(std::string_view code);
// gettext's language list for code: "pt" -> "pt_BR:pt", "" -> "en".
std::string messageLanguages(std::string_view code);
// Where the catalogues are looked for.
std::string localeDir();
