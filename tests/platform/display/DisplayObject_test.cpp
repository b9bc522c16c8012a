/*
 * Checks the geometry, the tree and the events of display objects, mostly on sprites and quads
 * that no stage holds. The geometry tests set properties and read them back as points, rectangles
 * and sizes. The event tests attach listeners that write to a log or a counter, then change the
 * tree and compare the result, so anything built before the listeners are attached leaves no
 * trace. The clip test is the one that draws, through a Painter on a headless screen whose pixels
 * it reads back.
 */
#include "platform/display/DisplayObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

#include "platform/display/Painter.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/HeadlessDisplay.h"

using namespace platform::display;
constexpr double kPi = std::numbers::pi;

namespace {
std::shared_ptr<Quad> quad(double w, double h) {
    return std::make_shared<Quad>(QuadOptions{.width = w, .height = h});
}
// Compares with a tolerance because rotated corners are not exact: the cosine of kPi / 2 comes out
// near 6e-17 rather than 0.
void expectRect(const Rect& got, const Rect& want) {
    EXPECT_NEAR(got.x, want.x, 1e-9);
    EXPECT_NEAR(got.y, want.y, 1e-9);
    EXPECT_NEAR(got.width, want.width, 1e-9);
    EXPECT_NEAR(got.height, want.height, 1e-9);
}
}  // namespace

