/*
 * Tests one cloud on its own, feeding it chosen random numbers and checking the direction, speed
 * and position that come out. Showing a cloud draws a direction and a speed and, except the first
 * time, a height; its side of entry follows from the direction. A single cloud serves all cases of
 * a test, so state carries over from one to the next.
 */
#include "game/views/components/helperClasses/Cloud.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "framework/core/textures/TextureBundle.h"
#include "game/textures/CommonTextures.h"
#include "game/views/components/BackdropWorld.h"
#include "game/views/components/CloudsLayer.h"
#include "platform/runtime/Random.h"

namespace corvath::games::brambletap::views::components::helperClasses {
namespace {

using test::BackdropWorld;

TEST(Cloud, GoesLeftForARandomNumberUpToAHalfAndDriftsAtLeastAFractionOfTheStageWidthPerFrame) {
    BackdropWorld world;  // 384 pixels wide: 0.1152 px per frame at the least
    auto cloud = std::make_shared<Cloud>(
        emberlith::core::textures::TextureBundle::get<textures::CommonTextures>()->cloud2());
    struct Case {
        double direction, speed;  // the random numbers drawn
        int expectedDirection;
        double expectedSpeed;
    };
    // 0.5 itself still goes left. The speed is 0.1152 plus 0.3 times the second number: 0.999
    // gives 0.1152 + 0.2997 = 0.4149.
    for (const Case& c :
         {Case{0.0, 0.0, -1, 0.1152}, Case{0.5, 0.5, -1, 0.2652}, Case{0.500001, 0.999, 1, 0.4149}}) {
        SCOPED_TRACE(c.direction);
        platform::runtime::setRandomSequence({c.direction, c.speed});
        cloud->updateBehaviour();
        EXPECT_EQ(cloud->direction(), c.expectedDirection);
        EXPECT_NEAR(cloud->speed(), c.expectedSpeed, 1e-9);
        // Taken afresh for each case, since the same cloud has already moved in the earlier ones.
        const double x = cloud->x();
        cloud->move();
        EXPECT_NEAR(cloud->x(), x + c.expectedDirection * c.expectedSpeed, 1e-9);
    }
}

TEST(Cloud, ShowsAtItsPointTheFirstTimeAndLaterEntersFromTheSideItDriftsFrom) {
    BackdropWorld world;
    CloudsLayer clouds(false);
    auto cloud = std::make_shared<Cloud>(
        emberlith::core::textures::TextureBundle::get<textures::CommonTextures>()->cloud1());
    const double width = cloud->width();
    struct Case {
        const char* name;
        bool firstTime;
        std::vector<double> random;  // direction, speed, height
        double x, y;                 // pixels, at half the design size
    };
    // Moving left, the height is 700 times the third number, rounded to the nearest: 0.9999 gives
    // 700 units, 350 px. Moving right it is 600 times, rounded down: 0.9999 gives 599 units, 299.5
    // px, and 0.0014 gives 0.84, so 0.
    const Case cases[] = {
        {"first time, at its point", true, {0.9, 0.0}, 100, 35},
        {"moving left: at the right edge, up to 700 units down", false, {0.1, 0.0, 0.5}, 384, 175},
        {"rounded to the nearest unit", false, {0.1, 0.0, 0.9999}, 384, 350},
        {"moving right: just beyond the left edge, up to 599 units down",
         false,
         {0.9, 0.0, 0.9999},
         -width,
         299.5},
        {"rounded down", false, {0.9, 0.0, 0.0014}, -width, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::runtime::setRandomSequence(c.random);
        cloud->show(clouds, c.firstTime, 200, 70);
        EXPECT_DOUBLE_EQ(cloud->x(), c.x);
        EXPECT_DOUBLE_EQ(cloud->y(), c.y);
        EXPECT_EQ(cloud->parent(), &clouds);
        EXPECT_EQ(cloud->speed(), 0.1152);
    }
}

}  // namespace
}  // namespace corvath::games::brambletap::views::components::helperClasses
