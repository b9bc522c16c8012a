/*
 * Follows touches from the queue to the listeners of display objects. A call to touch only queues
 * a phase; the next frame finds the target for a began phase, sends the event to it and lets it
 * bubble to the stage. Later phases of that touch go to the same target, unless it has left the
 * stage in the meantime, even if only for a moment. The tests read the outcome mostly from a log
 * in which the button, its group and the stage each write down what they hear.
 */
#include "platform/display/Touch.h"

#include <gtest/gtest.h>

#include "platform/display/Quad.h"
#include "platform/display/TouchEvent.h"
#include "platform/events/ScopedListener.h"
#include "support/GpuHarness.h"

using namespace platform::display;
using platform::events::ScopedListener;

namespace {
// The button covers 10 to 30 on both axes, so a touch at (15, 15) hits it and one at (80, 80)
// meets only the stage. The listeners capture this, so a Scene has to stay where it was built.
struct Scene {
    support::GpuHarness gpu{100, 100};
    std::shared_ptr<Sprite> group = std::make_shared<Sprite>();
    std::shared_ptr<Quad> button = std::make_shared<Quad>(QuadOptions{.width = 20, .height = 20});
    std::vector<std::string> log;

    Scene() {
        gpu.startAndCreate();
        group->setName("group");
        button->setName("button");
        button->setX(10);
        button->setY(10);
        button->setAlpha(0);  // alpha 0 still takes touches
        group->addChild(button);
        gpu.stage().addChild(group);
        // Listening on all three levels makes the log show the bubbling order as well as the
        // target.
        for (DisplayObject* o :
             {static_cast<DisplayObject*>(button.get()), static_cast<DisplayObject*>(group.get()),
              static_cast<DisplayObject*>(&gpu.stage())})
            (void)o->addEventListener("touch", [this, o](Event& e) {
                auto t = e.as<TouchEvent>().touches().at(0);
                // The stage is the one object of the three that gets no name.
                std::string who = o->name().empty() ? "stage" : o->name();
                log.push_back(who + ":" + std::string(touchPhaseName(t->phase())));
            });
    }
};
}  // namespace

TEST(Touch, PhasesReachTheBeganTargetWhereverTheFingerIsAndBubble) {
    Scene s;
    s.gpu.touch(0, TouchPhase::Began, 15, 15);
    EXPECT_TRUE(s.log.empty());  // delivered at the frame
    s.gpu.frame();
    // Far outside the button, yet the move and the end still go to it because the touch began
    // there.
    s.gpu.touch(0, TouchPhase::Moved, 90, 90);
    s.gpu.frame();
    s.gpu.touch(0, TouchPhase::Ended, 95, 95);
    s.gpu.frame();
    EXPECT_EQ(s.log, (std::vector<std::string>{"button:began", "group:began", "stage:began", "button:moved",
                                               "group:moved", "stage:moved", "button:ended", "group:ended",
                                               "stage:ended"}));
    s.log.clear();
    s.gpu.touch(0, TouchPhase::Began, 80, 80);  // empty space: the stage
    s.gpu.frame();
    EXPECT_EQ(s.log, (std::vector<std::string>{"stage:began"}));
}

TEST(Touch, AnUntouchableSubtreeLetsTheTouchFallThrough) {
    Scene s;
    // Set on the group, this also takes the button inside out of the search, so the stage behind
    // them gets the touch.
    s.group->setTouchable(false);
    s.gpu.touch(0, TouchPhase::Began, 15, 15);
    s.gpu.frame();
    EXPECT_EQ(s.log, (std::vector<std::string>{"stage:began"}));
}