TEST(DisplayObject, LocalMatrixAppliesPivotThenScaleThenRotationThenPosition) {
    struct Case {
        const char* name;
        double x, y, pivotX, pivotY, scaleX, scaleY, rotation;
        Point local, expected;
    };
    // The last row needs every step in order: (11, 0) less the pivot (10, 0) is (1, 0), scaled by
    // (2, 1) it is (2, 0), turned by half a circle it is (-2, 0), and moved by (100, 50) it is
    // (98, 50). The quarter turn fixes the direction: a positive angle takes the x axis to the y
    // axis.
    const Case cases[] = {
        {"position", 10, 20, 0, 0, 1, 1, 0, {1, 1}, {11, 21}},
        {"pivot stays at the position", 10, 20, 5, 5, 2, 3, 0, {5, 5}, {10, 20}},
        {"scale about the pivot", 10, 20, 5, 5, 2, 3, 0, {6, 6}, {12, 23}},
        {"quarter turn", 0, 0, 0, 0, 1, 1, kPi / 2, {1, 0}, {0, 1}},
        {"all together", 100, 50, 10, 0, 2, 1, kPi, {11, 0}, {98, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto q = quad(10, 10);
        q->setX(c.x);
        q->setY(c.y);
        q->setPivotX(c.pivotX);
        q->setPivotY(c.pivotY);
        q->setScaleX(c.scaleX);
        q->setScaleY(c.scaleY);
        q->setRotation(c.rotation);
        // The quad has no parent, so the global point depends on its own matrix alone.
        Point p = q->localToGlobal(c.local);
        EXPECT_NEAR(p.x, c.expected.x, 1e-9);
        EXPECT_NEAR(p.y, c.expected.y, 1e-9);
        // The way back needs a matrix that can be inverted, which holds because no case has a
        // scale of 0.
        Point back = q->globalToLocal(p);
        EXPECT_NEAR(back.x, c.local.x, 1e-9);
        EXPECT_NEAR(back.y, c.local.y, 1e-9);
    }
}

TEST(DisplayObject, RotationIsNormalisedAndRestoresExactly) {
    struct Case {
        double in, out;
    };
    // The range is open at -kPi and closed at kPi, so -kPi comes back as kPi. An angle can be more
    // than one turn off: 7 * kPi / 2 less two turns of 2 * kPi gives -kPi / 2.
    for (Case c : {Case{3.6, 3.6 - 2 * kPi}, Case{kPi, kPi}, Case{-kPi, kPi}, Case{7 * kPi / 2, -kPi / 2},
                   Case{0.25, 0.25}}) {
        SCOPED_TRACE(c.in);
        auto q = quad(1, 1);
        q->setRotation(c.in);
        EXPECT_NEAR(q->rotation(), c.out, 1e-12);
        // A value that was read must survive being written back bit for bit, hence EXPECT_EQ.
        // Going through 0 first makes the second write a real change.
        double read = q->rotation();
        q->setRotation(0);
        q->setRotation(read);
        EXPECT_EQ(q->rotation(), read);
    }
}

TEST(DisplayObject, BoundsCoverRotatedChildrenInvisibleOnesAndEmptyContainers) {
    auto root = std::make_shared<Sprite>();
    auto box = std::make_shared<Sprite>();
    box->setX(100);
    box->setY(100);
    root->addChild(box);
    // An empty container still has a place: its bounds are a rectangle of no size at its own
    // position.
    expectRect(box->getBounds(root.get()), {100, 100, 0, 0});

    auto a = quad(10, 20);
    a->setRotation(kPi / 2);  // occupies x in [-20, 0], y in [0, 10]
    box->addChild(a);
    auto hidden = quad(5, 5);
    hidden->setX(30);
    hidden->setVisible(false);
    box->addChild(hidden);
    // The invisible quad counts. It reaches from x = 30 to 35, so together with the turned one the
    // range is -20 to 35, which is 55 wide.
    expectRect(box->getBounds(box.get()), {-20, 0, 55, 10});
    expectRect(box->getBounds(root.get()), {80, 100, 55, 10});
    // With no target space given, the result is in the coordinates of the topmost parent, here the
    // same as those of root.
    expectRect(a->getBounds(nullptr), {80, 100, 20, 10});
    // The width is measured after the rotation, so the quad's height of 20 becomes its width.
    EXPECT_NEAR(a->width(), 20, 1e-9);
    // Seen from inside the turned quad, its local x is the y of box and its local y is minus the x
    // of box. The range -20 to 35 therefore becomes -35 to 20, and 0 to 10 stays as the x range.
    expectRect(root->getBounds(a.get()), {0, -35, 10, 55});
}

TEST(DisplayObject, WidthAndHeightScaleAndAZeroSizeIgnoresThem) {
    auto q = quad(20, 10);
    // The size is set through the scale: 50 over the unscaled 20 is 2.5.
    q->setWidth(50);
    EXPECT_DOUBLE_EQ(q->scaleX(), 2.5);
    q->setHeight(5);
    EXPECT_DOUBLE_EQ(q->scaleY(), 0.5);
    auto empty = std::make_shared<Sprite>();
    // There is no size to divide by, so the scale must stay at 1 instead of becoming infinite.
    empty->setWidth(100);
    EXPECT_EQ(empty->scaleX(), 1);
    EXPECT_EQ(empty->width(), 0);
    // Access by name reaches the same properties: a width of 20 takes the scale from 2.5 back to
    // 1. Booleans travel as 0 and 1, and an unknown name throws.
    q->setNumber("width", 20);
    EXPECT_DOUBLE_EQ(q->getNumber("scaleX"), 1);
    q->setNumber("visible", 0);
    EXPECT_FALSE(q->visible());
    EXPECT_EQ(q->getNumber("visible"), 0);
    EXPECT_THROW(q->getNumber("colour"), std::invalid_argument);
    // Alpha is limited to 1 at the top.
    q->setAlpha(3);
    EXPECT_EQ(q->alpha(), 1);
}

TEST(Sprite, ChildEventsComeInOrderAndPreOrderForSubtrees) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto group = std::make_shared<Sprite>();
    auto leaf = quad(1, 1);
    group->setName("group");
    leaf->setName("leaf");
    group->addChild(leaf);
    std::vector<std::string> log;
    for (auto* o : {static_cast<DisplayObject*>(group.get()), static_cast<DisplayObject*>(leaf.get())})
        for (const char* type : {"added", "addedToStage", "removed", "removedFromStage"})
            (void)o->addEventListener(type, [&log, o](Event& e) {
                // An ancestor's listener also hears events that bubble up from below, so those are
                // marked to tell them from the object's own.
                log.push_back(o->name() + ":" + e.type() + (e.target() == o ? "" : "(bubbled)"));
            });
    stage->addChild(group);
    // The group hears "added" before any stage event, and then the stage event goes down parent
    // first. The leaf logs no "added" because its own parent did not change.
    EXPECT_EQ(log, (std::vector<std::string>{"group:added", "group:addedToStage", "leaf:addedToStage"}));
    log.clear();
    stage->addChild(group);  // already there: moved, no events
    EXPECT_TRUE(log.empty());
    group->removeFromParent();
    // On the way out the stage events come first and "removed" last.
    EXPECT_EQ(log,
              (std::vector<std::string>{"group:removedFromStage", "leaf:removedFromStage", "group:removed"}));
    EXPECT_EQ(group->parent(), nullptr);
    log.clear();
    group->removeChild(leaf.get());  // off the stage: no stage events; "removed" bubbles to the group
    EXPECT_EQ(log, (std::vector<std::string>{"leaf:removed", "group:removed(bubbled)"}));
}

TEST(Sprite, AChildAddedDuringItsParentsAdditionHearsAddedToStageOnceOnTheGpuList) {
    auto stage = std::make_shared<Stage>(100, 100);
    auto root = std::make_shared<Sprite>();
    auto early = quad(1, 1), late = quad(1, 1);
    early->setName("early");
    late->setName("late");
    std::vector<std::string> log;
    for (auto* o : {static_cast<DisplayObject*>(early.get()), static_cast<DisplayObject*>(late.get())})
        for (const char* type : {"addedToStage", "removedFromStage"})
            (void)o->addEventListener(type,
                                      [&log, o](Event& e) { log.push_back(o->name() + ":" + e.type()); });
    (void)root->addEventListener("added", [&](Event& e) {
        // The target check limits this to root's own addition, so a child's addition that reaches
        // the listener does not set it off.
        if (e.target() == root.get()) root->addChild(early);
    });
    (void)root->addEventListener("addedToStage", [&](Event&) { root->addChild(late); });
    stage->addChild(root);
    // Both children join while root is still being added. Each must hear the event once, neither
    // missed by the walk over the subtree nor told again by it.
    EXPECT_EQ(log, (std::vector<std::string>{"early:addedToStage", "late:addedToStage"}));
    log.clear();
    root->removeFromParent();
    // Root's listeners run again here, but both quads are already its children, so adding them
    // only moves them and brings no extra events.
    stage->addChild(root);
    EXPECT_EQ(log, (std::vector<std::string>{"early:removedFromStage", "late:removedFromStage",
                                             "early:addedToStage", "late:addedToStage"}));
}

TEST(Sprite, MovingBetweenContainersFiresBothPairsAndCyclesAreRefused) {
    auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>();
    auto q = quad(1, 1);
    int added = 0, removed = 0;
    (void)q->addEventListener("added", [&](Event&) { ++added; });
    (void)q->addEventListener("removed", [&](Event&) { ++removed; });
    a->addChild(q);
    // Adding to a second container takes the child out of the first, which gives one "removed" and
    // a second "added".
    b->addChild(q);
    EXPECT_EQ(added, 2);
    EXPECT_EQ(removed, 1);
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(q->parent(), b.get());
    a->addChild(b);
    // The sprite b is already inside a, so this would close a loop in the tree.
    EXPECT_THROW(b->addChild(a), std::invalid_argument);
    EXPECT_THROW(a->addChild(a), std::invalid_argument);
    // The search goes down to any depth and counts the container itself, but never looks upwards.
    EXPECT_TRUE(a->contains(q.get()));
    EXPECT_TRUE(a->contains(a.get()));
    EXPECT_FALSE(b->contains(a.get()));
}

TEST(Sprite, AChildPutElsewhereDuringItsRemovalForAnAdditionStaysInOneParent) {
    auto from = std::make_shared<Sprite>(), elsewhere = std::make_shared<Sprite>();
    auto to = std::make_shared<Sprite>();
    auto q = quad(1, 1);
    from->addChild(q);
    bool once = false;
    (void)q->addEventListener("removed", [&](Event&) {
        // The flag is set before the nested call, so a further "removed" caused by this move
        // cannot recurse.
        if (!std::exchange(once, true)) elsewhere->addChild(q);
    });
    // The listener has given the quad a new parent halfway through, and the addition must give up
    // rather than take it back.
    EXPECT_THROW(to->addChildAt(q, 0), std::logic_error);
    EXPECT_EQ(q->parent(), elsewhere.get());
    // The sum shows that no container keeps a stale entry for the quad.
    EXPECT_EQ(from->numChildren() + elsewhere->numChildren() + to->numChildren(), 1);
}

TEST(Sprite, BadIndicesThrow) {
    auto s = std::make_shared<Sprite>();
    s->addChild(quad(1, 1));
    try {
        s->addChildAt(quad(1, 1), 3);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "Invalid child index");
    }
    // Index 1 being out of range also shows that the failed insertion above left a single child.
    EXPECT_THROW(s->getChildAt(1), std::out_of_range);
    EXPECT_THROW(s->removeChildAt(-1), std::out_of_range);
    s->addChildAt(quad(1, 1), 0);
    s->removeChildren();
    EXPECT_EQ(s->numChildren(), 0);
}

