// The exact JSON writers: compact strings and arrays, shortest numbers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// s as a JSON string: " and \ escaped, \n \r \t as such, other control characters as \u00XX,
// < > & as \u003c \u003e \u0026, U+2028 and U+2029 escaped, invalid UTF-8 as \ufffd.
std::string jsonQuote(std::string_view s);

// The shortest decimal that reads back as v: 7 -> "7", 17.3 -> "17.3"; exponent form below
// 1e-6 and from 1e21 on ("1e-7", "1e+21"). Not-a-number and infinities have no JSON form
// and are written as null.
std::string jsonNumber(double v);

// A compact array of strings: ["a","b"], [] when empty.
std::string jsonStringArray(const std::vector<std::string> &items);
