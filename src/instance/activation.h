// The activation token of the --toggle that asked for the panel, carried over the instance
// socket after the word ("toggle TOKEN"), so that a compositor that honours tokens may give
// the panel the keyboard focus. Older clients send the bare word and keep working.
#pragma once

#include <string>
#include <string_view>

// The token this process was started with: XDG_ACTIVATION_TOKEN (Wayland), else
// DESKTOP_STARTUP_ID (X11); "" when neither is set or the value is not a usable token.
std::string ownActivationToken();

// A usable token: 1 to 255 printable ASCII characters, no blank. Anything else is refused, so
// that the line stays one word and a token never carries control characters into the toolkit.
bool usableToken(std::string_view token);

// word, and the token after a blank when there is a usable one.
std::string wordWithToken(std::string_view word, std::string_view token);

// The token after the word on a socket line ("toggle TOKEN\n"), "" when there is none or it is
// not usable.
std::string_view tokenOfLine(std::string_view line);