TEST(Touch, MovesBetweenFramesAreCoalescedAndABeganEndedPairIsDeliveredInOrder) {
    Scene s;
    s.gpu.touch(0, TouchPhase::Began, 15, 15);
    s.gpu.touch(0, TouchPhase::Moved, 16, 16);
    s.gpu.touch(0, TouchPhase::Moved, 17, 17);
    s.gpu.touch(0, TouchPhase::Moved, 18, 19);
    // The listener is added with phases already waiting, which is early enough because none are
    // delivered before the frame.
    std::vector<Point> where;
    (void)s.button->addEventListener("touch", [&](Event& e) {
        auto t = e.as<TouchEvent>().getTouch(s.button.get());
        where.push_back({t->globalX(), t->globalY()});
        if (t->phase() == TouchPhase::Moved) {
            // The previous position is the last one delivered, 15 from the began phase, and not
            // the 17 of a move that was merged away.
            EXPECT_EQ(t->previousGlobalX(), 15);
        }
    });
    s.gpu.touch(0, TouchPhase::Ended, 18, 19);
    s.gpu.frame();
    // Five queued phases become three, began, one moved and ended, and each is heard on three
    // levels.
    EXPECT_EQ(s.log.size(), 9u);
    // The merged move carries the latest position, (18, 19), and not the first or a mean.
    EXPECT_EQ(where, (std::vector<Point>{{15, 15}, {18, 19}, {18, 19}}));
}

TEST(Touch, TheMouseAndTwoFingersAreTrackedApart) {
    Scene s;
    auto other = std::make_shared<Quad>(QuadOptions{.width = 20, .height = 20});
    other->setName("other");
    // This quad covers 60 to 80 across and 0 to 20 down, so touches 1 and 2 both start on it and
    // touch 0 on the button.
    other->setX(60);
    s.gpu.stage().addChild(other);
    std::vector<std::string> seen;
    (void)other->addEventListener("touch", [&](Event& e) {
        auto t = e.as<TouchEvent>().touches().at(0);
        seen.push_back(std::to_string(t->id()) + std::string(touchPhaseName(t->phase())));
    });
    s.gpu.touch(0, TouchPhase::Began, 15, 15);
    s.gpu.touch(1, TouchPhase::Began, 65, 5);
    s.gpu.touch(2, TouchPhase::Began, 66, 5);
    s.gpu.frame();
    s.gpu.touch(2, TouchPhase::Ended, 15, 15);  // ends over the button: still the other's
    s.gpu.touch(0, TouchPhase::Ended, 65, 5);
    s.gpu.frame();
    // Touch 0 ends above this quad but isn't heard here, as it belongs to the button. Touch 1 has
    // not ended, so the list goes on owning it.
    EXPECT_EQ(seen, (std::vector<std::string>{"1began", "2began", "2ended"}));
    EXPECT_TRUE(s.gpu.list().ownsTouch(1));
    EXPECT_FALSE(s.gpu.list().ownsTouch(0));
}

TEST(Touch, LaterPhasesAreDroppedOnceTheTargetLeftTheStage) {
    Scene s;
    s.gpu.touch(0, TouchPhase::Began, 15, 15);
    s.gpu.frame();
    // Taken off between two frames, so neither the move nor the end has a target when the frame
    // comes.
    s.group->removeChild(s.button.get());
    s.gpu.touch(0, TouchPhase::Moved, 20, 20);
    s.gpu.touch(0, TouchPhase::Ended, 20, 20);
    s.gpu.frame();
    // Coming back must not bring the old phases with it: the log keeps its three began lines, and
    // the touch is no longer owned.
    s.group->addChild(s.button);  // back, as a pooled object reused
    s.gpu.frame();
    EXPECT_EQ(s.log.size(), 3u);
    EXPECT_FALSE(s.gpu.list().ownsTouch(0));
}

