// The frame every leaf component shares, checked on each of them.
#include "framework/gaming/components/LayoutComponent.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/gaming/GamingRuntime.h"
#include "framework/gaming/components/Button.h"
#include "framework/gaming/components/ComponentFixtures.h"
#include "framework/gaming/components/FrameClip.h"
#include "framework/gaming/components/Image.h"
#include "framework/gaming/components/Particle.h"
#include "framework/gaming/components/Quad.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/components/TextField.h"
#include "framework/gaming/components/ToggleButton.h"
#include "framework/gaming/layouts/Rules.h"
#include "platform/display/Juggler.h"

namespace corvath::gaming::components {
namespace {

using namespace layouts;
using platform::display::DisplayObject;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr const char* kSpark =
    "<particleEmitterConfig><maxParticles value=\"1\"/><particleLifeSpan "
    "value=\"1\"/></particleEmitterConfig>";

// Two views of one component: object owns it, and element is a plain pointer into it, valid as
// long as object is held.
struct Made {
    std::shared_ptr<DisplayObject> object;
    IVisualElement* element;
};
// Takes the concrete class, from which both views follow by implicit conversion; a component
// lacking either base would not compile here.
template <class C>
Made made(std::shared_ptr<C> c) {
    return {c, c.get()};
}

// Holds a factory rather than a component, so each test gets a fresh one with no parent and no
// rules.
struct Kind {
    const char* name;
    std::function<Made()> make;
};

// A component added here is put through every test that loops over kinds(). The textures are made
// inside the lambdas, which run in the test body once the fixture's runtime is up.
std::vector<Kind> kinds() {
    return {
        {"Image", [] { return made(std::make_shared<Image>(test::solid(10, 10))); }},
        {"Button", [] { return made(Button::simple(test::solid(10, 10))); }},
        {"ToggleButton", [] { return made(ToggleButton::simple(test::solid(10, 10))); }},
        {"Quad", [] { return made(std::make_shared<Quad>()); }},
        {"TextField", [] { return made(std::make_shared<TextField>("text")); }},
        {"Particle", [] { return made(std::make_shared<Particle>(kSpark, nullptr)); }},
        {"FrameClip", [] { return made(std::make_shared<FrameClip>(std::vector{test::solid(10, 10)})); }},
    };
}

class LayoutComponentTest : public ::testing::Test {
protected:
    test::GamingRuntime rt{{.withGpu = true}};
};

TEST_F(LayoutComponentTest, DirectGeometryWritesAreRefusedAndChangeNothing) {
    // Written through DisplayObject, the type by which code that knows nothing of layouts would
    // reach a component.
    const std::function<void(DisplayObject&)> writes[] = {
        [](DisplayObject& o) { o.setX(3); },      [](DisplayObject& o) { o.setY(3); },
        [](DisplayObject& o) { o.setWidth(3); },  [](DisplayObject& o) { o.setHeight(3); },
        [](DisplayObject& o) { o.setPivotX(3); }, [](DisplayObject& o) { o.setPivotY(3); },
    };
    for (const auto& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        auto c = kind.make();
        // Compared once after all six writes, so a write that throws but still moves, scales or
        // shifts the pivot of the component is caught as well.
        const auto before = c.object->transformationMatrix();
        for (const auto& write : writes) {
            try {
                write(*c.object);
                // Reached when a write didn't throw; it records the failure and lets the remaining
                // writes run.
                ADD_FAILURE() << "no error";
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "Forbidden, use layouts");
            }
        }
        EXPECT_EQ(c.object->transformationMatrix(), before);
    }
}

TEST_F(LayoutComponentTest, RulesPlaceEachComponentInItsParentAndNaNKeepsAValue) {
    for (const auto& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        auto c = kind.make();
        Sprite parent;
        parent.setActualSize(400, 200);
        EXPECT_EQ(c.element->parentContext(), nullptr);
        // The cast goes from one base to the other and shares ownership, so the parent holds the
        // same component that c does. The rules give x as 25 % of 400, which is 100, and y as a
        // plain 10.
        parent.addElement(std::dynamic_pointer_cast<IVisualElement>(c.object), {$x(25)->pct(), $y(10)});
        EXPECT_NE(c.element->parentContext(), nullptr);
        EXPECT_EQ(c.element->x(), 100);
        EXPECT_EQ(c.element->y(), 10);
        // NaN leaves x at 100 while y is written, bypassing the rule that set it.
        c.element->setActualPosition(NaN, 5);
        EXPECT_EQ(c.element->x(), 100);
        EXPECT_EQ(c.element->y(), 5);
        // The height stays at 200 and the new width runs the rules again: 25 % of 800 is 200.
        parent.setActualSize(800, NaN);  // the parent lays its children out again
        EXPECT_EQ(c.element->x(), 200);
        c.element->setRotation(0.5);
        EXPECT_EQ(c.element->rotation(), 0.5);
    }
}

TEST_F(LayoutComponentTest, RulesSizeEveryComponentThatHasANaturalSize) {
    for (const auto& kind : kinds()) {
        if (std::string(kind.name) == "Particle") continue;  // no bounds (see Particle_test)
        SCOPED_TRACE(kind.name);
        auto c = kind.make();
        Sprite parent;
        parent.setActualSize(400, 200);
        // The width is 10 % of the parent's 400, so 40 whatever the natural size was, and the
        // height a plain 30.
        parent.addElement(std::dynamic_pointer_cast<IVisualElement>(c.object),
                          {$width(10)->pct(), $height(30)});
        EXPECT_EQ(c.element->width(), 40);
        EXPECT_EQ(c.element->height(), 30);
    }
}

TEST_F(LayoutComponentTest, AQuadIsAWhiteUnitSquareUntilRulesSizeIt) {
    // Without a texture there is no natural size to take over, so it starts as 1 x 1.
    Quad quad;
    EXPECT_EQ(quad.color(), 0xFFFFFFu);
    EXPECT_TRUE(quad.premultipliedAlpha());
    EXPECT_EQ(quad.width(), 1);
    EXPECT_EQ(quad.height(), 1);
    Quad black(0x000000, false);
    EXPECT_EQ(black.color(), 0u);
    EXPECT_FALSE(black.premultipliedAlpha());
}

TEST_F(LayoutComponentTest, AFrameClipIsItsFirstFrameAtTheContentScaleAndPlaysTwelveFramesASecond) {
    // Comes before the clip is made, as its first frame of 16 x 8 is taken at this scale to give
    // 32 x 16.
    core::GameGlobals::gp_internal::setContentScaleFactor(2);
    std::vector<std::shared_ptr<platform::display::Texture>> frames;
    // At 12 frames a second these last two seconds, so the one second played below never reaches
    // the end.
    for (int i = 0; i < 24; ++i) frames.push_back(test::solid(16, 8));
    auto clip = std::make_shared<FrameClip>(frames);
    EXPECT_EQ(clip->width(), 32);
    EXPECT_EQ(clip->height(), 16);
    EXPECT_EQ(clip->fps(), 12);
    platform::display::Juggler juggler;
    juggler.add(clip);
    // Being in the juggler passes time on to the clip, and play() makes sure that time moves its
    // frames.
    clip->play();
    juggler.advanceTime(0.5);
    // Half a second at 12 a second is 6 frames on from frame 0; the second half adds to that
    // instead of starting over, giving 12.
    EXPECT_EQ(clip->currentFrame(), 6);
    juggler.advanceTime(0.5);
    EXPECT_EQ(clip->currentFrame(), 12);
}

}  // namespace
}  // namespace corvath::gaming::components
