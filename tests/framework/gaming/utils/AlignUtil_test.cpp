/*
 * Checks the placing of a 768-unit box in a 1000-unit span: centring gives (1000 - 768) / 2 = 116,
 * the far edge gives 232, and a word for the other axis returns the 1000 unchanged.
 */
#include "framework/gaming/utils/AlignUtil.h"

#include <gtest/gtest.h>

namespace corvath::gaming::utils {
namespace {

TEST(AlignUtil, KnownWordsPlaceTheBoxAndOthersReturnTheValue) {
    struct Case {
        const char* align;
        double horizontal, vertical;
    };
    for (const Case& c : {Case{"center", 116, 116}, Case{"right", 232, 1000}, Case{"left", 0, 1000},
                          Case{"bottom", 1000, 232}, Case{"top", 1000, 0}}) {
        SCOPED_TRACE(c.align);
        EXPECT_EQ(AlignUtil::alignHorizontal(1000, 768, c.align), c.horizontal);
        EXPECT_EQ(AlignUtil::alignVertical(1000, 768, c.align), c.vertical);
    }
}

}  // namespace
}  // namespace corvath::gaming::utils
