/*
 * Checks the error type: its kind, its chain of causes, its way into a Result and the texts made
 * from errno. Callers can branch on the kind, found anywhere along the chain, while the wording
 * stays free to change.
 */
#include "base/error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {

TEST(Error, KindsAreFoundThroughWrapsAndTextsDecideNothing) {
    const Error plain("already running");
    EXPECT_TRUE(plain.is(ErrorKind::other));
    EXPECT_FALSE(plain.is(ErrorKind::alreadyRunning)); // the same words are not the kind

    const Error cause("a: is a symbolic link", ErrorKind::unusableSocketDir);
    // Two wraps put the cause two levels down. The outer error's own kind is other, yet is() finds
    // the kind at the bottom.
    const Error outer = Error::wrap("b: " + cause.text(), Error::wrap("c: " + cause.text(), cause));
    EXPECT_EQ(outer.kind(), ErrorKind::other);
    EXPECT_TRUE(outer.is(ErrorKind::unusableSocketDir));
    EXPECT_FALSE(outer.is(ErrorKind::foreignListener));
    ASSERT_NE(outer.cause(), nullptr);
    ASSERT_NE(outer.cause()->cause(), nullptr);
    EXPECT_EQ(outer.cause()->cause()->text(), cause.text());

    EXPECT_FALSE(Error().is(ErrorKind::other)); // no error is of no kind
}

TEST(Error, FailBuildsAFailedResultOfAnyType) {
    Result<std::vector<int>> list = fail(Error("no list", ErrorKind::overSizeLimit));
    EXPECT_TRUE(list.value.empty());
    EXPECT_EQ(list.err.text(), "no list");
    EXPECT_TRUE(list.err.is(ErrorKind::overSizeLimit));

    // The return type makes fail() convert to a Result of int, whose value must then be 0 and not
    // left unset.
    auto number = []() -> Result<int> { return fail(Error("no number")); }();
    EXPECT_EQ(number.value, 0);
    EXPECT_EQ(number.err.text(), "no number");
}

TEST(Error, ErrnoTextsReadAsCausesAfterAColon) {
    struct Case {
        int err;
        std::string want;
    } cases[] = {
        {ENOENT, "no such file or directory"}, {EACCES, "permission denied"},   {EPIPE, "broken pipe"},
        {ECONNREFUSED, "connection refused"},  {EDOTDOT, "RFS specific error"}, // an initialism keeps its
                                                                                // capitals
    };
    // System messages start with a capital, which is lowered to read on after a colon; "RFS" must
    // not become "rFS".
    for (const Case &c : cases)
        EXPECT_EQ(errnoText(c.err), c.want) << c.err;
    EXPECT_EQ(sysError("bind /run/x.sock", EADDRINUSE).text(), "bind /run/x.sock: address already in use");
    EXPECT_TRUE(sysError("x", EIO).is(ErrorKind::other));
}

} // namespace
