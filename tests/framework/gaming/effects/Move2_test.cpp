/*
 * Checks the effect that moves an element to positions given as layout rules, which it turns into
 * coordinates in the container when it plays, or when it is ended unplayed. The tests step the
 * fixture's virtual clock and compare the element's position with the computed one. The effect
 * moves the element but leaves the element's own rules as they were, so the next layout pass puts
 * it back.
 */
#include "framework/gaming/effects/Move2.h"

#include <gtest/gtest.h>

#include "framework/gaming/effects/EffectsFixture.h"
#include "support/LogCapture.h"

namespace corvath::gaming::effects::test {
namespace {

using namespace layouts;

class Move2Test : public EffectsTest {};

TEST_F(Move2Test, FallsToARuleAtASpeedWithoutChangingTheElementsRules) {
    auto element = box({$x(0), $y(0)});
    // NaN leaves the duration to the speed, and the null rule leaves x alone. With $bottom(-100)
    // the target is y = 1000 - 100 + 100 = 1000; a fall of 1000 px at 200 px per second takes 5000
    // ms.
    auto fall = std::make_shared<Move2>(element, NaN, nullptr, $bottom(-100)->px());
    fall->speed = 200;
    Calls done;
    fall->setCompleteCallback(done.callback());
    fall->play();
    EXPECT_EQ(fall->duration(), 5000);
    EXPECT_EQ(fall->computedToY(), 1000);  // just below the container's lower edge
    EXPECT_TRUE(std::isnan(fall->computedToX()));
    advance(2500);
    EXPECT_EQ(element->y(), 500);
    advance(2500);
    EXPECT_EQ(element->y(), 1000);
    EXPECT_EQ(element->x(), 0);
    EXPECT_EQ(done.count(), 1u);
    EXPECT_EQ(element->getLayouts().size(), 2u);
    EXPECT_EQ(element->getLayout($y)->value(), 0);
    element->layout();
    EXPECT_EQ(element->y(), 0);
}

TEST_F(Move2Test, EvaluatesItsRulesAnewAtEveryPlayAndAtEnd) {
    auto element = box({$x(0)});
    auto move = std::make_shared<Move2>(element, 250, $x(50)->pct(), nullptr, $x(25)->pct());
    Calls done;
    move->setCompleteCallback(done.callback());
    move->end();  // never played: the rules are evaluated here
    EXPECT_EQ(element->x(), 200);
    EXPECT_EQ(done.count(), 1u);

    // Both rules are percentages, so the new width shifts both ends: 25% of 800 is 200 and 50% is
    // 400, where end() above gave 50% of 400 = 200.
    container->setActualSize(800, NaN);  // lays the element out: back to its rule
    EXPECT_EQ(element->x(), 0);
    move->play();
    EXPECT_EQ(element->x(), 200);  // the from-rule, at once
    EXPECT_EQ(move->computedFromX(), 200);
    EXPECT_EQ(move->computedToX(), 400);
    advance(250);
    EXPECT_EQ(element->x(), 400);
    EXPECT_EQ(done.count(), 2u);
}

TEST_F(Move2Test, CentringRulesCountThePivotAsTheElementsOwnLayoutDoes) {
    auto pivoted = box();
    pivoted->setActualPivots(50, 50);
    // The twin is centred by rules of its own and supplies the expected position, so the test
    // fixes no pixel values.
    auto twin = box();
    twin->setActualPivots(50, 50);
    twin->addLayout({$hCenter(0), $vCenter(0)});
    twin->layout();
    auto move = std::make_shared<Move2>(pivoted, 250, $hCenter(0), $vCenter(0));
    move->end();
    EXPECT_EQ(pivoted->x(), twin->x());
    EXPECT_EQ(pivoted->y(), twin->y());
}

TEST_F(Move2Test, ATargetOutsideAContainerOrNoElementIsLoggedAndNotMoved) {
    support::LogCapture log;
    auto loose = std::make_shared<Sprite>();
    loose->setActualPosition(5, 6);
    auto move = std::make_shared<Move2>(loose, 250, $x(100));
    move->play();
    advance(250);
    EXPECT_EQ(loose->x(), 5);
    EXPECT_TRUE(log.contains("Move2 needs its target inside a container"));

    auto notAnElement = std::make_shared<Juggler>();
    auto odd = std::make_shared<Move2>(notAnElement, 250, $x(100));
    odd->play();
    EXPECT_TRUE(log.contains("Move2 needs a layout element as its target"));
}

}  // namespace
}  // namespace corvath::gaming::effects::test
