/*
 * Checks the layout container: how it measures itself, lays out its elements, catches touches on
 * empty space and clips its content. The first tests work on bare containers, where child boxes
 * that count their layout passes reveal when a parent laid them out. The clipping tests render
 * into an off-screen display and compare single pixels with hit tests. NaN stands for an axis
 * without a given size throughout, and child indices include the hit-area quad whenever it is
 * switched on.
 */
#include "framework/gaming/components/Sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

#include "framework/gaming/layouts/Rules.h"
#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "support/HeadlessDisplay.h"

namespace corvath::gaming::components {
namespace {

using namespace layouts;
using platform::display::Painter;
using platform::display::Quad;
using platform::display::QuadOptions;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// Pixels read back carry an opaque alpha byte in front, while the quads are given plain RGB, so a
// quad of 0xFF0000 reads as RED.
constexpr uint32_t WHITE = 0xFFFFFFFF, RED = 0xFFFF0000, BLUE = 0xFF0000FF;

// A container that counts its layout passes.
class Counted : public Sprite {
public:
    // Counts first and then runs the real layout, so the counter does not change the behaviour
    // under test.
    void layout() override {
        ++passes;
        Sprite::layout();
    }
    int passes = 0;
};

std::shared_ptr<Quad> quad(double w, double h, uint32_t color = 0xFF0000) {
    return std::make_shared<Quad>(QuadOptions{.width = w, .height = h, .color = color});
}

// A counted container drawing a w x h quad.
std::shared_ptr<Counted> box(double w, double h, uint32_t color = 0xFF0000) {
    auto b = std::make_shared<Counted>();
    b->addChild(quad(w, h, color));
    return b;
}

TEST(Sprite, ReportsTheBoundsOfItsChildrenUntilAnAxisGetsAnExplicitSize) {
    Sprite container;
    container.addElement(box(40, 30));
    container.addElement(box(20, 50), {$x(100)});
    // The second box starts at 100 and is 20 wide, so the right edge is at 120; the height is the
    // larger of 30 and 50.
    EXPECT_EQ(container.width(), 120);
    EXPECT_EQ(container.height(), 50);

    container.setActualSize(300, NaN);
    EXPECT_EQ(container.width(), 300);
    EXPECT_EQ(container.height(), 50);
    container.setActualSize(NaN, 10);  // the drawing is neither scaled nor cut
    EXPECT_EQ(container.height(), 10);
    EXPECT_EQ(container.scaleY(), 1);
    // The explicit height of 10 changes only the reported size; the drawn bounds still reach 50.
    EXPECT_EQ(container.getBounds(nullptr).height, 50);
}

TEST(Sprite, SetActualSizeLaysOutEveryChildWhenGivenANumberAndAlwaysResizesTheHitArea) {
    struct Case {
        const char* name;
        double w, h;
        int passes;
        double shieldW, shieldH;
    };
    const Case cases[] = {
        {"no number: no pass, the hit area still follows the content", NaN, NaN, 0, 80, 30},
        {"the current size again: a pass", 80, 30, 1, 80, 30},
        {"one axis", NaN, 100, 1, 80, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sprite container;
        auto child = box(40, 30);
        container.addElement(child, {$width(100)->pct()});
        container.setTouchableWhereTransparent(true);
        child->addChild(quad(80, 30));  // the content grows
        // Only the second case gets here, since NaN compares unequal to 80. It makes the size
        // explicit first, so the counted call below repeats the same size.
        if (c.w == 80) container.setActualSize(80, 30);
        const int before = child->passes;
        container.setActualSize(c.w, c.h);
        EXPECT_EQ(child->passes - before, c.passes);
        // The hit area is child 0. In the one-axis case it takes its height from the call, 100,
        // and its width from the grown content, 80.
        EXPECT_EQ(container.getChildAt(0)->width(), c.shieldW);
        EXPECT_EQ(container.getChildAt(0)->height(), c.shieldH);
    }
}

TEST(Sprite, RefusesThePlatformGeometrySettersButNotRotationOrAlpha) {
    Sprite s;
    s.setActualPosition(5, 6);
    s.setActualPivots(1, 2);
    const std::pair<const char*, std::function<void()>> setters[] = {
        {"x", [&] { s.setX(1); }},           {"y", [&] { s.setY(1); }},
        {"width", [&] { s.setWidth(1); }},   {"height", [&] { s.setHeight(1); }},
        {"pivotX", [&] { s.setPivotX(9); }}, {"pivotY", [&] { s.setPivotY(9); }},
    };
    for (const auto& [name, set] : setters) {
        SCOPED_TRACE(name);
        try {
            set();
            // Reached only when the setter did not throw.
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), "Forbidden, use layouts");
        }
    }
    // The refused calls must leave the earlier values untouched, so a setter that changed the
    // value before throwing would fail here.
    EXPECT_EQ(s.x(), 5);
    EXPECT_EQ(s.y(), 6);
    EXPECT_EQ(s.pivotX(), 1);
    EXPECT_EQ(s.pivotY(), 2);
    // Position follows the same rule as size: NaN keeps x at 5 while y moves to 7.
    s.setActualPosition(NaN, 7);
    EXPECT_EQ(s.x(), 5);
    EXPECT_EQ(s.y(), 7);
    s.setRotation(0.5);
    s.setAlpha(0.25);
    EXPECT_DOUBLE_EQ(s.rotation(), 0.5);
    EXPECT_EQ(s.alpha(), 0.25);
}

TEST(Sprite, TheHitAreaIsAnAlphaZeroQuadAtChildZeroThatCatchesTouchesOnEmptySpace) {
    Sprite container;
    container.addElement(box(10, 10));
    container.setActualSize(100, 50);
    container.setTouchableWhereTransparent(true);
    ASSERT_EQ(container.numChildren(), 2);
    auto shield = std::dynamic_pointer_cast<Quad>(container.getChildAt(0));
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->alpha(), 0);
    EXPECT_EQ(shield->width(), 100);
    EXPECT_EQ(shield->height(), 50);
    // The point lies outside the 10 x 10 box, so only the quad behind it can answer.
    EXPECT_EQ(container.hitTest({90, 40}, true), shield.get());
    EXPECT_EQ(container.hitTest({100, 40}, true), nullptr);  // the right edge is out
    // Where an element covers the point it wins, because the quad lies at the bottom of the child
    // order.
    EXPECT_EQ(container.hitTest({5, 5}, true), container.getChildAt(1)->hitTest({5, 5}, true));

