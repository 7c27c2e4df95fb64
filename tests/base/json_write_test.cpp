/*
 * Fixes the exact bytes the JSON writers produce for strings, numbers and string arrays. Each test
 * compares whole output against a table or literal, so a change in escaping or number format shows
 * up here.
 */
#include "base/json_write.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(JsonQuote, EscapesTheWayTheFilesAreWritten) {
    struct Case {
        std::string in, want;
    };
    const Case cases[] = {
        {"", R"("")"},
        {"plain", R"("plain")"},
        {"a\"b\\c", R"("a\"b\\c")"},
        {"\n\r\t", R"("\n\r\t")"},
        {std::string("\x00\x01\x08\x0c\x1f", 5), R"("\u0000\u0001\u0008\u000c\u001f")"},
        {"\x7f", "\"\x7f\""},
        {"<3 & >", R"("\u003c3 \u0026 \u003e")"},
        {"(>_<)", R"j("(\u003e_\u003c)")j"},
        {"a\u2028b\u2029c", R"("a\u2028b\u2029c")"},
        {"\xff", R"("\ufffd")"},
        {"a\xe2\x82z", R"("a\ufffd\ufffdz")"},
        {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},
        {"¯\\_(ツ)_/¯", R"j("¯\\_(ツ)_/¯")j"},
        {"\U0001f600/", "\"\U0001f600/\""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(jsonQuote(c.in), c.want) << c.in;
}

TEST(JsonNumber, WritesTheShortestForm) {
    struct Case {
        double in;
        std::string want;
    };
    // Exponents start at 1e21 and below 0.000001, without zero padding: 1e-7, not 1e-07. JSON has
    // no NaN or infinity, so both become null.
    const Case cases[] = {
        {7, "7"},
        {4.5, "4.5"},
        {17.3, "17.3"},
        {1.07, "1.07"},
        {0, "0"},
        {-2.25, "-2.25"},
        {100, "100"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {0.000001, "0.000001"},
        {1e-7, "1e-7"},
        {1.5e-10, "1.5e-10"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(jsonNumber(c.in), c.want) << c.in;
}

// No space follows the comma, and elements are escaped as jsonQuote does.
TEST(JsonStringArray, IsCompact) {
    EXPECT_EQ(jsonStringArray({}), "[]");
    EXPECT_EQ(jsonStringArray({"a"}), R"(["a"])");
    EXPECT_EQ(jsonStringArray({"(>_<)", "b\"c"}), R"j(["(\u003e_\u003c)","b\"c"])j");
}

} // namespace
