/*
 * Shows that a seed fixes the numbers random() returns and that a script is served ahead of them.
 */
#include "platform/runtime/Random.h"

#include <gtest/gtest.h>

#include <vector>

using namespace platform::runtime;
namespace rt = platform::runtime;  // POSIX has a ::random() too

TEST(Random, ASeedFixesTheSequenceAndAScriptComesFirst) {
    setRandomSeed(42);
    std::vector<double> first;
    for (int i = 0; i < 5; ++i) first.push_back(rt::random());
    for (double v : first) EXPECT_TRUE(v >= 0 && v < 1);
    setRandomSeed(42);
    setRandomSequence({0.25, 1.5, -1});
    EXPECT_EQ(rt::random(), 0.25);
    EXPECT_LT(rt::random(), 1.0);
    EXPECT_EQ(rt::random(), 0.0);
    // The three scripted values used up none of the seeded sequence.
    EXPECT_EQ(rt::random(), first[0]);
}