    auto last = box(1, 1);
    container.addElement(last);
    EXPECT_EQ(container.getChildAt(2), last);
    container.setTouchableWhereTransparent(true);  // again: nothing more
    EXPECT_EQ(container.numChildren(), 3);
    container.setTouchableWhereTransparent(false);
    EXPECT_EQ(container.numChildren(), 2);
    EXPECT_EQ(container.hitTest({90, 40}, true), nullptr);
}

TEST(Sprite, AddsElementsUnchangedWithoutRulesAndLaysOutThoseThatHaveAny) {
    Sprite container;
    container.setActualSize(200, 100);
    auto plain = box(10, 10);
    plain->setActualPosition(3, 4);
    container.addElement(plain);
    // Without rules on either side the element gets no layout pass and keeps the position it was
    // given.
    EXPECT_EQ(plain->passes, 0);
    EXPECT_EQ(plain->x(), 3);

    auto view = box(10, 10);
    container.addElement(view, {$width(100)->pct(), $height(100)->pct()});
    EXPECT_EQ(view->width(), 200);
    container.removeElement(view);
    EXPECT_EQ(view->getLayouts().size(), 2u);  // removal keeps the rules
    // Resized while the view is away, so the width of 300 checked below can only come from
    // applying the kept rules again.
    container.setActualSize(300, NaN);
    container.addElementAt(view, 0);  // no rules now: its own are applied
    EXPECT_EQ(view->width(), 300);
    EXPECT_EQ(container.getChildAt(0), view);

    container.addElement(view);  // a child already here moves to the top
    EXPECT_EQ(container.getChildAt(1), view);
    EXPECT_EQ(container.numChildren(), 2);
    // Two children are present, so 5 is past the end and the call throws rather than clamping the
    // index.
    EXPECT_THROW(container.addElementAt(box(1, 1), 5), std::out_of_range);
}

