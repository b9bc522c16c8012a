/*
 * Checks the lines written by the three log levels, read back through LogCapture. Each line is a
 * prefix followed by the message in quotes, after {0}, {1} and so on have been replaced by the
 * arguments. The spacing around WARN and INFO belongs to the prefix.
 */
#include "framework/core/utils/Log.h"

#include <gtest/gtest.h>

#include "support/LogCapture.h"

namespace emberlith::core::utils {
namespace {

TEST(Log, EachLevelWritesItsPrefixAndTheQuotedInterpolatedText) {
    support::LogCapture log;
    Log::error("Loading texture IO error: {0}", "a.png");
    Log::warn("{0} of {1}", 3, 0.5);
    Log::info("plain");
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0], "[Emberlith] ERROR: \"Loading texture IO error: a.png\"");
    EXPECT_EQ(log.lines()[1], "[Emberlith]  WARN:  \"3 of 0.5\"");
    EXPECT_EQ(log.lines()[2], "[Emberlith]  INFO: \"plain\"");
}

}  // namespace
}  // namespace emberlith::core::utils
