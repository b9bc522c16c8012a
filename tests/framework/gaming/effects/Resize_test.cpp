/*
 * Checks that a resize changes the element's size rule and lays it out again as it runs: while the
 * width goes from 100 through 200 to 300, the centred x follows as (400 - width) / 2, from 150
 * through 100 to 50.
 */
#include "framework/gaming/effects/Resize.h"

#include <gtest/gtest.h>

#include "framework/gaming/effects/EffectsFixture.h"

namespace corvath::gaming::effects::test {
namespace {

using namespace layouts;

class ResizeTest : public EffectsTest {};

TEST_F(ResizeTest, RulesThatDependOnTheSizeFollowAtEveryStep) {
    auto element = box({$width(100), $height(50), $hCenter(0)});
    EXPECT_EQ(element->x(), 150);
    auto resize = std::make_shared<Resize>(element, 500, 300);
    resize->play();
    advance(250);
    EXPECT_EQ(element->width(), 200);
    EXPECT_EQ(element->x(), 100);
    advance(250);
    EXPECT_EQ(element->width(), 300);
    EXPECT_EQ(element->x(), 50);
    EXPECT_EQ(element->height(), 50);
    EXPECT_EQ(element->getLayout($width)->value(), 300);
}

}  // namespace
}  // namespace corvath::gaming::effects::test