TEST(Touch, ARecycledTargetNeverHearsATouchThatBeganOnItsPreviousStay) {
    // A box tapped, given back to its pool and reused: taken off the stage and
    // put back before the touch ends, in a later frame or within the frame.
    struct Case {
        const char* name;
        bool withinTheFrame;
    };
    for (const Case& c :
         {Case{"put back in a later frame", false}, Case{"put back by the began listener", true}}) {
        SCOPED_TRACE(c.name);
        Scene s;
        // The button ends up under the same parent as before, so a check that only asks whether it
        // is on the stage now would not notice the break.
        auto recycle = [&s] {
            s.group->removeChild(s.button.get());
            s.group->addChild(s.button);
        };
        // Declared after the scene and so destroyed first, while the button it listens to still
        // exists.
        ScopedListener onBegan;
        if (c.withinTheFrame)
            onBegan = ScopedListener(*s.button, s.button->addEventListener("touch", [&](Event& e) {
                if (e.as<TouchEvent>().touches().at(0)->phase() == TouchPhase::Began) recycle();
            }));
        s.gpu.touch(0, TouchPhase::Began, 15, 15);
        // In this case the began phase is delivered before the button is taken off. In the other
        // one all three phases wait for the same frame, and the listener recycles the button
        // between the first and the second.
        if (!c.withinTheFrame) {
            s.gpu.frame();
            recycle();
        }
        s.gpu.touch(0, TouchPhase::Moved, 16, 16);
        s.gpu.touch(0, TouchPhase::Ended, 16, 16);
        s.gpu.frame();
        EXPECT_EQ(s.log, (std::vector<std::string>{"button:began", "group:began", "stage:began"}));
        EXPECT_FALSE(s.gpu.list().ownsTouch(0));

        s.log.clear();  // a new touch on the reused box is its own
        // Otherwise the began of the new tap would recycle the button again and its end would be
        // lost. For the other case the listener is empty and this changes nothing.
        onBegan.reset();
        s.gpu.touch(0, TouchPhase::Began, 15, 15);
        s.gpu.frame();
        s.gpu.touch(0, TouchPhase::Ended, 15, 15);
        s.gpu.frame();
        EXPECT_EQ(s.log.front(), "button:began");
        EXPECT_EQ(s.log.back(), "stage:ended");
    }
}

TEST(Touch, NothingIsQueuedWhileTheListIsStopped) {
    Scene s;
    s.gpu.list().stop();
    s.gpu.touch(0, TouchPhase::Began, 15, 15);
    // Starting again before the frame shows that the touch was refused when it came in and not
    // just held back.
    s.gpu.list().start();
    s.gpu.frame();
    EXPECT_TRUE(s.log.empty());
}

TEST(Touch, GetTouchFindsDescendantsAndMovementIsConvertedThroughScaleAndPivot) {
    Scene s;
    // A stage x is 10 + (local x - 5) x 2. Going back, 30 gives (30 - 10) / 2 + 5 = 15, and y 30
    // gives 15.
    s.group->setScaleX(2);
    s.group->setScaleY(2);
    s.group->setPivotX(5);
    s.group->setX(10);
    std::shared_ptr<Touch> seen;
    (void)s.group->addEventListener("touch", [&](Event& e) {
        auto& te = e.as<TouchEvent>();
        EXPECT_NE(te.getTouch(s.group.get()), nullptr);  // the button is a descendant
        EXPECT_EQ(te.getTouch(&s.gpu.stage(), TouchPhase::Ended), nullptr);
        // The began event has no moved touch and stores null here; the move in the second frame
        // then sets it.
        seen = te.getTouch(s.group.get(), TouchPhase::Moved);
    });
    s.gpu.touch(0, TouchPhase::Began, 30, 30);  // group-local (15, 15): on the button
    s.gpu.frame();
    s.gpu.touch(0, TouchPhase::Moved, 40, 36);
    s.gpu.frame();
    ASSERT_NE(seen, nullptr);
    // The step of (10, 6) on the stage is halved by the scale. Pivot and position cancel out in a
    // difference, but they count for the location: (40 - 10) / 2 + 5 = 20 and 36 / 2 = 18.
    Point m = seen->getMovement(*s.group);
    EXPECT_DOUBLE_EQ(m.x, 5);
    EXPECT_DOUBLE_EQ(m.y, 3);
    Point at = seen->getLocation(*s.group);
    EXPECT_DOUBLE_EQ(at.x, 20);
    EXPECT_DOUBLE_EQ(at.y, 18);
    auto copy = seen->clone();
    EXPECT_EQ(copy->globalX(), 40);
}
