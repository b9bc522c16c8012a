/*
 * Checks a drifting sky layer by fixing its random numbers and stepping it by hand. The layer
 * keeps its clouds in a list that matches its display children; a step moves them, drops those
 * past an edge into a cache, and brings one cached cloud back on a later step. The random sequence
 * must be set before the clouds draw from it, each taking a direction and then a speed. Positions
 * are in pixels, half the design units.
 */
#include "game/views/components/CloudsLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "BackdropWorld.h"
#include "framework/core/textures/TextureBundle.h"
#include "game/textures/CommonTextures.h"
#include "platform/runtime/Random.h"

namespace corvath::games::brambletap::views::components {
namespace {

using test::BackdropWorld;
using test::BackdropWorldOptions;
using Cloud = CloudsLayer::Cloud;

// A moving clouds layer as wide as the 384-pixel stage, stepped by hand.
std::shared_ptr<CloudsLayer> layer() {
    auto clouds = std::make_shared<CloudsLayer>();
    clouds->setActualSize(384, 512);
    return clouds;
}

// Gives a cloud a direction and the base speed (0.0003 x 384 px per frame).
void steer(Cloud& cloud, int direction) {
    // The first number picks the side (0.0 left, 0.9 right) and the second, 0.0, adds nothing to
    // the base speed of 0.1152.
    platform::runtime::setRandomSequence({direction < 0 ? 0.0 : 0.9, 0.0});
    cloud.updateBehaviour();
}

TEST(CloudsLayer, StartsWithTwoCloudsOfEachPictureAtTheirPointsEachDrawingItsOwnBehaviour) {
    BackdropWorld world;
    // Direction and speed for each of the six in turn.
    platform::runtime::setRandomSequence({0.5, 0.0, 0.51, 0.5, 0.2, 0.99, 0.8, 0.1, 0.1, 0.2, 0.9, 0.3});
    auto clouds = layer();
    auto common = emberlith::core::textures::TextureBundle::get<textures::CommonTextures>();
    struct Start {
        double x, y;  // design units
        std::shared_ptr<platform::display::Texture> picture;
        int direction;
        double speed;
    };
    // Speed is 0.1152 plus 0.3 times the second number drawn: 0.99 gives 0.1152 + 0.297. A
    // direction number of exactly 0.5 still goes left, 0.51 goes right.
    const Start starts[] = {
        {120, 24, common->cloud1(), -1, 0.1152},         {400, 180, common->cloud2(), 1, 0.1152 + 0.15},
        {60, 170, common->cloud3(), -1, 0.1152 + 0.297}, {210, 600, common->cloud1(), 1, 0.1152 + 0.03},
        {90, 350, common->cloud2(), -1, 0.1152 + 0.06},  {350, 500, common->cloud3(), 1, 0.1152 + 0.09},
    };
    const auto& on = clouds->animatedClouds();
    ASSERT_EQ(on.size(), 6u);
    ASSERT_EQ(clouds->numChildren(), 6);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(clouds->getChildAt(int(i)), on[i]);
        EXPECT_DOUBLE_EQ(on[i]->x(), starts[i].x / 2);
        EXPECT_DOUBLE_EQ(on[i]->y(), starts[i].y / 2);
        EXPECT_DOUBLE_EQ(on[i]->width(), starts[i].picture->width());
        EXPECT_EQ(on[i]->direction(), starts[i].direction);
        EXPECT_NEAR(on[i]->speed(), starts[i].speed, 1e-12);
    }
}

TEST(CloudsLayer, MovesEachCloudAFixedDistancePerFrameWhateverTheFrameRate) {
    for (double frameRate : {64.0, 32.0}) {
        SCOPED_TRACE(frameRate);
        BackdropWorld world({.frameRate = frameRate});
        auto clouds = layer();
        world.show(clouds);
        const auto& cloud = *clouds->animatedClouds()[0];
        const double x = cloud.x();
        // One second is 64 steps at the first rate and 32 at the second, so the distance doubles
        // with the frame rate instead of staying the same.
        world.rt().advance(1000);
        EXPECT_NEAR(cloud.x(), x + frameRate * cloud.speed() * cloud.direction(), 1e-9);
    }
    BackdropWorld world;
    auto clouds = layer();
    const auto& cloud = *clouds->animatedClouds()[0];
    const double x = cloud.x();
    clouds->advanceTime(10);  // one step, however long the frame
    EXPECT_DOUBLE_EQ(cloud.x(), x + cloud.speed() * cloud.direction());
    clouds->animatable = false;
    clouds->advanceTime(1);
    EXPECT_DOUBLE_EQ(cloud.x(), x + cloud.speed() * cloud.direction()) << "a still layer does nothing";
}

TEST(CloudsLayer, ACloudMovingLeftLingersOffScreenUntilAWholeLayerWidthBeyondTheLeftEdge) {
    BackdropWorld world;
    auto clouds = layer();
    auto leaving = clouds->animatedClouds()[0];
    steer(*leaving, -1);
    leaving->setActualPosition(-380, 10);  // off screen already: it is 443 design units wide
    int steps = 0;
    // The cloud is gone when another object takes slot 0, since the ones behind it move up in the
    // list.
    while (clouds->animatedClouds()[0] == leaving) {
        EXPECT_EQ(clouds->animatedClouds().size(), 6u) << "nothing enters while it lingers";
        clouds->advanceTime(0);
        ++steps;
        ASSERT_LT(steps, 1000);
    }
    // At 0.1152 px a step, 4 px take 34.7 steps: after 34 the cloud is at about -383.92 and stays,
    // after 35 at about -384.03 and goes.
    EXPECT_EQ(steps, int((384 - 380) / leaving->speed()) + 1);
    EXPECT_LT(leaving->x(), -384);
    EXPECT_EQ(leaving->parent(), nullptr);
    EXPECT_EQ(clouds->animatedClouds().size(), 5u);
    // The step that removed the cloud brought nothing in; the return takes a step of its own.
    clouds->advanceTime(0);
    ASSERT_EQ(clouds->animatedClouds().size(), 6u);
    EXPECT_EQ(clouds->animatedClouds()[5], leaving) << "it comes back from the cache";
}

TEST(CloudsLayer, TwoCloudsLeavingInOneFrameComeBackOverTheNextTwoFramesOnePerFrame) {
    BackdropWorld world;
    auto clouds = layer();
    // A copy, because the layer's own list shrinks and grows below while these indexes must keep
    // meaning the same clouds.
    const std::vector<std::shared_ptr<Cloud>> all = clouds->animatedClouds();
    for (int i : {1, 3}) {
        steer(*all[i], 1);
        // One step of 0.1152 px takes it from 383.9 to just over 384, so both clouds leave on the
        // first step.
        all[i]->setActualPosition(384 - 0.1, 10);  // moving right past the stage's right edge
    }
    clouds->advanceTime(0);
    EXPECT_EQ(clouds->animatedClouds().size(), 4u);
    EXPECT_EQ(clouds->numChildren(), 4);
    clouds->advanceTime(0);
    EXPECT_EQ(clouds->animatedClouds().size(), 5u);
    EXPECT_EQ(clouds->animatedClouds()[4], all[3]) << "the last one in is the first one out";
    clouds->advanceTime(0);
    EXPECT_EQ(clouds->animatedClouds().size(), 6u);
    EXPECT_EQ(clouds->animatedClouds()[5], all[1]);

    // However they come and go, the same six circulate and never more than six.
    int framesShort = 0;
    // At 0.1152 px or more a step, 5000 steps are worth at least 576 px of drift, against a stage
    // 384 px wide.
    for (int frame = 0; frame < 5000; ++frame) {
        clouds->advanceTime(0);
        framesShort += clouds->animatedClouds().size() < 6;
        ASSERT_LE(clouds->animatedClouds().size(), 6u);
        ASSERT_EQ(clouds->numChildren(), int(clouds->animatedClouds().size()));
        for (const auto& cloud : clouds->animatedClouds())
            ASSERT_NE(std::find(all.begin(), all.end(), cloud), all.end());
    }
    EXPECT_GT(framesShort, 0) << "clouds came and went";
}

}  // namespace
}  // namespace corvath::games::brambletap::views::components
