/*
 * Runs the layout rules through a table of cases, then checks how rules are keyed, ordered and
 * given units. Each row names a stage size, a starting geometry, a set of rules and the geometry
 * expected after one pass. The test builds a parent as large as the stage, puts the element in its
 * starting state and adds it with the row's rules, which runs the pass. On the 640 x 960 stage the
 * design scale is 0.9375, and the scaled canvas is 720 wide, so acpx x positions shift left by 40.
 */
#include "framework/gaming/layouts/Rules.h"

#include <gtest/gtest.h>

#include "LayoutTestSupport.h"

namespace corvath::gaming::layouts::test {
namespace {

using RulesTest = LayoutFixture;

// The table fills this by position, so the order of the fields must not change without the rows.
struct Geometry {
    double x, y, width, height, pivotX, pivotY;
};

struct Case {
    const char* name;
    double stageW, stageH;  // the parent has the stage's size
    Geometry start;         // the element before the pass
    // A lambda without captures converts to this function pointer, so a row's rules are not
    // created until the test calls it.
    std::vector<std::shared_ptr<ILayout>> (*rules)();
    Geometry expected;
};

// Rules are made per case, since a pass never changes them but cases must not share them.
const Case cases[] = {
    {"positions keep their fraction",
     640,
     960,
     {0, 0, 10, 10, 0, 0},
     [] {
         // 150 * 0.9375 is 140.625. The acpx x also loses the shift of 40 and becomes 100.625,
         // while rcpx is scaled without a shift.
         return Layouts{$x(150)->acpx(), $top(150)->rcpx()};
     },
     {100.625, 140.625, 10, 10, 0, 0}},
    {"sizes are floored",
     640,
     960,
     {0, 0, 10, 10, 0, 0},
     [] {
         // 170 * 0.9375 is 159.375 and 76 * 0.9375 is 71.25. Sizes drop the fraction, and acpx
         // sizes take no shift.
         return Layouts{$width(170)->rcpx(), $height(76)->acpx()};
     },
     {0, 0, 159, 71, 0, 0}},
    {"bottom without y keeps the height",
     640,
     960,
     {0, 0, 10, 10, 0, 0},
     [] {
         // The height becomes floor(43.125) = 43 first. The margin of 12.1875 is floored like a
         // size here, so y is 960 - 43 - 12 = 905.
         return Layouts{$height(46)->rcpx(), $bottom(13)->rcpx()};
     },
     {0, 905, 10, 43, 0, 0}},
    {"bottom with top stretches the height",
     640,
     960,
     {0, 0, 10, 10, 0, 0},
     [] {
         // When stretching, the margin keeps its fraction, unlike in the row above: 960 - 84.375 -
         // 12.1875 = 863.4375.
         return Layouts{$top(90)->rcpx(), $bottom(13)->rcpx()};
     },
     {0, 84.375, 10, 863.4375, 0, 0}},
    {"right without x keeps the width and ignores the pivot",
     640,
     960,
     {0, 0, 100, 10, 30, 0},
     [] { return Layouts{$right(20)}; },
     {520, 0, 100, 10, 30, 0}},
    {"right with left stretches the width, the margin as a shifted position",
     640,
     960,
     {0, 0, 100, 10, 0, 0},
     [] {
         // The right margin converts as an acpx position, shift included: 50 * 0.9375 - 40 =
         // 6.875. The width is then 640 - 100 - 6.875 = 533.125.
         return Layouts{$left(100), $right(50)->acpx()};
     },
     {100, 0, 533.125, 10, 0, 0}},
    {"hRatio keeps the aspect",
     640,
     960,
     {0, 0, 200, 100, 0, 0},
     [] { return Layouts{$hRatio(50)->pct()}; },
     {0, 0, 320, 160, 0, 0}},
    {"fit scales uniformly into the parent, centred",
     337,
     337,
     {0, 0, 400, 300, 0, 0},
     [] {
         // The smaller of 337 / 400 and 337 / 300 is the scale, 0.8425, so the height is 252.75
         // and is not floored. Centring runs after the fit and puts y at (337 - 252.75) / 2 =
         // 42.125.
         return Layouts{$fit(0), $hCenter(0), $vCenter(0)};
     },
     {0, 42.125, 337, 252.75, 0, 0}},
    {"fit keeps a margin on every side",
     337,
     337,
     {0, 0, 400, 300, 0, 0},
     [] { return Layouts{$fit(10)}; },
     {0, 0, 317, 237.75, 0, 0}},
    {"centring adds the pivot",
     640,
     960,
     {0, 0, 100, 200, 0, 100},
     [] {
         // The value is an offset from the centre: x is (640 - 100) / 2 + 10 = 280. On the other
         // axis, (960 - 200) / 2 = 380 plus the pivot of 100 gives 480.
         return Layouts{$hCenter(10), $vCenter(0)};
     },
     {280, 480, 100, 200, 0, 100}},
    {"centring uses the size set in the same pass",
     640,
     960,
     {0, 0, 10, 10, 0, 0},
     [] {
         // Zero acpx is still a position and converts to -40, so x is (640 - 100) / 2 - 40 = 230.
         // With the starting width of 10 it would be 275.
         return Layouts{$width(100), $hCenter(0)->acpx()};
     },
     {230, 0, 100, 10, 0, 0}},
    {"pivots are percent of the element's own size at the pass's start",
     640,
     960,
     {0, 0, 80, 40, 0, 0},
     [] {
         // The pivot is 50 percent of the starting width of 80, not of the 500 set earlier in the
         // same pass.
         return Layouts{$width(500), $pivotX(50)->pct(), $pivotY(10)};
     },
     {0, 0, 500, 40, 40, 10}},
    {"hRatio of a zero-width element leaves the size",
     640,
     960,
     {0, 0, 0, 100, 0, 0},
     [] { return Layouts{$hRatio(50)}; },
     {0, 0, 0, 100, 0, 0}},
    {"fit of a zero-height element leaves the size",
     337,
     337,
     {0, 0, 400, 0, 0, 0},
     [] { return Layouts{$fit(0)}; },
     {0, 0, 400, 0, 0, 0}},
    {"fit with a margin wider than half the parent gives no size, never a negative one",
     337,
     337,
     {0, 0, 400, 300, 0, 0},
     [] { return Layouts{$fit(200)}; },
     {0, 0, 0, 0, 0, 0}},
    {"negative width and height values give 0",
     640,
     960,
     {0, 0, 10, 10, 0, 0},
     [] {
         // The height works out at -0.5 percent of 960, or -4.8, and both negative sizes are
         // raised to 0.
         return Layouts{$width(-10), $height(-0.5)->pct()};
     },
     {0, 0, 0, 0, 0, 0}},
    {"right stretching past the left edge gives 0",
     640,
     960,
     {0, 0, 10, 10, 0, 0},
     [] {
         // 640 - 600 - 100 is -60, so the width becomes 0 while x stays at the 600 that $left
         // gave.
         return Layouts{$left(600), $right(100)};
     },
     {600, 0, 0, 10, 0, 0}},
    {"NaN values leave what they would set",
     640,
     960,
     {5, 6, 7, 8, 1, 2},
     [] {
         return Layouts{$x(NaN), $height(NaN), $pivotY(NaN), $y(3)};
     },
     {5, 3, 7, 8, 1, 2}},
};

TEST_F(RulesTest, EachRuleSetsWhatItsTableRowSays) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stage and the parent get the same size because design units are computed from the
        // stage, while percent and margins use the parent.
        setStage(c.stageW, c.stageH);
        Box parent(nullptr, c.stageW, c.stageH);
        auto element = std::make_shared<Leaf>(&parent);
        // The starting geometry has to be in place before addElement, which runs the pass at once
        // and reads the size and pivots from it.
        element->setActualPosition(c.start.x, c.start.y);
        element->setActualSize(c.start.width, c.start.height);
        element->setActualPivots(c.start.pivotX, c.start.pivotY);
        parent.addElement(element, c.rules());
        const Geometry& e = c.expected;
        // These comparisons allow for rounding in the last bits but fail on NaN, so a NaN that
        // leaked into the geometry would show.
        EXPECT_DOUBLE_EQ(element->x(), e.x);
        EXPECT_DOUBLE_EQ(element->y(), e.y);
        EXPECT_DOUBLE_EQ(element->width(), e.width);
        EXPECT_DOUBLE_EQ(element->height(), e.height);
        EXPECT_DOUBLE_EQ(element->pivotX(), e.pivotX);
        EXPECT_DOUBLE_EQ(element->pivotY(), e.pivotY);
    }
}

