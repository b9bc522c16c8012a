/*
 * Checks the context a map gives its children. Positions are converted as in the basic context,
 * then lose the map's viewport and are floored, so children scroll with the map while sizes do not
 * change. The local2Context methods go the other way, from pixels on the map to whole rule values.
 */
#include "framework/gaming/layouts/context/MapLayoutContext.h"

#include <gtest/gtest.h>

#include "framework/gaming/components/ViewMapBase.h"
#include "framework/gaming/layouts/LayoutTestSupport.h"

namespace corvath::gaming::layouts::test {
namespace {

// Stage 640 x 960 on the 768 x 1024 design: s = 0.9375, horizontal shift 40.
class MapLayoutContextTest : public LayoutFixture {
protected:
    void SetUp() override {
        // The base call sets the stage and design sizes. The map's 200 x 100 is what percent
        // refers to.
        LayoutFixture::SetUp();
        map->setActualSize(200, 100);
    }
    // The map must be declared before the context, whose initialiser takes a pointer to it.
    std::shared_ptr<components::ViewMapBase> map = std::make_shared<components::ViewMapBase>();
    context::MapLayoutContext context{map.get()};
};

TEST_F(MapLayoutContextTest, PositionsLoseTheViewportAndFloorWhileSizesStayBasic) {
    EXPECT_EQ(context.getValueX(*$x(150)->acpx()), 100) << "floor(100.625)";
    map->setViewPortX(40);
    map->setViewPortY(7.9);
    EXPECT_EQ(context.getValueX(*$x(150)->acpx()), 60);
    EXPECT_EQ(context.getValueX(*$x(100)), 60);
    // A viewport of 7.9 counts as 7. Subtracting all of it would leave 2.6 and floor to 2.
    EXPECT_EQ(context.getValueY(*$y(10.5)), 3) << "floor(10.5 - 7)";
    EXPECT_EQ(context.getValueWidth(*$width(170)->rcpx()), 159);
    EXPECT_EQ(context.getValueHeight(*$height(50)->pct()), 50);
}

TEST_F(MapLayoutContextTest, LocalPixelsTurnBackIntoRuleValues) {
    struct Case {
        const char* unit;
        double pixels, viewport, x, width;
    };
    // Positions add the viewport before dividing, sizes do not. For pct, (60 + 40) / 200 is 50
    // percent but 60 / 200 is 30. For inch, (280 + 40) / 160 is 2, while 280 / 160 is floored to
    // 1.
    const Case cases[] = {
        {"px", 60, 40, 100, 60},    {"pct", 60, 40, 50, 30},  // of the map's 200-pixel width
        {"inch", 280, 40, 2, 1},                              // at 160 dpi
        {"acpx", 100, 0, 149, 106},  // (100 + 40) / s; the round trip of 150 loses one
        {"rcpx", 159, 0, 169, 169}, {"unknown", 60.5, 40, 60, 60},  // left as it is, floored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        map->setViewPortX(c.viewport);
        map->setViewPortY(c.viewport);
        EXPECT_EQ(context.local2ContextX(c.pixels, c.unit), c.x);
        EXPECT_EQ(context.local2ContextWidth(c.pixels, c.unit), c.width);
    }
    map->setViewPortY(40);
    EXPECT_EQ(context.local2ContextY(60, "pct"), 100) << "of the map's 100-pixel height";
    EXPECT_EQ(context.local2ContextHeight(60, "pct"), 60);
}

}  // namespace
}  // namespace corvath::gaming::layouts::test
