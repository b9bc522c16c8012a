/*
 * Checks a container whose viewport scrolls its laid out children and which keeps a measured size
 * of its content. The fixture gives each test a 200 x 100 map; elements are added with rules, then
 * the viewport or the map's size is changed and their positions or the map's measures are read
 * back. Scrolling is subtracted from positions that come from rules, while sizes and right margins
 * stay as they are.
 */
#include "framework/gaming/components/ViewMapBase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "framework/gaming/layouts/Rules.h"
#include "platform/display/Quad.h"

namespace corvath::gaming::components {
namespace {

using namespace layouts;
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Without a drawing or children the sprite has nothing else to measure, and the map's content size
// is built from such bounds.
std::shared_ptr<Sprite> block(double w, double h) {
    auto element = std::make_shared<Sprite>();
    element->setActualSize(w, h);
    element->setTouchableWhereTransparent(true);  // gives it measurable bounds
    return element;
}

class ViewMapBaseTest : public ::testing::Test {
protected:
    // The member below is initialized before this body runs, so the map exists already.
    ViewMapBaseTest() { map->setActualSize(200, 100); }
    std::shared_ptr<ViewMapBase> map = std::make_shared<ViewMapBase>();
};

TEST_F(ViewMapBaseTest, MovingTheViewportScrollsPositionsButNotSizesOrMargins) {
    auto positioned = block(10, 10);
    auto centred = block(20, 10);
    auto sized = block(10, 10);
    auto fromRight = block(30, 10);
    auto stray = std::make_shared<platform::display::Quad>();  // no layout element
    map->addElement(positioned, {$x(100), $y(30)});
    map->addElement(centred, {$hCenter(0)});
    map->addElement(sized, {$x(0), $width(50)->pct()});
    map->addElement(fromRight, {$right(10)});
    map->addChild(stray);

    // The fraction is dropped before it is used: x becomes 100 - 40 = 60, not 59.3.
    map->setViewPortX(40.7);
    EXPECT_EQ(map->viewPortX(), 40) << "read in whole pixels";
    EXPECT_EQ(positioned->x(), 60);
    EXPECT_EQ(centred->x(), 50);     // (200 - 20) / 2 - 40
    EXPECT_EQ(sized->width(), 100);  // 50 % of the visible width, unscrolled
    EXPECT_EQ(fromRight->x(), 160);  // 200 - 10 - 30: the margin sets x itself
    EXPECT_EQ(stray->x(), 0);

    map->setNumber("viewPortY", 25);  // as a tween writes it
    EXPECT_EQ(positioned->y(), 5);
    EXPECT_EQ(sized->y(), 0) << "no y rule: nothing to scroll";
}

TEST_F(ViewMapBaseTest, AViewportThatIsNoNumberIsIgnored) {
    auto positioned = block(10, 10);
    map->addElement(positioned, {$x(100)});
    map->setViewPortX(30);
    // Goes through both ways in, the named number for x and the setter for y; x keeps its earlier
    // 30 and y its initial 0.
    for (double bad :
         {NaN, std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        map->setNumber("viewPortX", bad);
        map->setViewPortY(bad);
    }
    EXPECT_EQ(map->viewPortX(), 30);
    EXPECT_EQ(map->viewPortY(), 0);
    EXPECT_EQ(positioned->x(), 70);
}

TEST_F(ViewMapBaseTest, TheContentSizeIsTakenOnResizeAndAdditionButNotOnRemoval) {
    auto fresh = std::make_shared<ViewMapBase>();
    EXPECT_FALSE(fresh->contentBounds());
    EXPECT_EQ(fresh->mapWidth(), 0) << "nothing measured yet";
    EXPECT_EQ(fresh->mapHeight(), 0);

    auto wide = block(500, 300);
    // The far edge counts, not the size alone: 150 + 500 = 650 across and 20 + 300 = 320 down.
    map->addElement(wide, {$x(150), $y(20)});
    EXPECT_EQ(map->mapWidth(), 650);
    EXPECT_EQ(map->mapHeight(), 320);

    map->removeElement(wide);
    EXPECT_EQ(map->mapWidth(), 650) << "a removal takes no new measure";
    // The same size as before still takes a new measure.
    map->setActualSize(200, 100);
    EXPECT_EQ(map->mapWidth(), 0) << "the empty map measures as a point";

    // A width set by hand replaces the measured one; NaN is read back as 0 rather than passed on.
    map->setMapWidth(1000);
    EXPECT_EQ(map->mapWidth(), 1000);
    map->setMapWidth(NaN);
    EXPECT_EQ(map->mapWidth(), 0);
}

}  // namespace
}  // namespace corvath::gaming::components
