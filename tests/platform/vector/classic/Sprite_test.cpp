/*
 * Checks how sprites keep their child lists and which events they send when children come, go or
 * move. Named sprites are watched by an EventLog, and the tests compare its lines with the
 * expected order. "added" and "removed" bubble from the child to its parents, while the stage
 * events go to the child and each descendant in turn. Later tests change the tree from inside
 * listeners, where the outer call has to cope with what the listener did.
 */
#include "platform/vector/classic/Sprite.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/vector/classic/Stage.h"
#include "support/HeadlessRuntime.h"

using namespace platform::vector::classic;
using platform::events::Event;

namespace {

// Logs "<type>@<object name>" for the stage events of every object it watches.
struct EventLog {
    std::vector<std::string> lines;
    // The listeners keep the log and the object by address, so no event may reach them once either
    // is gone.
    void watch(DisplayObject& o) {
        for (const char* type : {"added", "addedToStage", "removed", "removedFromStage"}) {
            (void)o.addEventListener(type, [this, &o, type](Event& e) {
                if (e.currentTarget() == &o) lines.push_back(std::string(type) + "@" + o.name());
            });
        }
    }
};

std::shared_ptr<Sprite> named(const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    return s;
}

}  // namespace

TEST(Sprite, AddingAndRemovingOnTheStageSendsEventsInPreOrder) {
    support::HeadlessRuntime rt;
    auto parent = named("parent"), child = named("child"), grandchild = named("grandchild");
    // Done before the log watches anything, so this addition leaves no line.
    child->addChild(grandchild);
    rt.stage().addChild(parent);
    EventLog log;
    for (auto* o : {static_cast<DisplayObject*>(parent.get()), static_cast<DisplayObject*>(child.get()),
                    static_cast<DisplayObject*>(grandchild.get())})
        log.watch(*o);

    parent->addChild(child);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"added@child", "added@parent", "addedToStage@child",
                                                   "addedToStage@grandchild"}));
    log.lines.clear();
    parent->removeChild(*child);
    EXPECT_EQ(log.lines, (std::vector<std::string>{"removed@child", "removed@parent",
                                                   "removedFromStage@child", "removedFromStage@grandchild"}));
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_EQ(grandchild->stage(), nullptr);

    log.lines.clear();
    auto offStage = named("off");
    log.watch(*offStage);
    offStage->addChild(child);  // not on the stage: "added" only
    EXPECT_EQ(log.lines, (std::vector<std::string>{"added@child", "added@off"}));
}

TEST(Sprite, AChildAddedByAListenerOfItsParentsAdditionHearsAddedToStageOnce) {
    support::HeadlessRuntime rt;
    auto app = named("app"), early = named("early"), late = named("late");
    EventLog log;
    log.watch(*early);
    log.watch(*late);
    // The shell's pattern: children made in the listeners of its own addition.
    (void)app->addEventListener("added", [&](Event&) {
        // The "added" of early bubbles to app and enters this listener again; the parent check
        // stops a second addition.
        if (!early->parent()) app->addChild(early);
    });
    (void)app->addEventListener("addedToStage", [&](Event&) {
        if (!late->parent()) app->addChild(late);
    });
    rt.stage().addChild(app);
    // early is told inside its own addChild, because app is already on the stage by then. If it
    // had to wait for the outer walk, app's own addedToStage listener would run first and
    // "added@late" would come before "addedToStage@early". The outer walk must then pass over both
    // children, or they would be told twice.
    EXPECT_EQ(log.lines, (std::vector<std::string>{"added@early", "addedToStage@early", "added@late",
                                                   "addedToStage@late"}));
    log.lines.clear();
    // The children stay in app throughout, so they get stage events only and the listeners above
    // find nothing to add.
    rt.stage().removeChild(*app);
    rt.stage().addChild(app);  // a second stay on the stage is told once more
    EXPECT_EQ(log.lines, (std::vector<std::string>{"removedFromStage@early", "removedFromStage@late",
                                                   "addedToStage@early", "addedToStage@late"}));
}

