/*
 * Pins down the JSON reading helpers with tables of input and exact expected output, error wording
 * included. The first cases work on raw text: name folding, the nesting limit and the offset where
 * json-glib's reading departs from JSON. The later ones parse a document and pass its members to
 * typed getters, or read a whole string array in one call. An Error tests true when something
 * failed, so EXPECT_FALSE around a call means it succeeded.
 */
#include "base/json_read.h"

#include <gtest/gtest.h>

namespace {

TEST(JsonFoldEqual, FoldsCaseLikeTheClassicDecoder) {
    struct Case {
        std::string name, key;
        bool want;
    };
    // Folding goes beyond ASCII, but the whole name must match, and a dash is not an underscore.
    // The lone byte \xff is not valid UTF-8 and does not match even itself.
    const Case cases[] = {
        {"accent", "accent", true},
        {"ACCENT", "accent", true},
        {"Paste_After_Pick", "paste_after_pick", true},
        {"\u212a", "k", true},                 // Kelvin sign folds to k
        {"\u017fhow_tags", "show_tags", true}, // long s folds to s
        {"accen", "accent", false},
        {"accents", "accent", false},
        {"t", "c", false},
        {"", "", true},
        {"\xff", "\xff", false},
        {"paste-after-pick", "paste_after_pick", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(jsonFoldEqual(c.name, c.key), c.want) << c.name << " vs " << c.key;
}

// Brackets are counted outside strings only, and the place is the first bracket too many.
TEST(JsonDepthError, RefusesOnlyNestingBeyondTheLimit) {
    // Exactly at the limit: the 64th bracket is still accepted, so one more in front makes the
    // 65th the first refused.
    const std::string deepest = std::string(64, '[') + std::string(64, ']');
    struct Case {
        std::string text, want;
    };
    // Places are line:column, both counted from 1. In the two-line case the outer brace is level 1
    // and two spaces precede the 64 inner ones, so the last of those reaches level 65 at column 2
    // + 64 = 66.
    const Case cases[] = {
        {deepest, ""},
        {"[" + deepest + "]", "1:65: nested deeper than 64 levels"},
        {std::string(100000, '[') + std::string(100000, ']'), "1:65: nested deeper than 64 levels"},
        {"[\"" + std::string(100, '[') + "\"]", ""},
        {"[\"\\\"" + std::string(100, '{') + "\"]", ""}, // an escaped quote does not end the string
        {"{\"a\":\n  " + std::string(64, '{') + "}", "2:66: nested deeper than 64 levels"},
        {std::string(64, '[') + std::string(64, ']') + std::string(64, '['), ""}, // depth, not count
        {std::string(70, ']') + std::string(64, '['), ""}, // closers first go below zero
    };
    // The text is cut to 80 bytes because one case is 200000 brackets long and would flood a
    // failure message.
    for (const Case &c : cases)
        EXPECT_EQ(jsonDepthError(c.text).text(), c.want) << c.text.substr(0, 80);
    EXPECT_EQ(jsonDepthError("[[[", 2).text(), "1:3: nested deeper than 2 levels");
}

// Where json-glib's reading first leaves JSON's: a quote or slash outside every string.
TEST(JsonGlibDeparture, FindsTheFirstQuoteOrSlashOutsideStrings) {
    // The wanted value is a byte offset from 0, or npos when nothing departs. A single quote
    // counts too: in the second case it stands at offset 1, right after the bracket.
    const std::pair<std::string, size_t> cases[] = {
        {"[\"it's\", \"a/b\", \"\\\"'\"]", std::string::npos},
        {"['\"', [[[]]]]", 1},
        {"[1, /* \" */ 2]", 4},
        {"[\"a\\\\\"//x]", 6}, // an escaped backslash ends nothing: the quote after it does
        {"", std::string::npos},
    };
    for (const auto &[text, want] : cases)
        EXPECT_EQ(jsonGlibDeparture(text), want) << text;
    EXPECT_EQ(jsonPlace("ab\ncd\nef", 7), "3:2");
    EXPECT_EQ(jsonPlace("ab", 0), "1:1");
}

TEST(JsonDoc, RefusesDeepNestingBeforeParsing) {
    JsonDoc doc;
    // The depth error comes back from parse with "json: " put before the place.
    Error err = doc.parse(std::string(100000, '[') + std::string(100000, ']'));
    EXPECT_EQ(err.text(), "json: 1:65: nested deeper than 64 levels");
    // Three real levels with four brackets inside a string, which must not count towards the
    // depth.
    EXPECT_FALSE(doc.parse("[[[\"[[[[\"]]]"));
}

// The result is the index of the key in the list, or -1 when no key matches even by folding.
TEST(JsonMemberKey, PrefersAnExactMatch) {
    // "a" and "A" are both keys: each name goes to its own, another spelling to the first fold.
    EXPECT_EQ(jsonMemberKey("A", {"a", "A"}), 1);
    EXPECT_EQ(jsonMemberKey("a", {"a", "A"}), 0);
    EXPECT_EQ(jsonMemberKey("T", {"t", "c", "g", "l"}), 0);
    EXPECT_EQ(jsonMemberKey("L", {"t", "c", "g", "l"}), 3);
    EXPECT_EQ(jsonMemberKey("x", {"t", "c", "g", "l"}), -1);
}

TEST(JsonGetters, NullKeepsWrongTypeFails) {
    JsonDoc doc;
    // ASSERT stops the test here, since the object taken from the root below is only usable after
    // a successful parse. doc must also outlive obj, because simdjson's objects are views into the
    // parsed document.
    ASSERT_FALSE(doc.parse(R"({"s":"x","n":null,"b":true,"i":3,"l":["a",null,"b"],"bad":["a",1]})"));
    simdjson::dom::object obj = doc.root().get_object().value();

    // A value set beforehand shows that null succeeds without touching the target, rather than
    // emptying it.
    std::string s = "keep";
    EXPECT_FALSE(jsonGetString(obj["n"].value(), s, "S.n"));
    EXPECT_EQ(s, "keep");
    EXPECT_FALSE(jsonGetString(obj["s"].value(), s, "S.s"));
    EXPECT_EQ(s, "x");
    Error e = jsonGetString(obj["i"].value(), s, "S.i");
    EXPECT_EQ(e.text(), "json: cannot unmarshal number into S.i of type string");
    // A failed read leaves the target with its earlier value.
    EXPECT_EQ(s, "x");

    bool b = false;
    EXPECT_FALSE(jsonGetBool(obj["n"].value(), b, "S.n"));
    EXPECT_FALSE(b);
    EXPECT_FALSE(jsonGetBool(obj["b"].value(), b, "S.b"));
    EXPECT_TRUE(b);
    EXPECT_EQ(jsonGetBool(obj["s"].value(), b, "S.s").text(),
              "json: cannot unmarshal string into S.s of type bool");

    // A list is replaced, not appended to: "old" is gone, and the null element becomes an empty
    // string in its place.
    std::vector<std::string> list = {"old"};
    EXPECT_FALSE(jsonGetStringList(obj["l"].value(), list, "S.l"));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "", "b"}));
    // The wrong type is the second element, after a good "a". The list still holds all three
    // earlier values, so no partly read result reaches the caller.
    EXPECT_TRUE(jsonGetStringList(obj["bad"].value(), list, "S.bad"));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(jsonGetStringList(obj["s"].value(), list, "S.s"));
    // Null empties a list, unlike the string above, which keeps its value.
    EXPECT_FALSE(jsonGetStringList(obj["n"].value(), list, "S.n"));
    EXPECT_TRUE(list.empty());
}

