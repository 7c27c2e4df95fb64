// Unicode text helpers: simple lower-casing, white-space splitting and trimming, %q quoting.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// True for the white space that separates words: GLib's space characters together with
// \v, U+0085 and the rest of the Unicode White_Space set.
bool isSpaceRune(unsigned int rune);
// True for what quoteGo leaves as it is: letters, marks, numbers, punctuation, symbols and
// the ASCII space.
bool isPrintableRune(unsigned int rune);

// Lower-cases character by character with the simple (one-to-one) Unicode mapping.
// Bytes that are not valid UTF-8 pass through unchanged.
std::string lowerText(std::string_view text);
// The same, appended to out.
void appendLower(std::string &out, std::string_view text);

// The words of text separated by runs of white space; no empty words.
std::vector<std::string_view> splitFields(std::string_view text);

// text without white space at either end.
std::string_view trimSpace(std::string_view text);

// text as a double-quoted literal with escapes, the way Go's %q writes it: printable
// characters as they are, \a \b \f \n \r \t \v, \xNN for other control bytes and invalid
// UTF-8, \uNNNN or \UNNNNNNNN for other non-printable characters.
std::string quoteGo(std::string_view text);
