/*
 * Checks the starry sky behind the city: where its stars stand, when it is flattened, and how its
 * stars and clouds move on the main juggler. Each test shows a city layer in a backdrop world,
 * advances virtual time and reads the display objects directly. The two constructor flags decide
 * whether the stars and the clouds animate, and both do by default. Expected values follow from a
 * linear shrink from 1 to 0.2 and back, with a half-cycle that differs from star to star.
 */
#include "game/views/components/Background.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "BackdropWorld.h"
#include "game/views/components/CityLayer2013.h"
#include "platform/display/Rect.h"

namespace corvath::games::brambletap::views::components {
namespace {

using test::BackdropWorld;

// A star's centre on the screen, and its centre on the design canvas at half size.
platform::display::Point centreOf(const Background::Image& star, BackdropWorld& world) {
    // Measures bounds in the screen's space, so the result includes the star's pivot, scale and
    // rotation as well as its parents' offsets.
    const auto box = star.getBounds(&world.screen());
    return {box.x + box.width / 2, box.y + box.height / 2};
}

// The clouds' positions, in order.
std::vector<platform::display::Point> cloudPoints(const CloudsLayer& clouds) {
    std::vector<platform::display::Point> points;
    for (const auto& cloud : clouds.animatedClouds()) points.push_back({cloud->x(), cloud->y()});
    return points;
}

// Expected values are design units halved: star 0 at (220, 90) with size 60 must be centred at
// (110, 45) and 30 wide.
TEST(Background, PlacesTwelveStarsCentredOnTheirPointsAtTheirSizes) {
    BackdropWorld world;
    auto city = std::make_shared<CityLayer2013>(false, false);
    world.show(city);
    const auto& stars = city->background->stars();
    ASSERT_EQ(stars.size(), 12u);
    struct Case {
        size_t index;
        double x, y, size;  // design units
    };
    for (const Case& c : {Case{0, 220, 90, 60}, Case{1, 51, 56, 60}, Case{2, 548, 331, 30},
                          Case{8, 450, 135, 16}, Case{9, 680, 474, 16}, Case{11, 108, 435, 30}}) {
        SCOPED_TRACE(c.index);
        const auto centre = centreOf(*stars[c.index], world);
        EXPECT_NEAR(centre.x, c.x / 2, 1e-9);
        EXPECT_NEAR(centre.y, c.y / 2, 1e-9);
        EXPECT_DOUBLE_EQ(stars[c.index]->width(), c.size / 2);
    }
    // Sky, stars, then the clouds over the whole background.
    EXPECT_EQ(city->background->getChildAt(0), city->background->sky());
    // The sky is child 0 and the twelve stars take 1 to 12, which puts the clouds at 13.
    EXPECT_EQ(city->background->getChildAt(13), city->background->clouds);
    EXPECT_EQ(city->background->clouds->width(), 384);
    EXPECT_FALSE(city->background->touchable());
}

// Flattening follows the stage: off before the backdrop is shown, on while it is there and off
// once it is hidden. The cloud positions are taken before showing, so any shift on arrival would
// also be noticed.
TEST(Background, AStillBackdropIsFlattenedOnTheStageItsStarsAndCloudsStandAndNothingJoinsTheJuggler) {
    BackdropWorld world;
    auto city = std::make_shared<CityLayer2013>(false, false);
    const auto clouds = cloudPoints(*city->background->clouds);
    EXPECT_FALSE(city->background->isFlattened());
    world.show(city);
    EXPECT_TRUE(city->background->isFlattened());
    EXPECT_TRUE(city->background->animations.empty());
    world.rt().advance(4000);
    EXPECT_EQ(world.mainJuggler().numObjects(), 0u);
    for (const auto& star : city->background->stars()) {
        EXPECT_EQ(star->scaleX(), 1);
        EXPECT_EQ(star->rotation(), 0);
    }
    EXPECT_EQ(cloudPoints(*city->background->clouds), clouds);
    world.hide(city);
    EXPECT_FALSE(city->background->isFlattened());
}

// Moving clouds alone are enough to rule out flattening, since a flattened picture would not show
// them drift. The cloud layer itself is what joins the juggler.
TEST(Background, StillStarsWithMovingCloudsAreNotFlattenedAndOnlyTheCloudsDrift) {
    BackdropWorld world;
    auto city = std::make_shared<CityLayer2013>(false, true);
    const auto clouds = cloudPoints(*city->background->clouds);
    world.show(city);
    EXPECT_FALSE(city->background->isFlattened());
    EXPECT_TRUE(world.mainJuggler().contains(city->background->clouds.get()));
    world.rt().runFrames(10);
    EXPECT_NE(cloudPoints(*city->background->clouds), clouds);
    for (const auto& star : city->background->stars()) EXPECT_EQ(star->scaleX(), 1);
}

TEST(Background, EachStarShrinksToAFifthAndGrowsBackInItsOwnCycleWhileTurning) {
    BackdropWorld world;
    auto city = std::make_shared<CityLayer2013>();
    world.show(city);
    const auto& stars = city->background->stars();
    const auto first = centreOf(*stars[0], world);
    // Star 8 has a half-cycle of 2000 ms, star 1 of 3000 ms.
    world.rt().advance(1000);
    // Index 7 is the eighth star: halfway through its 2000 ms shrink it stands at 1 - 0.8 / 2 =
    // 0.6. The first star has done a third of its 3000 ms, which gives about 0.733.
    EXPECT_NEAR(stars[7]->scaleX(), 0.6, 0.01);
    EXPECT_NEAR(stars[0]->scaleY(), 1 - 0.8 / 3, 0.01);
    EXPECT_NEAR(stars[0]->rotation(), 1.2, 0.02);
    world.rt().advance(1000);
    EXPECT_NEAR(stars[7]->scaleX(), 0.2, 0.01);
    world.rt().advance(1000);
    EXPECT_NEAR(stars[0]->scaleX(), 0.2, 0.01);
    // At 1.2 radians per second, three seconds make 3.6, which is past pi and so reads as about
    // -2.683.
    EXPECT_NEAR(stars[0]->rotation(), 3.6 - 2 * std::numbers::pi, 0.02) << "kept within (-pi, pi]";
    EXPECT_NEAR(stars[7]->scaleX(), 0.6, 0.01) << "on its way back";
    // The centre has to stay put although scale and angle have both changed, which holds only if
    // the pivot is the star's middle.
    const auto turned = centreOf(*stars[0], world);
    EXPECT_NEAR(turned.x, first.x, 1e-6) << "turns and shrinks about its centre";
    EXPECT_NEAR(turned.y, first.y, 1e-6);
    world.rt().advance(3000);
    EXPECT_NEAR(stars[0]->scaleX(), 1, 0.01);
    // At 7500 ms the first star is 1500 ms into its second shrink, so it is back at 0.6.
    world.rt().advance(1500);
    EXPECT_NEAR(stars[0]->scaleX(), 0.6, 0.02) << "and again";
}

// Hiding freezes the stars and clouds where they are. Showing again does not resume the old tween
// but starts a full 3000 ms shrink from the frozen scale.
TEST(Background, LeavingTheStageTakesEverythingOffTheJugglerAndArrivingStartsANewCycleWhereTheStarsStand) {
    BackdropWorld world;
    auto city = std::make_shared<CityLayer2013>();
    world.show(city);
    world.rt().advance(1500);
    auto& star = *city->background->stars()[0];
    ASSERT_NEAR(star.scaleX(), 0.6, 0.01);
    EXPECT_GT(world.mainJuggler().numObjects(), 12u) << "star tweens and the clouds";
    const auto clouds = cloudPoints(*city->background->clouds);

    world.hide(city);
    EXPECT_EQ(world.mainJuggler().numObjects(), 0u);
    const double left = star.scaleX();
    world.rt().advance(3000);
    EXPECT_EQ(star.scaleX(), left);
    EXPECT_EQ(cloudPoints(*city->background->clouds), clouds) << "the clouds wait off the stage";

    world.show(city);
    world.rt().advance(1500);
    // With left near 0.6, half of the new shrink gives 0.6 - 0.4 / 2 = 0.4. A resumed tween would
    // have reached 0.2 by now.
    EXPECT_NEAR(star.scaleX(), left - (left - 0.2) / 2, 0.01) << "from where it stood to 0.2 in 3000 ms";
    EXPECT_NE(cloudPoints(*city->background->clouds), clouds);
}

// A layout pass must not undo what the tweens have done to a star's scale, nor move its centre
// while it is shrunk.
TEST(Background, ALayoutPassWhileTheStarsTwinkleKeepsThemOnTheirPointsAtTheirScale) {
    BackdropWorld world;
    auto city = std::make_shared<CityLayer2013>();
    world.show(city);
    world.rt().advance(1500);
    auto& star = *city->background->stars()[0];
    const double scale = star.scaleX();
    const auto centre = centreOf(star, world);
    // Makes sure the star is clearly smaller than full size; at scale 1 the checks below could not
    // tell a kept scale from a reset one.
    ASSERT_LT(scale, 0.7);
    city->setActualSize(384, 512);  // lays the backdrop out again, as a screen's resize does
    EXPECT_EQ(star.scaleX(), scale);
    EXPECT_NEAR(centreOf(star, world).x, centre.x, 1e-6);
    EXPECT_NEAR(centreOf(star, world).y, centre.y, 1e-6);
    world.hide(city);
    world.show(city);  // the screen adds it with its rules again
    EXPECT_NEAR(centreOf(star, world).x, centre.x, 1e-6);
}

}  // namespace
}  // namespace corvath::games::brambletap::views::components
