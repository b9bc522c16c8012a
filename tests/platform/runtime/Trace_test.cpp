/*
 * Checks that trace lines go to the innermost live LogCapture and that ending it hands them back
 * to the outer one.
 */
#include "platform/runtime/Trace.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

using platform::runtime::trace;

TEST(Trace, LinesReachTheInstalledSinkAndNestedCapturesRestoreTheirPredecessor) {
    support::LogCapture outer;
    trace("first");
    {
        support::LogCapture inner;
        trace("second");
        EXPECT_EQ(inner.lines(), std::vector<std::string>{"second"});
    }
    trace("third");
    EXPECT_EQ(outer.lines(), (std::vector<std::string>{"first", "third"}));
    // "first" and "third" each contain an i, so count matches substrings, not whole lines.
    EXPECT_EQ(outer.count("i"), 2u);
}