TEST(Sprite, RemoveElementAtReturnsNullForAChildThatIsNoElement) {
    Sprite container;
    container.setTouchableWhereTransparent(true);
    auto element = box(1, 1);
    container.addElement(element);
    EXPECT_EQ(container.removeElementAt(1), element);
    // The quad is removed all the same, as the final count of 0 shows; null only says that the
    // removed child was not an element.
    EXPECT_EQ(container.removeElementAt(0), nullptr);  // the hit-area quad
    EXPECT_EQ(container.numChildren(), 0);
}

// A clipping container of explicit size 100 x 100 at (50, 50) on a 200 x 200
// screen, over a red quad that covers the whole screen from its corner.
class Clipping : public ::testing::Test {
protected:
    void SetUp() override {
        screen.clear(WHITE);
        clipper->setActualPosition(50, 50);
        clipper->setActualSize(100, 100);
        clipper->setClipContent(true);
        clipper->addChild(quad(200, 200));
        scene->addChild(clipper);
    }
    void draw() {
        screen.clear(WHITE);
        Painter p(screen.device());
        scene->render(p, 1);
        // Pending quads have to reach the device before pixels are read.
        p.flush();
        // The scissor is restored on the painter as well as in the class-wide state, so a clip
        // left behind would also affect whatever is drawn next.
        EXPECT_EQ(p.scissor(), std::nullopt);
        EXPECT_EQ(Sprite::currentScissorRectangle(), std::nullopt);
    }
    support::HeadlessDisplay screen{200, 200};
    std::shared_ptr<platform::display::Sprite> scene = std::make_shared<platform::display::Sprite>();
    std::shared_ptr<Sprite> clipper = std::make_shared<Sprite>();
};

TEST_F(Clipping, DrawsAndTakesTouchesOnlyInsideItsRectangle) {
    draw();
    struct Case {
        int x, y;
        uint32_t expected;
    };
    // The rectangle runs from 50 up to but not including 150. The quad itself reaches to the
    // screen's edge, so (160, 60) would be red without the clip.
    for (Case c : {Case{50, 50, RED}, Case{149, 149, RED}, Case{150, 60, WHITE}, Case{60, 150, WHITE},
                   Case{160, 60, WHITE}, Case{49, 60, WHITE}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(screen.pixel(c.x, c.y), c.expected);
    }
    EXPECT_NE(scene->hitTest({60, 60}, true), nullptr);
    EXPECT_EQ(scene->hitTest({160, 60}, true), nullptr);  // the quad is there, but cut off
    clipper->setTouchable(false);
    EXPECT_EQ(scene->hitTest({60, 60}, true), nullptr);
}

TEST_F(Clipping, IsSwitchedOffByItsOwnRotationOrWithoutAnExplicitSize) {
    // A quarter turn maps a local point (x, y) to (50 - y, 50 + x), so the screen point (20, 60)
    // is local (10, 30). It lies left of the unrotated rectangle and shows red only because
    // clipping is off.
    clipper->setRotation(std::numbers::pi / 2);  // the quad turns to the left of (50, 50)
    EXPECT_FALSE(clipper->clipContent());
    draw();
    EXPECT_EQ(screen.pixel(20, 60), RED);
    EXPECT_NE(scene->hitTest({20, 60}, true), nullptr);

    Sprite unsized;
    unsized.setClipContent(true);
    EXPECT_FALSE(unsized.clipContent());
}

TEST_F(Clipping, ANestedContainerOutsideItsParentsRectangleDrawsNothingAndTheParentsClipReturns) {
    auto inner = std::make_shared<Sprite>();
    inner->setActualPosition(120, 120);  // (170, 170) on the screen, beyond the outer box
    inner->setActualSize(20, 20);
    inner->setClipContent(true);
    inner->addChild(quad(20, 20));
    // Drops the fixture's red quad, so red at (175, 175) could only come from the inner container.
    clipper->removeChildAt(0);
    clipper->addChild(inner);
    clipper->addChild(quad(200, 200, 0x0000FF));  // drawn after the inner one
    draw();
    // The inner box spans 170 to 190 and the outer one ends at 150, so they share no area. An
    // empty overlap has to draw nothing rather than count as no clip.
    EXPECT_EQ(screen.pixel(175, 175), WHITE);
    EXPECT_EQ(screen.pixel(60, 60), BLUE);
    // The blue quad would cover this point, so white proves that the outer clip was back in force
    // after the inner container.
    EXPECT_EQ(screen.pixel(160, 160), WHITE);
}

}  // namespace
}  // namespace corvath::gaming::components
