// The built-in catalogue answers what people type: every query of its acceptance list
// (tools/catalogue/queries.txt) finds at least 5 faces and nine in ten find at least 10,
// counted by the picker's own loader and search over the committed catalogue file.
#include "base/files.h"
#include "data/catalogue.h"
#include "data/search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Parses a list of typed queries grouped by topic, checks the list's own shape, then runs each
// query through Filter over an index loaded from the committed JSON. The helpers report read,
// parse and load failures through EXPECT and still return a value, so a test goes on with an empty
// list or index until a size check fails. The index is loaded once and shared, while the list is
// read again by each test that asks for it.
constexpr size_t kFloor = 5;
constexpr size_t kGoal = 10;
constexpr double kGoalShare = 0.9;

struct Query {
    std::string topic;
    std::string text;
    bool operator==(const Query &) const = default;
};

// Returns a view into the caller's text, so it must not outlive that text. Stripping '\r' makes a
// list with CRLF endings read the same as one with plain newlines.
std::string_view trimmed(std::string_view s) {
    const char *blank = " \t\r";
    size_t a = s.find_first_not_of(blank);
    if (a == std::string_view::npos) return {};
    // For "  ice cream \r" a is 2 and the last kept character is at 10, so the length is 10 - 2 +
    // 1 = 9.
    return s.substr(a, s.find_last_not_of(blank) - a + 1);
}

// The list's format: "[topic]" opens a topic, "#" starts a comment line, every other
// non-blank line is one query of the current topic. The first fault found is reported.
std::vector<Query> parseList(std::string_view text, std::string &error) {
    std::vector<Query> out;
    std::string topic;
    size_t lineNo = 0;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        std::string_view line = trimmed(text.substr(0, nl));
        // The npos case needs its own branch: npos + 1 wraps to 0, and the loop would read the
        // same last line forever.
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNo;
        if (line.empty() || line.front() == '#') continue;
        // One character cannot be both brackets, so the line has at least two and size() - 2
        // cannot wrap below zero.
        if (line.front() == '[' && line.back() == ']') {
            topic = std::string(trimmed(line.substr(1, line.size() - 2)));
            // A nameless heading also clears the topic, so the queries after it are dropped until
            // a named one comes; the first error is kept.
            if (topic.empty() && error.empty())
                error = "line " + std::to_string(lineNo) + ": a topic without a name";
            continue;
        }
        if (topic.empty()) {
            if (error.empty())
                error = "line " + std::to_string(lineNo) + ": a query before the first [topic]";
            continue;
        }
        out.push_back({topic, std::string(line)});
    }
    return out;
}

std::string sourceFile(const char *path) {
    Result<std::string> r = readFile(path);
    EXPECT_FALSE(r.err) << path << ": " << r.err.text();
    return r.err ? std::string() : r.value;
}

std::vector<Query> acceptanceList() {
    std::string error;
    std::vector<Query> list = parseList(sourceFile(ZV_CATALOGUE_QUERIES), error);
    EXPECT_EQ(error, "") << ZV_CATALOGUE_QUERIES;
    return list;
}

const Index &committedCatalogue() {
    // Built on the first call and kept for the whole run. A failed load leaves an empty index
    // here, which the entry count check then stops at.
    static IndexPtr index = [] {
        Result<IndexPtr> r = loadIndex(sourceFile(ZV_CATALOGUE_JSON));
        EXPECT_FALSE(r.err) << ZV_CATALOGUE_JSON << ": " << r.err.text();
        return r.err ? std::make_shared<Index>() : r.value;
    }();
    return *index;
}

// Counts the places where a word starts: "ice cream" has them at 0 and 4. A run of spaces is one
// gap, and a tab is not a gap at all.
size_t words(std::string_view q) {
    size_t n = 0;
    for (size_t i = 0; i < q.size(); ++i)
        if (q[i] != ' ' && (i == 0 || q[i - 1] == ' ')) ++n;
    return n;
}

} // namespace

TEST(CatalogueQueries, ListReadsTopicsCommentsAndQueries) {
    std::string error;
    EXPECT_EQ(parseList("# about the list\n\n[food]\ndonut\n  ice cream \r\n# aside\n[sky ]\nmoon\n", error),
              (std::vector<Query>{{"food", "donut"}, {"food", "ice cream"}, {"sky", "moon"}}));
    EXPECT_EQ(error, "");

    struct Bad {
        std::string text, error;
    } bad[] = {
        {"donut\n[food]\ncake\n", "line 1: a query before the first [topic]"},
        {"[food]\ncake\n[ ]\nmoon\n", "line 3: a topic without a name"},
    };
    for (const Bad &b : bad) {
        std::string err;
        parseList(b.text, err);
        EXPECT_EQ(err, b.error) << b.text;
    }
}

TEST(CatalogueQueries, ListIsBroadAndWrittenAsPeopleType) {
    std::vector<Query> list = acceptanceList();
    std::set<std::string> topics, seen;
    std::vector<std::string> bad;
    for (const Query &q : list) {
        topics.insert(q.topic);
        bool lower = std::none_of(q.text.begin(), q.text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
        // Since words() gives 2 for "ice  cream" as well, the doubled space has to be looked for
        // separately.
        if (words(q.text) < 1 || words(q.text) > 2 || !lower || q.text.find("  ") != std::string::npos)
            bad.push_back("[" + q.topic + "] " + q.text);
        // Only the text is the key, so a query repeated under another topic is reported too.
        if (!seen.insert(q.text).second) bad.push_back("[" + q.topic + "] " + q.text + " (listed twice)");
    }
    EXPECT_GE(list.size(), 400u);
    EXPECT_GE(topics.size(), 12u);
    EXPECT_TRUE(bad.empty()) << "queries should be one or two lower-case words, each listed once:"
                             << ::testing::PrintToString(bad);
}

TEST(CatalogueQueries, EveryQueryFindsEnoughFaces) {
    const Index &index = committedCatalogue();
    ASSERT_GE(index.Entries.size(), 6500u);
    // A word no face carries finds nothing, or the counts below would prove nothing.
    EXPECT_TRUE(Filter(index, "qzxv", "").empty());

    std::vector<Query> list = acceptanceList();
    ASSERT_FALSE(list.empty());
    std::string underFloor, underGoal;
    size_t atGoal = 0;
    for (const Query &q : list) {
        size_t found = Filter(index, q.text, "").size();
        std::string shown = "\n  [" + q.topic + "] " + q.text + ": " + std::to_string(found);
        // A query below the floor is below the goal as well and shows up in both reports.
        if (found < kFloor) underFloor += shown;
        if (found < kGoal)
            underGoal += shown;
        else
            ++atGoal;
    }
    EXPECT_EQ(underFloor, "") << "queries that find fewer than " << kFloor << " faces:";
    // With 405 queries the share is 364.5, so 365 of them must reach the goal.
    EXPECT_GE(static_cast<double>(atGoal), kGoalShare * static_cast<double>(list.size()))
        << atGoal << " of " << list.size() << " queries find " << kGoal
        << " faces or more; these find fewer:" << underGoal;
}