TEST(JsonReadStringArray, AcceptsOnlyArraysOfStrings) {
    struct Case {
        std::string in;
        bool ok;
        std::vector<std::string> want;
    };
    // Null reads as an empty list, and a null element as an empty string. Empty input, a trailing
    // comma and text after the closing bracket are errors, and a failure yields no elements, even
    // those read before it.
    const Case cases[] = {
        {R"([])", true, {}},
        {R"(null)", true, {}},
        {R"(["a","\u003cb\u003e","<c>"])", true, {"a", "<b>", "<c>"}},
        {R"(["a",null])", true, {"a", ""}},
        {R"(["a",1])", false, {}},
        {R"(["a",["b"]])", false, {}},
        {R"({"a":"b"})", false, {}},
        {R"("a")", false, {}},
        {R"(["a",])", false, {}},
        {R"(["a"] x)", false, {}},
        {"", false, {}},
    };
    for (const Case &c : cases) {
        Result<std::vector<std::string>> r = jsonReadStringArray(c.in);
        EXPECT_EQ(!r.err, c.ok) << c.in << ": " << r.err.text();
        EXPECT_EQ(r.value, c.want) << c.in;
        if (r.err) {
            // rfind with position 0 can only match at the very start, so this checks the prefix.
            // The message must also stay on one line.
            EXPECT_EQ(r.err.text().rfind("json: ", 0), 0u) << r.err.text();
            EXPECT_EQ(r.err.text().find('\n'), std::string::npos) << r.err.text();
        }
    }
}

} // namespace