TEST(Sprite, MovingAnExistingChildSendsNothing) {
    support::HeadlessRuntime rt;
    auto a = named("a"), b = named("b"), c = named("c");
    for (auto& s : {a, b, c}) rt.stage().addChild(s);
    EventLog log;
    log.watch(*a);
    // Adding a child again moves it to the end: a, b, c becomes b, c, a.
    rt.stage().addChild(a);
    EXPECT_EQ(rt.stage().getChildIndex(*a), 2);
    rt.stage().addChildAt(a, 0);
    EXPECT_EQ(rt.stage().getChildIndex(*a), 0);
    EXPECT_EQ(rt.stage().getChildAt(1), b);
    EXPECT_TRUE(log.lines.empty());

    auto other = named("other");
    rt.stage().addChild(other);
    other->addChild(a);  // from another container: removal then addition
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"removed@a", "removedFromStage@a", "added@a", "addedToStage@a"}));
    // b, c and other remain; a now belongs to other.
    EXPECT_EQ(rt.stage().numChildren(), 3);
}

TEST(Sprite, AHighestPriorityAddedToStageListenerRunsFirst) {
    support::HeadlessRuntime rt;
    auto s = named("s");
    std::vector<std::string> order;
    (void)s->addEventListener("addedToStage", [&](Event&) { order.push_back("plain"); });
    (void)s->addEventListener(
        "addedToStage", [&](Event&) { order.push_back("first"); }, 2147483647);
    rt.stage().addChild(s);
    // Priority outranks registration order: the listener registered second runs first.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "plain"}));
}

TEST(Sprite, RefusesBadIndexesCyclesAndStrangers) {
    auto root = named("root"), child = named("child"), stranger = named("stranger");
    root->addChild(child);
    // With one child, the valid insertion indexes are 0 and 1.
    EXPECT_THROW(root->addChildAt(named("x"), 2), std::out_of_range);
    EXPECT_THROW(root->addChildAt(named("x"), -1), std::out_of_range);
    // The child itself does not count while it moves, which leaves only index 0.
    EXPECT_THROW(root->addChildAt(child, 1), std::out_of_range) << "a moving child has one index less";
    EXPECT_THROW(root->getChildAt(1), std::out_of_range);
    EXPECT_THROW(root->removeChildAt(5), std::out_of_range);
    EXPECT_THROW(root->removeChild(*stranger), std::invalid_argument);
    EXPECT_THROW(root->getChildIndex(*stranger), std::invalid_argument);
    // root already contains child, so this would close a loop in the tree.
    EXPECT_THROW(child->addChild(root), std::invalid_argument);
    EXPECT_THROW(root->addChild(root), std::invalid_argument);
    EXPECT_THROW(root->addChild(nullptr), std::invalid_argument);
    EXPECT_TRUE(root->contains(*root));
    EXPECT_TRUE(root->contains(*child));
    EXPECT_FALSE(child->contains(*root));
    // The refused calls must leave the child list as it was.
    EXPECT_EQ(root->numChildren(), 1);
}

TEST(Sprite, AListenerThatTakesTheChildAwayDuringRemovalIsRespected) {
    auto a = named("a"), b = named("b"), child = named("child");
    a->addChild(child);
    bool moved = false;
    (void)child->addEventListener("removed", [&](Event&) {
        // The flag is set before addChild runs, so a "removed" sent by this very move does not
        // move the child again.
        if (!std::exchange(moved, true)) b->addChild(child);  // moves it on its own
    });
    a->removeChild(*child);
    // removeChild resumes after the listener and must not clear the parent that the listener has
    // just set.
    EXPECT_EQ(child->parent(), b.get());
    EXPECT_EQ(a->numChildren(), 0);
    EXPECT_EQ(b->numChildren(), 1);
}

TEST(Sprite, AnAdditionWhoseRemovalListenerPutTheChildElsewhereLeavesItThere) {
    auto from = named("from"), elsewhere = named("elsewhere"), to = named("to"), child = named("child");
    from->addChild(child);
    bool once = false;
    (void)child->addEventListener("removed", [&](Event&) {
        if (!std::exchange(once, true)) elsewhere->addChild(child);
    });
    // Taking the child out of from runs the listener, which gives it to elsewhere; the addition
    // then throws instead of pulling it back.
    EXPECT_THROW(to->addChild(child), std::logic_error);
    EXPECT_EQ(child->parent(), elsewhere.get());
    // A sum of 1 shows that the child is in exactly one list.
    EXPECT_EQ(from->numChildren() + elsewhere->numChildren() + to->numChildren(), 1);
}
