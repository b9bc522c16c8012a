// The frame every leaf component shares, checked on each of them.
#include "framework/gaming/components/LayoutComponent.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/gaming/GamingRuntime.h"
#include "framework/gaming/components/Particle.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/layouts/Rules.h"

namespace corvath::gaming::components {
namespace {

using namespace layouts;
using platform::display::DisplayObject;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr const char* kSpark =
    "<particleEmitterConfig><maxParticles value=\"1\"/><particleLifeSpan "
    "value=\"1\"/></particleEmitterConfig>";

struct Made {
    std::shared_ptr<DisplayObject> object;
    IVisualElement* element;
};
template <class C>
Made made(std::shared_ptr<C> c) {
    return {c, c.get()};
}

struct Kind {
    const char* name;
    std::function<Made()> make;
};

std::vector<Kind> kinds() {
    return {
        {"Particle", [] { return made(std::make_shared<Particle>(kSpark, nullptr)); }},
    };
}

class LayoutComponentTest : public ::testing::Test {
protected:
    test::GamingRuntime rt;
};

TEST_F(LayoutComponentTest, DirectGeometryWritesAreRefusedAndChangeNothing) {
    const std::function<void(DisplayObject&)> writes[] = {
        [](DisplayObject& o) { o.setX(3); },      [](DisplayObject& o) { o.setY(3); },
        [](DisplayObject& o) { o.setWidth(3); },  [](DisplayObject& o) { o.setHeight(3); },
        [](DisplayObject& o) { o.setPivotX(3); }, [](DisplayObject& o) { o.setPivotY(3); },
    };
    for (const auto& kind : kinds()) {
        SCOPED_TRACE(kind.name);
        auto c = kind.make();
        const auto before = c.object->transformationMatrix();
        for (const auto& write : writes) {
            try {
                write(*c.object);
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
        parent.addElement(std::dynamic_pointer_cast<IVisualElement>(c.object), {$x(25)->pct(), $y(10)});
        EXPECT_NE(c.element->parentContext(), nullptr);
        EXPECT_EQ(c.element->x(), 100);
        EXPECT_EQ(c.element->y(), 10);
        c.element->setActualPosition(NaN, 5);
        EXPECT_EQ(c.element->x(), 100);
        EXPECT_EQ(c.element->y(), 5);
        parent.setActualSize(800, NaN);  // the parent lays its children out again
        EXPECT_EQ(c.element->x(), 200);
        c.element->setRotation(0.5);
        EXPECT_EQ(c.element->rotation(), 0.5);
    }
}

}  // namespace
}  // namespace corvath::gaming::components
