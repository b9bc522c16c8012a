/*
 * Checks the effect that animates the value of an element's position rule and lays the element out
 * again as it goes, so that other rules follow the move. One test tracks the value, the position
 * in pixels and the stretched width together; the other runs a table of speeds through play() and
 * compares duration and log.
 */
#include "framework/gaming/effects/Move.h"

#include <gtest/gtest.h>

#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/effects/EffectsFixture.h"
#include "support/LogCapture.h"

namespace corvath::gaming::effects::test {
namespace {

using namespace layouts;

class MoveTest : public EffectsTest {};

TEST_F(MoveTest, LaysTheElementOutAtEveryStepAndKeepsTheUnitOfItsRule) {
    core::GameGlobals::gp_internal::setDesignSize({768, 1024});  // 576 x 768 stage: 1 acpx = 0.75 px
    // $right stretches the element to the container's right edge from wherever $x puts it.
    auto element = box({$x(100)->acpx(), $y(0), $right(0)});
    EXPECT_EQ(element->x(), 75);
    EXPECT_EQ(element->width(), 325);
    auto move = std::make_shared<Move>(element, 500, 300);
    move->play();
    advance(250);
    // Halfway from 100 to 300 the rule holds 200 acpx, which is 150 px, and $right(0) leaves 400 -
    // 150 = 250 px of width.
    EXPECT_DOUBLE_EQ(move->valueX(), 200);
    EXPECT_DOUBLE_EQ(element->x(), 150);
    EXPECT_EQ(element->width(), 250);
    move->end();
    EXPECT_EQ(element->getLayout($x)->value(), 300);
    EXPECT_EQ(element->getLayout($x)->getUnits(), "acpx");
    EXPECT_EQ(element->x(), 225);
    EXPECT_EQ(element->width(), 175);
    EXPECT_EQ(element->getLayout($y)->value(), 0);
}

TEST_F(MoveTest, ASpeedSetsTheDurationFromTheDistanceAndAnUnusableOneIsLogged) {
    struct Case {
        const char* name;
        double speed, toX, toY, fromX;
        double duration;
        const char* logged;
    };
    // Distances are straight lines. From 0,0 to 300,400 it is 500, which at 0.5 px per millisecond
    // takes 1000 ms; from 150,0 to 300,200 it is 250, which at 0.25 also takes 1000. In the other
    // rows 0 replaces the 250 passed to the constructor.
    const Case cases[] = {
        {"from the rule's value", 0.5, 300, 400, NaN, 1000, nullptr},
        {"from the from-value", 0.25, 300, 200, 150, 1000, nullptr},
        {"a speed of 0", 0, 300, 400, NaN, 0, "Effect speed 0 is not positive: it plays with duration 0"},
        {"a negative speed", -2, 300, 400, NaN, 0, "Effect speed -2 is not positive"},
        {"one coordinate only", 0.5, 300, NaN, NaN, 0, "Effect distance for its speed is undefined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        support::LogCapture log;
        auto element = box({$x(0), $y(0)});
        auto move = std::make_shared<Move>(element, 250, c.toX, c.toY, c.fromX);
        move->speed = c.speed;
        move->play();
        EXPECT_EQ(move->duration(), c.duration);
        if (c.logged)
            EXPECT_TRUE(log.contains(c.logged)) << log.text();
        else
            EXPECT_TRUE(log.lines().empty()) << log.text();
        // One frame more than the duration, so that the clock also moves in the rows with duration
        // 0.
        advance(c.duration + 15.625);
        EXPECT_EQ(move->valueX(), 300);
        EXPECT_FALSE(move->isPlaying());
    }
}

}  // namespace
}  // namespace corvath::gaming::effects::test