TEST_F(RulesTest, BuildersKeyTheirRulesAndLeftAndTopMakeXAndYRules) {
    struct Case {
        LayoutBuilder builder, key;
        std::uint32_t order;
    };
    // The order numbers carry the dependencies: positions come before right and bottom, which
    // stretch from them, and sizes come before the centring that uses them. $left and $top have no
    // key of their own, so they replace an $x or $y rule instead of standing beside it.
    const Case table[] = {
        {$x, $x, 0},
        {$left, $x, 0},
        {$y, $y, 0},
        {$top, $y, 0},
        {$width, $width, 10},
        {$height, $height, 10},
        {$hRatio, $hRatio, 10},
        {$fit, $fit, 10},
        {$right, $right, 30},
        {$bottom, $bottom, 30},
        {$pivotX, $pivotX, 40},
        {$pivotY, $pivotY, 40},
        {$hCenter, $hCenter, 50},
        {$vCenter, $vCenter, 50},
    };
    for (const Case& c : table) {
        auto rule = c.builder(7);
        EXPECT_EQ(rule->getGlobalFunc(), c.key);
        EXPECT_EQ(rule->getOrder(), c.order);
        EXPECT_EQ(rule->getUnits(), "px");
        EXPECT_EQ(rule->value(), 7);
    }
}

TEST_F(RulesTest, SelectorsSetTheUnitOnTheSameRule) {
    auto rule = $width(3);
    // The selector returns the rule it was called on, which is what lets a builder call and its
    // unit be chained inside a rule list.
    EXPECT_EQ(rule->rcpx(), rule);
    EXPECT_EQ(rule->getUnits(), "rcpx");
    EXPECT_EQ(selectUnits(*rule, "pct"), rule);
    EXPECT_EQ(rule->getUnits(), "pct");
    // A refused unit leaves the earlier one in force, as the check after it shows.
    EXPECT_THROW(selectUnits(*rule, "em"), std::logic_error);
    EXPECT_EQ(rule->getUnits(), "pct");
}

}  // namespace
}  // namespace corvath::gaming::layouts::test
