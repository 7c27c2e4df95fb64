/*
 * Covers the memory of picks: recordUse folds each pick into a list kept with the latest pick in
 * front, frecency weighs an entry at a given time, and decodeRecent, readRecent, saveRecent and
 * clearRecent deal with its stored form. recentPath says where the file belongs, and an empty path
 * means there is no such place. picked() replays picks in the order given, and byFrecency() ranks
 * the result. Times are seconds around kNow.
 */
#include "data/recent.h"
#include "support/clock.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// The list after picking faces at the given times, in order.
RecentList picked(const std::vector<std::pair<std::string, int64_t>> &picks) {
    RecentList list;
    for (const auto &[face, at] : picks)
        list = recordUse(std::move(list), face, at);
    return list;
}

std::vector<std::string> byFrecency(RecentList list, int64_t now) {
    // The sort is stable, so equal scores stay in list order, the latest pick first. The list came
    // by value, so the caller's order is untouched.
    std::stable_sort(list.begin(), list.end(), [now](const RecentUse &a, const RecentUse &b) {
        return frecency(a, now) > frecency(b, now);
    });
    std::vector<std::string> out;
    for (const RecentUse &u : list)
        out.push_back(u.face);
    return out;
}

TEST(RecentPath, LivesInTheStateDirectory) {
    struct Case {
        const char *state, *home, *want;
    };
    // Trailing slashes are dropped. An empty or relative state directory gives way to .local/state
    // under the home directory, and with neither there is no path.
    const Case cases[] = {
        {"/s//", "/h", "/s/zelvorn-picker/recent.json"},
        {"", "/h", "/h/.local/state/zelvorn-picker/recent.json"},
        {"relative", "/h", "/h/.local/state/zelvorn-picker/recent.json"},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        EnvGuard s("XDG_STATE_HOME", c.state), h("HOME", c.home);
        EXPECT_EQ(recentPath(), c.want) << c.state << " " << c.home;
    }
}

