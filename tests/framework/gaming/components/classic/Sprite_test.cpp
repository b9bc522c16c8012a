/*
 * Checks the classic sprite: when it creates its children, when it lays them out, how it measures
 * itself and which setters it refuses. Recorded is a probe that counts layout passes and can log
 * createChildren(), and drawn() makes one with a rectangle as its content. Sizes and positions go
 * in through setActualSize() and setActualPosition() or through rules, where NaN means that an
 * axis is left alone.
 */
#include "framework/gaming/components/classic/Sprite.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "framework/gaming/layouts/Rules.h"
#include "support/HeadlessRuntime.h"

namespace corvath::gaming::components::classic {
namespace {

using namespace layouts;
using platform::events::Event;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Records its createChildren calls and layout passes.
class Recorded : public Sprite {
public:
    // Counts first and then lets the base class do the layout, so sizes stay real while passes are
    // counted.
    void layout() override {
        ++passes;
        Sprite::layout();
    }
    int passes = 0;
    std::vector<std::string>* log = nullptr;

protected:
    // The log stays null unless a test sets it, so the other tests can ignore it.
    void createChildren() override {
        Sprite::createChildren();
        if (log) log->push_back("createChildren");
    }
};

// The size comes from the drawing and not from setActualSize(), so width() shows the content's
// measure until a rule sets it.
std::shared_ptr<Recorded> drawn(double w, double h) {
    auto s = std::make_shared<Recorded>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

TEST(ClassicSprite, CreateChildrenRunsOnceOnTheFirstAdditionToTheStageBeforeOtherListeners) {
    support::HeadlessRuntime rt;
    std::vector<std::string> log;
    auto s = std::make_shared<Recorded>();
    s->log = &log;
    (void)s->addEventListener(
        "addedToStage", [&](Event&) { log.push_back("listener"); }, std::numeric_limits<int32_t>::max());
    auto holder = std::make_shared<Sprite>();
    holder->addChild(s);  // not on the stage yet
    EXPECT_TRUE(log.empty());
    // On, off and on again: the listener hears both additions, createChildren() runs in the first
    // alone. It comes first even though the listener has the highest priority an int32_t can hold.
    rt.stage().addChild(holder);
    rt.stage().removeChild(*holder);
    rt.stage().addChild(holder);
    EXPECT_EQ(log, (std::vector<std::string>{"createChildren", "listener", "listener"}));
}

TEST(ClassicSprite, LaysOutOnlyWhatGetsRulesInTheCallAndOnlySizesWithANumber) {
    Sprite container;
    container.setActualSize(400, 200);
    auto child = drawn(10, 10);
    // The rule is stored but not applied yet; it takes effect when the container's size changes
    // below.
    child->addLayout({$width(50)->pct()});
    container.addElement(child);  // rules from before, none passed: left as it is
    EXPECT_EQ(child->passes, 0);
    EXPECT_EQ(child->width(), 10);

    container.setActualSize(NaN, NaN);
    EXPECT_EQ(child->passes, 0);
    // One real number is enough for a pass. The width stays 400, so the child's stored 50 % now
    // gives 200.
    container.setActualSize(NaN, 300);
    EXPECT_EQ(container.height(), 300);
    EXPECT_EQ(container.width(), 400);
    EXPECT_EQ(child->passes, 1);
    EXPECT_EQ(child->width(), 200);

    auto other = drawn(10, 10);
    container.addElement(other, {$x(7), $height(100)->pct()});
    EXPECT_EQ(other->x(), 7);
    EXPECT_EQ(other->height(), 300);
    // The child moves from index 0 to 1 and the other one slides down to 0. 10 % of 300 gives the
    // height of 30.
    container.addElement(child, {$height(10)->pct()});  // here already: to the top, laid out again
    EXPECT_EQ(container.getChildIndex(*child), 1);
    EXPECT_EQ(child->height(), 30);
    EXPECT_EQ(container.removeElementAt(0), other);
    EXPECT_EQ(container.removeElement(child), child);
    EXPECT_EQ(container.numChildren(), 0);
}

TEST(ClassicSprite, MeasuresItsContentUntilAnAxisGetsAnExplicitSize) {
    Sprite container;
    container.addChild(drawn(30, 20));
    EXPECT_EQ(container.width(), 30);
    // The two axes are independent: the width is now fixed at 100 while the height still follows
    // the drawing.
    container.setActualSize(100, NaN);
    EXPECT_EQ(container.width(), 100);
    EXPECT_EQ(container.height(), 20);
}

TEST(ClassicSprite, RefusesGeometrySettersAndPivots) {
    Sprite s;
    // The way that layouts use is open: this sets x to 4 and leaves y at 0.
    s.setActualPosition(4, NaN);
    s.setActualPivots(NaN, NaN);  // nothing to refuse
    struct Case {
        const char* name;
        std::function<void()> set;
        const char* message;
    };
    const char* layouts = "Forbidden, use layouts";
    const char* pivots = "Classic based components don't support pivots.";
    // The lambdas hold the sprite by reference, so all cases act on the same one and the checks
    // after the loop can show that no refused call changed it.
    const Case cases[] = {
        {"x", [&] { s.setX(1); }, layouts},
        {"y", [&] { s.setY(1); }, layouts},
        {"width", [&] { s.setWidth(1); }, layouts},
        {"height", [&] { s.setHeight(1); }, layouts},
        {"pivot x", [&] { s.setActualPivots(1, NaN); }, pivots},
        {"pivot y", [&] { s.setActualPivots(NaN, 1); }, pivots},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.set();
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    EXPECT_EQ(s.x(), 4);
    EXPECT_EQ(s.y(), 0);
    EXPECT_EQ(s.pivotX(), 0);
    // Rotation is not among the refused setters.
    s.setRotation(30);
    EXPECT_EQ(s.rotation(), 30);
}

}  // namespace
}  // namespace corvath::gaming::components::classic
