/*
 * Checks who a juggler advances, how often and with what time, above all when its list changes in
 * the middle of a pass. Probes count their calls and run a hook from inside the advance, where the
 * tests remove, add, purge, re-enter or throw. A pass covers the children present when it began,
 * skips those removed since and leaves newcomers to the next pass.
 */
#include "platform/display/Juggler.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "AnimTestSupport.h"
#include "platform/display/Tween.h"

using platform::display::Juggler;
using platform::display::Tween;
using testanim::Probe;
using testanim::Thing;

TEST(Juggler, AddingAnObjectTwiceAdvancesItOnce) {
    Juggler j;
    auto p = std::make_shared<Probe>();
    j.add(p);
    j.add(p);
    j.add(nullptr);
    j.advanceTime(0.5);
    EXPECT_EQ(p->calls, 1);
    EXPECT_EQ(j.numObjects(), 1u);
    // A juggler cannot be its own child. The deleter does nothing because j lives on the stack and
    // must not be deleted through the pointer.
    EXPECT_THROW(j.add(std::shared_ptr<Juggler>(&j, [](Juggler*) {})), std::invalid_argument);
}

TEST(Juggler, ChangesDuringAnAdvanceFollowTheSnapshotRule) {
    struct Case {
        const char* name;
        // What the first probe does during its advance, and the expected call
        // counts of the (first, second, newcomer) probes after two advances.
        std::function<void(Juggler&, Probe& first, std::shared_ptr<Probe>& second,
                           std::shared_ptr<Probe>& newcomer)>
            action;
        int first, second, newcomer;
    };
    // Counts cover two advances, with the action run in the first only. A child removed and added
    // again gets 1: its new entry does not belong to the pass under way.
    const Case cases[] = {
        {"remove itself", [](Juggler& j, Probe& a, auto&, auto&) { j.remove(&a); }, 1, 2, 0},
        {"remove a later child", [](Juggler& j, Probe&, auto& b, auto&) { j.remove(b.get()); }, 2, 0, 0},
        {"add a child", [](Juggler& j, Probe&, auto&, auto& n) { j.add(n); }, 2, 2, 1},
        {"purge", [](Juggler& j, Probe&, auto&, auto&) { j.purge(); }, 1, 0, 0},
        {"remove and re-add a later child",
         [](Juggler& j, Probe&, auto& b, auto&) {
             j.remove(b.get());
             j.add(b);
         },
         2, 1, 0},
        {"advance again from inside",
         [](Juggler& j, Probe& a, auto&, auto&) {
             // The guard stops endless recursion, as the inner advance calls this hook again. Both
             // probes get one call from the inner pass, one from the outer and one from the second
             // advance.
             if (a.calls == 1) j.advanceTime(0);
         },
         3, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Juggler j;
        auto a = std::make_shared<Probe>();
        auto b = std::make_shared<Probe>();
        auto n = std::make_shared<Probe>();
        a->onAdvance = [&](double) { c.action(j, *a, b, n); };
        j.add(a);
        j.add(b);
        j.advanceTime(0.1);
        a->onAdvance = nullptr;
        j.advanceTime(0.1);
        EXPECT_EQ(a->calls, c.first);
        EXPECT_EQ(b->calls, c.second);
        EXPECT_EQ(n->calls, c.newcomer);
    }
}

TEST(Juggler, ObjectsDroppedDuringAnAdvanceStayAliveUntilItReturns) {
    Juggler j;
    auto a = std::make_shared<Probe>();
    std::weak_ptr<Probe> weak = a;
    a->onAdvance = [&](double) {
        // After these two steps neither the list nor the test owns the probe, whose hook is still
        // running, so the pass itself must hold it.
        j.remove(weak.lock().get());
        a.reset();  // the last outside reference
        EXPECT_FALSE(weak.expired());
    };
    j.add(a);
    j.advanceTime(1);
    EXPECT_TRUE(weak.expired());
}

TEST(Juggler, AThrowingChildLeavesTheListConsistent) {
    Juggler j;
    auto a = std::make_shared<Probe>();
    auto b = std::make_shared<Probe>();
    a->onAdvance = [&](double) {
        j.remove(a.get());
        throw std::runtime_error("boom");
    };
    j.add(a);
    j.add(b);
    // The exception leaves the pass before b has its turn, so b's single call comes from the
    // second advance. The removal made before the throw still counts.
    EXPECT_THROW(j.advanceTime(1), std::runtime_error);
    EXPECT_EQ(j.numObjects(), 1u);
    j.advanceTime(1);
    EXPECT_EQ(b->calls, 1);
    EXPECT_EQ(a->calls, 1);
}

TEST(Juggler, ANestedJugglerRemovedDuringItsOwnAdvanceFinishesItsPass) {
    Juggler main;
    auto game = std::make_shared<Juggler>();
    auto first = std::make_shared<Probe>();
    auto second = std::make_shared<Probe>();
    // The outer juggler drops game while game is halfway through its own children.
    first->onAdvance = [&](double) { main.remove(game.get()); };
    game->add(first);
    game->add(second);
    main.add(game);
    main.advanceTime(0.5);
    EXPECT_EQ(second->calls, 1);
    EXPECT_FALSE(main.contains(game.get()));
    main.advanceTime(0.5);
    EXPECT_EQ(second->calls, 1);
}

TEST(Juggler, TimeScaleScalesWhatChildrenReceive) {
    Juggler main;
    auto game = std::make_shared<Juggler>();
    auto p = std::make_shared<Probe>();
    game->setTimeScale(0.4);
    game->add(p);
    main.add(game);
    // The probe receives 2.5 x 0.4 = 1.0, and the nested juggler's own clock runs in scaled time
    // too.
    main.advanceTime(2.5);
    EXPECT_DOUBLE_EQ(p->total, 1.0);
    EXPECT_DOUBLE_EQ(game->elapsedTime(), 1.0);
    EXPECT_DOUBLE_EQ(game->getNumber("timeScale"), 0.4);
    main.advanceTime(-1);
    EXPECT_EQ(p->calls, 1);
}

TEST(Juggler, OneLongAdvanceCompletesTweensAndDueDelayedCalls) {
    Juggler j;
    auto thing = std::make_shared<Thing>();
    auto tween = std::make_shared<Tween>(thing, 0.3);
    tween->fadeTo(0);
    std::vector<std::string> order;
    tween->onComplete = [&] { order.push_back("tween"); };
    j.add(tween);
    j.delayCall([&] { order.push_back("call"); }, 2.0);
    j.delayCall([&] { order.push_back("late"); }, 10.5);
    // One step passes the tween's end at 0.3 and the call due at 2.0, in that order; the call due
    // at 10.5 stays as the one remaining object.
    j.advanceTime(10.0);
    EXPECT_EQ(order, (std::vector<std::string>{"tween", "call"}));
    EXPECT_EQ((*thing)["alpha"], 0.0);
    EXPECT_EQ(j.numObjects(), 1u);
}

TEST(Juggler, DestroyingAJugglerClearsTheBackLinksOfItsObjects) {
    auto p = std::make_shared<Probe>();
    {
        Juggler a;
        a.add(p);
        EXPECT_EQ(p->jugglers().size(), 1u);
    }
    EXPECT_TRUE(p->jugglers().empty());
    p->removeFromJugglers();
}
