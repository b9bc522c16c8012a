/*
 * Checks the offset that places an item of one size inside a space of another, by alignment word.
 * For a space of 100 and an item of 40, centring gives (100 - 40) / 2 = 30 and the far edge gives
 * 100 - 40 = 60. A word of the other axis, or an unknown one, returns the first argument
 * unchanged.
 */
#include "framework/core/utils/AlignUtil.h"

#include <gtest/gtest.h>

namespace emberlith::core::utils {
namespace {

TEST(AlignUtil, OffsetsFollowTheAlignmentWordAndReturnTheValueForAnyOther) {
    struct Case {
        const char* word;
        double h;
        double v;
    };
    const Case cases[] = {
        {"center", 30, 30}, {"right", 60, 100},   {"left", 0, 100}, {"bottom", 100, 60},
        {"top", 100, 0},    {"middle", 100, 100}, {"", 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(AlignUtil::getHOffset(100, 40, c.word), c.h);
        EXPECT_EQ(AlignUtil::getVOffset(100, 40, c.word), c.v);
    }
}

}  // namespace
}  // namespace emberlith::core::utils