TEST(Frecency, WeighsCountsByAge) {
    // Five picks a week ago (one a day over the days before) against one pick today, and the
    // same five a month ago: a busy week outweighs a single pick; a busy month long gone does not.
    struct Case {
        const char *name;
        std::vector<std::pair<std::string, int64_t>> picks;
        std::vector<std::string> want;
    };
    // "five" picked once a day for five days, the last of them daysAgo days ago; "once" an hour ago.
    auto fiveThenOnce = [](int64_t daysAgo) {
        std::vector<std::pair<std::string, int64_t>> picks;
        // For 7 this gives days 11, 10, 9, 8 and 7, oldest first.
        for (int64_t d = daysAgo + 4; d >= daysAgo; --d)
            picks.emplace_back("five", kNow - d * kDay);
        picks.emplace_back("once", kNow - 3600);
        return picks;
    };
    // With scores that halve at every half-life, the first two cases hold together for a half-life
    // of roughly 4 to 13 days; a change of kRecentHalfLife well beyond that turns one of them
    // over.
    const Case cases[] = {
        {"five last week, one today", fiveThenOnce(7), {"five", "once"}},
        {"five a month ago, one today", fiveThenOnce(30), {"once", "five"}},
        {"same count, the later first", {{"a", kNow - 2 * kDay}, {"b", kNow - kDay}}, {"b", "a"}},
        {"twice today over once today", {{"a", kNow - 60}, {"b", kNow - 120}, {"b", kNow - 30}}, {"b", "a"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(byFrecency(picked(c.picks), kNow), c.want) << c.name;
}

TEST(Frecency, HalvesEveryHalfLife) {
    RecentList list = picked({{"a", kNow}});
    EXPECT_DOUBLE_EQ(frecency(list[0], kNow), 1.0);
    EXPECT_DOUBLE_EQ(frecency(list[0], kNow + kRecentHalfLife), 0.5);
    // Here now is a day before the last use. The negative age counts as none; otherwise the score
    // would rise above 1.
    EXPECT_DOUBLE_EQ(frecency(list[0], kNow - kDay), 1.0) << "a clock set back adds nothing";
}

TEST(RecordUse, MovesThePickToTheFrontAndCounts) {
    RecentList list = picked({{"a", kNow}, {"b", kNow + 1}, {"a", kNow + 2}});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].face, "a");
    EXPECT_EQ(list[0].count, 2);
    EXPECT_EQ(list[0].last, kNow + 2);
    EXPECT_EQ(list[1].face, "b");
    // Passing list without a move hands over a copy, so list itself is left to compare with. The
    // call after this one tries a face one byte longer than kRecentFaceBytes.
    EXPECT_EQ(recordUse(list, "", kNow), list) << "an empty face is not remembered";
    EXPECT_EQ(recordUse(list, std::string(kRecentFaceBytes + 1, 'x'), kNow), list);
}

TEST(RecordUse, CapForgetsTheWeakestButNeverTheNewest) {
    RecentList list;
    // One strong old favourite of habit, then more faces than the cap, each picked once.
    for (int i = 0; i < 20; ++i)
        list = recordUse(std::move(list), "habit", kNow - kDay);
    // habit and f0 to f(kRecentEntries - 2) fill the list, so the last six picks each push one
    // face out, beginning with f0, the oldest of those picked once.
    for (size_t i = 0; i < kRecentEntries + 5; ++i)
        list = recordUse(std::move(list), "f" + std::to_string(i), kNow + static_cast<int64_t>(i));
    ASSERT_EQ(list.size(), kRecentEntries);
    EXPECT_EQ(list.front().face, "f" + std::to_string(kRecentEntries + 4));
    EXPECT_TRUE(std::any_of(list.begin(), list.end(), [](const RecentUse &u) { return u.face == "habit"; }))
        << "twenty picks yesterday outweigh one pick of the faces forgotten";
    EXPECT_FALSE(std::any_of(list.begin(), list.end(), [](const RecentUse &u) { return u.face == "f0"; }));

    // Every remembered face picked twice: the new face, picked once, weighs least, and stays.
    RecentList busy;
    for (size_t i = 0; i < kRecentEntries; ++i)
        for (int twice = 0; twice < 2; ++twice)
            busy = recordUse(std::move(busy), "b" + std::to_string(i), kNow);
    busy = recordUse(std::move(busy), "new", kNow);
    ASSERT_EQ(busy.size(), kRecentEntries);
    EXPECT_EQ(busy.front().face, "new");
}

TEST(DecodeRecent, KeepsWellShapedUsesAndDropsTheRest) {
    struct Case {
        const char *text;
        std::vector<std::string> faces;
        bool err;
    };
    // A use needs a face and a count above 0; last and score may be absent, unknown keys are
    // ignored, and key names match in either letter case. Elements that fall short are skipped one
    // by one, a repeated face is kept once, and null is an empty list, while an object or broken
    // text fails as a whole.
    const Case cases[] = {
        {R"([{"face":"a","count":2,"last":5,"score":1.5},{"face":"b","count":1,"last":4}])",
         {"a", "b"},
         false},
        {R"([{"face":"a","count":1},{"face":"a","count":3}])", {"a"}, false},
        {R"([{"face":"","count":1},{"face":"b","count":0},{"count":1},7,null,{"face":"c","count":1}])",
         {"c"},
         false},
        {R"([{"FACE":"a","Count":1,"extra":true}])", {"a"}, false},
        {R"(null)", {}, false},
        {R"({"face":"a"})", {}, true},
        {R"([{"face":"a",)", {}, true},
    };
    for (const Case &c : cases) {
        Result<RecentList> r = decodeRecent(c.text);
        EXPECT_EQ(static_cast<bool>(r.err), c.err) << c.text;
        std::vector<std::string> faces;
        // The list is read after a failure too: the text that breaks off must give no faces,
        // though its first one has been named by then.
        for (const RecentUse &u : r.value)
            faces.push_back(u.face);
        EXPECT_EQ(faces, c.faces) << c.text;
    }
    // A use without a score scores its count.
    EXPECT_DOUBLE_EQ(decodeRecent(R"([{"face":"a","count":3,"last":1}])").value[0].score, 3.0);
}

TEST(DecodeRecent, ReadsAtMostTheCap) {
    std::string text = "[";
    for (size_t i = 0; i < kRecentEntries * 2; ++i)
        text += (i ? "," : "") + std::string(R"({"face":"f)") + std::to_string(i) + R"(","count":1})";
    text += "]";
    EXPECT_EQ(decodeRecent(text).value.size(), kRecentEntries);
}

TEST(SaveRecent, RoundTripsPrivatelyAndClears) {
    TempDir tmp;
    // A mask of 022 would turn 0666 into 0644, so the 0600 checked below has to come from
    // saveRecent itself.
    UmaskGuard mask(022);
    const std::string path = tmp.file("state/zelvorn-picker/recent.json");
    RecentList list = picked({{"(>_<)", kNow}, {"a\nb", kNow + 1}, {"(>_<)", kNow + 2}});
    ASSERT_FALSE(saveRecent(path, list));
    Result<RecentList> back = readRecent(path);
    ASSERT_FALSE(back.err) << back.err.text();
    EXPECT_EQ(back.value, list);
    struct stat st {};
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_FALSE(clearRecent(path));
    EXPECT_TRUE(fileMissing(path));
    EXPECT_FALSE(clearRecent(path)) << "clearing what is not there is fine";
    // recentPath returns an empty path when it finds no directory, and saveRecent answers that
    // with an error.
    EXPECT_TRUE(saveRecent("", list)) << "no state directory";
}

TEST(ReadRecent, RefusesWhatIsNotAFile) {
    TempDir tmp;
    const std::string fifo = tmp.file("recent.json");
    // Opening a pipe for reading normally blocks until a writer comes, and none does here, so a
    // plain open would stall the test.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    Result<RecentList> r = readRecent(fifo); // must not hang
    EXPECT_TRUE(r.err);
    EXPECT_TRUE(r.value.empty());
    putFile(tmp.file("big.json"), std::string(kRecentLimit + 1, ' '));
    EXPECT_TRUE(readRecent(tmp.file("big.json")).err);
    // A missing file is no error, unlike one that is a byte over kRecentLimit: before the first
    // pick there is nothing to read.
    EXPECT_FALSE(readRecent(tmp.file("missing.json")).err);
}

} // namespace
