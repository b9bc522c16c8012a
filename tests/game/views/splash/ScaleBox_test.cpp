/*
 * Checks a container that keeps a logical view size while its parent lays it out at some other
 * size, and draws its children at the ratio of the two. The test gives the box its view, adds a
 * child sized in percentages of that view, hands the box to a host, then reads layout numbers and
 * drawn pixels. One host and one box serve the whole test, so each expectation rests on the sizes
 * set before it.
 */
#include "game/views/splash/ScaleBox.h"

#include <gtest/gtest.h>

#include <limits>

#include "framework/gaming/components/classic/SymbolElement.h"
#include "framework/gaming/layouts/Rules.h"
#include "platform/vector/classic/Painter.h"
#include "support/HeadlessDisplay.h"

namespace corvath::games::brambletap::views::splash {
namespace {

using namespace gaming::layouts;
using gaming::components::classic::Sprite;
using gaming::components::classic::SymbolElement;

// Passed for a side that is given no size. NaN compares unequal even to itself, so EXPECT_EQ can't
// be used to look for it.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

constinit const platform::vector::SymbolInfo square{
    "textures.test::ScaledSquare", "ScaledSquare", 40, 40,
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"40\" viewBox=\"0 0 40 40\">"
    "<rect width=\"40\" height=\"40\" fill=\"#0000FF\"/></svg>"};

TEST(ScaleBox, TakesItsViewSizeUnscaledAndDrawsItsChildrenScaledToItsLaidOutSize) {
    Sprite host;
    host.setActualSize(300, 400);
    auto box = std::make_shared<ScaleBox>();
    box->setViewWidth(200);
    box->setViewHeight(100);
    EXPECT_EQ(box->width(), 200);
    EXPECT_EQ(box->height(), 100);
    EXPECT_EQ(box->scaleX(), 1);

    // Laid out in view units: half the view wide, the whole view high.
    auto child = std::make_shared<SymbolElement>(square);
    box->addElement(child, {$width(50)->pct(), $height(100)->pct()});
    EXPECT_EQ(child->width(), 100);
    EXPECT_EQ(child->height(), 100);

    // Half of the host's 300 gives a width of 150, and the ratio makes the height 75. The scale is
    // then 150 / 200 = 75 / 100 = 0.75.
    host.addElement(box, {$hRatio(50)->pct()});  // the view's 2:1 ratio
    EXPECT_EQ(box->width(), 150);
    EXPECT_EQ(box->height(), 75);
    EXPECT_EQ(box->scaleX(), 0.75);
    EXPECT_EQ(box->scaleY(), 0.75);
    EXPECT_EQ(child->width(), 100) << "the children keep their view-unit layout";

    support::HeadlessDisplay screen(160, 100);
    screen.clear(0xFFFFFFFF);
    {
        platform::vector::classic::Painter p(screen.device());
        host.render(p, 1);
    }
    // 100 view units at a scale of 0.75: 75 pixels of blue on each axis.
    struct Probe {
        int x, y;
        uint32_t argb;
    };
    // 74 lies just inside the scaled child and 76 just outside it; the edge at 75 is left
    // unprobed.
    for (Probe p : {Probe{1, 1, 0xFF0000FF}, Probe{74, 74, 0xFF0000FF}, Probe{76, 40, 0xFFFFFFFF},
                    Probe{40, 76, 0xFFFFFFFF}})
        EXPECT_EQ(screen.pixel(p.x, p.y), p.argb) << "at " << p.x << ", " << p.y;

    // The host's missing height does no harm, as the box takes its height from its width: 100
    // wide, 50 high, scale 100 / 200 = 0.5.
    host.setActualSize(200, NaN);
    EXPECT_EQ(box->width(), 100);
    EXPECT_EQ(box->height(), 50);
    EXPECT_EQ(box->scaleX(), 0.5);
    // Were the height used alone, scaleY would become 80 / 100 = 0.8; the earlier 0.5 has to stay.
    box->setActualSize(NaN, 80);  // a scale needs both sides
    EXPECT_EQ(box->scaleY(), 0.5);
}

}  // namespace
}  // namespace corvath::games::brambletap::views::splash
