/*
 * Checks how rule values become pixels and back, for each unit and both axes. Design units use the
 * larger of the two ratios of stage to design size, so the scaled canvas covers the stage.
 * Positions in acpx also lose part of the overflow, chosen by the alignment, while rcpx and all
 * sizes are scaled without a shift. Percent reads the host's current size and inches use the dpi.
 * Design units fail when no design size is set.
 */
#include "framework/gaming/layouts/context/BasicLayoutContext.h"

#include <gtest/gtest.h>

#include "framework/gaming/layouts/LayoutTestSupport.h"

namespace corvath::gaming::layouts::test {
namespace {

using BasicLayoutContextTest = LayoutFixture;

TEST_F(BasicLayoutContextTest, DesignUnitsScaleToCoverTheStageAndCentreTheOverflow) {
    struct Case {
        const char* name;
        double stageW, stageH;
        // Each name gives the axis or size, the unit and the rule value. For 480 x 800 the scale
        // is max(0.625, 0.78125), the canvas is 600 wide and half of the extra 120 is cut on the
        // left, so x is 150 * 0.78125 - 60 = 57.1875.
        double xAcpx150, yAcpx150, xRcpx150, widthRcpx170, widthAcpx76;
    };
    const Case cases[] = {
        {"640 x 960: s 0.9375, shift 40 x 0", 640, 960, 100.625, 140.625, 140.625, 159, 71},
        {"768 x 1024: the design canvas itself", 768, 1024, 150, 150, 150, 170, 76},
        {"480 x 800: s 0.78125, shift 60 x 0", 480, 800, 57.1875, 117.1875, 117.1875, 132, 59},
        {"1536 x 2048: s 2", 1536, 2048, 300, 300, 300, 340, 152},
        {"768 x 800: s 1, shift 0 x 112", 768, 800, 150, 38, 150, 170, 76},
    };
    // One context serves all the stages, so the stage must be read at each conversion. The host's
    // 10 x 10 plays no part in design units.
    Box box(nullptr, 10, 10);
    BasicLayoutContext context(&box);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setStage(c.stageW, c.stageH);
        EXPECT_DOUBLE_EQ(context.getValueX(*$x(150)->acpx()), c.xAcpx150);
        EXPECT_DOUBLE_EQ(context.getValueY(*$y(150)->acpx()), c.yAcpx150);
        EXPECT_DOUBLE_EQ(context.getValueX(*$x(150)->rcpx()), c.xRcpx150);
        EXPECT_DOUBLE_EQ(context.getValueWidth(*$width(170)->rcpx()), c.widthRcpx170);
        EXPECT_DOUBLE_EQ(context.getValueWidth(*$width(76)->acpx()), c.widthAcpx76);
        // The height shares the width's expected value because both axes use one scale and sizes
        // take no shift.
        EXPECT_DOUBLE_EQ(context.getValueHeight(*$height(76)->acpx()), c.widthAcpx76);
    }
}

TEST_F(BasicLayoutContextTest, PlainUnitsReadTheHostAndTheDpiAndSizesFloorTowardsNegativeInfinity) {
    Box host(nullptr, 200, 100);
    BasicLayoutContext context(&host);
    struct Case {
        const char* name;
        std::shared_ptr<ILayout> rule;
        double x, y, width, height;
    };
    // Each rule is made by $x but goes through all four conversions: the method called picks the
    // axis, not the rule. So 33.3 percent is 66.6 of the host's 200 width and 33.3 of its 100
    // height, with sizes floored to 66 and 33.
    const Case cases[] = {
        {"px", $x(12.5), 12.5, 12.5, 12, 12},
        {"negative px floor to -1", $x(-0.5), -0.5, -0.5, -1, -1},
        {"pct of the host", $x(33.3)->pct(), 66.6, 33.3, 66, 33},
        {"inch at the default 160 dpi", $x(0.25)->inch(), 40, 40, 40, 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(context.getValueX(*c.rule), c.x, 1e-9);
        EXPECT_NEAR(context.getValueY(*c.rule), c.y, 1e-9);
        EXPECT_EQ(context.getValueWidth(*c.rule), c.width);
        EXPECT_EQ(context.getValueHeight(*c.rule), c.height);
    }
    host.setActualSize(400, NaN);  // read at each conversion
    // Half of the new width of 400. A context that had stored the host's size when it was made
    // would still give 100.
    EXPECT_DOUBLE_EQ(context.getValueX(*$x(50)->pct()), 200);
    // The converter game code uses: one design pixel to a hundredth.
    EXPECT_DOUBLE_EQ(context.getValueWidth(*$width(100)->rcpx()) / 100, 0.93);
}

TEST_F(BasicLayoutContextTest, AlignmentsChooseWhichSideOfTheOverflowIsCut) {
    Box host(nullptr, 10, 10);
    // With "left" nothing is cut on the left and x stays at 150 * 0.9375 = 140.625. "center" takes
    // off half of the 80 pixel overflow, and "right" takes off all of it.
    struct Case {
        const char* hAlign;
        double x;
    };
    // 640 x 960: the canvas scaled by 0.9375 is 720 wide, 80 more than the stage.
    for (const Case& c : {Case{"left", 140.625}, Case{"center", 100.625}, Case{"right", 60.625},
                          Case{"top", 140.625 - 720}}) {
        SCOPED_TRACE(c.hAlign);
        BasicLayoutContext context(&host, c.hAlign, "bottom");
        EXPECT_DOUBLE_EQ(context.getValueX(*$x(150)->acpx()), c.x);
        // The scaled canvas is exactly 960 high, so the "bottom" alignment has nothing to cut.
        EXPECT_DOUBLE_EQ(context.getValueY(*$y(150)->acpx()), 140.625);  // no vertical overflow
    }
}

TEST_F(BasicLayoutContextTest, InverseConversionsGiveBackTheRuleValue) {
    Box host(nullptr, 200, 100);
    BasicLayoutContext context(&host);
    for (auto units : {"px", "pct", "inch", "acpx", "rcpx"}) {
        SCOPED_TRACE(units);
        auto rule = $x(37.5);
        selectUnits(*rule, units);
        // Positions keep their fraction, so the trip is exact. For acpx x, 37.5 * 0.9375 - 40 =
        // -4.84375, and adding 40 and dividing by 0.9375 gives 37.5 again.
        EXPECT_DOUBLE_EQ(context.toLayoutValueX(context.getValueX(*rule), units), 37.5);
        EXPECT_DOUBLE_EQ(context.toLayoutValueY(context.getValueY(*rule), units), 37.5);
    }
}

TEST_F(BasicLayoutContextTest, DesignUnitsNeedTheDesignSizeAndPlainUnitsDoNot) {
    // The fixture has already set a design size. The reset removes it, and the stage is then set
    // again on its own.
    GameGlobals::gp_internal::resetForTests();
    setStage(640, 960);
    Box host(nullptr, 200, 100);
    BasicLayoutContext context(&host);
    for (auto units : {"acpx", "rcpx"}) {
        SCOPED_TRACE(units);
        auto rule = $x(1);
        selectUnits(*rule, units);
        // The message is part of what is checked, so the exception is caught by hand, and
        // ADD_FAILURE covers the case where nothing is thrown.
        try {
            context.getValueWidth(*rule);
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Design size is not set.");
        }
        EXPECT_THROW(context.getValueX(*rule), std::logic_error);
    }
    // Percent and inch still work without a design size: 10 percent of 200 is 20, and one inch is
    // 160 pixels.
    EXPECT_EQ(context.getValueX(*$x(10)->pct()), 20);
    EXPECT_EQ(context.getValueWidth(*$x(1)->inch()), 160);
}

}  // namespace
}  // namespace corvath::gaming::layouts::test
