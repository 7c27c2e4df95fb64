// The language whose words search knows beside English, chosen once at start from the
// environment as gettext would choose the language of messages.
#pragma once

#include <string>
#include <string_view>

// The languages search knows beside English, by their code: de es fr it pt ja zh ru.
bool knownLanguage(std::string_view code);

// The environment's say, each value as getenv gives it (nullptr when unset).
struct LanguageEnv {
    const char *override = nullptr; // ZELVORN_PICKER_LANGUAGE
    const char *language = nullptr; // LANGUAGE
    const char *lcAll = nullptr;
    const char *lcMessages = nullptr;
    const char *lang = nullptr;
};
LanguageEnv languageEnv();

// The code of the language the environment chooses, "" for English alone. The override
// decides when it names a known language or English ("en", "C"); otherwise, as in glibc,
// the messages locale (LC_ALL, then LC_MESSAGES, then LANG) decides: C, POSIX or none
// means English alone, and LANGUAGE is read only beside another locale, its first entry
// that is English or known winning over the locale's own language.
std::string chooseLanguage(const LanguageEnv &env);

// The language the environment chose when the program first asked: the settings' Automatic.
// Kept, because choosing a language changes the environment's LANGUAGE for gettext.
const std::string &automaticLanguage();

// The language search uses, chosen from the environment at first use.
std::string_view searchLanguage();
// Puts another in its place ("" for English alone); for the self-test and the tests.
void setSearchLanguage(std::string_view code);

// Search and the program's messages in code's language ("" English alone); a code not known
// means the environment's choice.
void useLanguage(std::string_view code);