TEST(Sprite, HitTestsTakeTheTopmostIncludeAlphaZeroAndSkipUntouchableSubtrees) {
    auto root = std::make_shared<Sprite>();
    auto bottom = quad(10, 10), top = quad(10, 10);
    top->setX(5);
    top->setAlpha(0);
    root->addChild(bottom);
    root->addChild(top);
    struct Case {
        const char* name;
        Point p;
        DisplayObject* expected;
    };
    // The bottom quad covers x from 0 to 10 and the top one from 5 to 15. The left edge belongs to
    // a quad and the right edge does not, so x = 5 hits and x = 15 misses.
    const Case cases[] = {
        {"only the bottom", {2, 2}, bottom.get()},
        {"overlap gives the topmost, alpha 0 included", {7, 7}, top.get()},
        {"right edge is out", {15, 5}, nullptr},
        {"left edge is in", {5, 0}, top.get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(root->hitTest(c.p, true), c.expected);
    }
    auto group = std::make_shared<Sprite>();
    group->addChild(quad(100, 100));
    group->setTouchable(false);
    root->addChild(group);
    // The group lies over everything, yet a touch passes through it to the quad below, although
    // the group's own child was never made untouchable.
    EXPECT_EQ(root->hitTest({7, 7}, true), top.get());
    EXPECT_NE(root->hitTest({7, 7}, false), top.get());  // not for touch: untouchable counts
    top->setVisible(false);
    group->setTouchable(true);
    group->setVisible(false);
    // Top and group are both invisible now, which leaves the bottom quad.
    EXPECT_EQ(root->hitTest({7, 7}, true), bottom.get());
    // The clip ends at 4, so (7, 7) misses even though the bottom quad covers it.
    root->setClipRect(Rect{0, 0, 4, 4});
    EXPECT_EQ(root->hitTest({7, 7}, true), nullptr);
}

TEST(DisplayObject, BubblingKeepsTheChainWhenAListenerRemovesTheTarget) {
    auto outer = std::make_shared<Sprite>(), inner = std::make_shared<Sprite>();
    auto leaf = quad(1, 1);
    outer->addChild(inner);
    inner->addChild(leaf);
    std::vector<std::string> seen;
    (void)leaf->addEventListener("poke", [&](Event&) {
        seen.push_back("leaf");
        // The path to the parents must be fixed before the first listener runs, or this removal
        // would cut off inner.
        leaf->removeFromParent();
    });
    (void)inner->addEventListener("poke", [&](Event& e) {
        seen.push_back("inner");
        // This keeps the event from outer, but the other listeners on the same object still run.
        e.stopPropagation();
    });
    (void)inner->addEventListener("poke", [&](Event&) { seen.push_back("inner again"); });
    (void)outer->addEventListener("poke", [&](Event&) { seen.push_back("outer"); });
    leaf->dispatchEvent(Event("poke", {.bubbles = true}));
    EXPECT_EQ(seen, (std::vector<std::string>{"leaf", "inner", "inner again"}));
}

TEST(Sprite, NestedClipsIntersectAndTheOuterOneIsRestoredAfter) {
    support::HeadlessDisplay screen(20, 20);
    screen.clear(0xFFFFFFFF);
    auto outer = std::make_shared<Sprite>();
    outer->setClipRect(Rect{0, 0, 10, 10});
    auto inner = std::make_shared<Sprite>();
    inner->setX(5);
    inner->setY(5);
    inner->setClipRect(Rect{0, 0, 10, 10});  // (5, 5) to (15, 15) on the screen
    inner->addChild(std::make_shared<Quad>(QuadOptions{.width = 20, .height = 20, .color = 0xFF0000}));
    outer->addChild(inner);
    // Drawn after inner and under the clip of outer alone, so it shows whether that clip came
    // back. Its height of 4 keeps it off the probes at y = 7 and 12.
    auto after = std::make_shared<Quad>(QuadOptions{.width = 20, .height = 4, .color = 0x0000FF});
    outer->addChild(after);
    {
        Painter p(screen.device());
        outer->render(p, 1);
        EXPECT_EQ(p.scissor(), std::nullopt);
    }
    struct Case {
        int x, y;
        uint32_t expected;
    };
    // The clips share (5, 5) to (10, 10), so (7, 7) is red while (12, 7) and (7, 12) fall outside
    // outer. Blue at (2, 2) shows that the inner clip is gone, and white at (12, 2) that the outer
    // one is back.
    for (Case c : {Case{7, 7, 0xFFFF0000}, Case{12, 7, 0xFFFFFFFF}, Case{7, 12, 0xFFFFFFFF},
                   Case{4, 7, 0xFFFFFFFF}, Case{2, 2, 0xFF0000FF}, Case{12, 2, 0xFFFFFFFF}}) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(screen.pixel(c.x, c.y), c.expected);
    }
}
