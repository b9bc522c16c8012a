/*
 * Checks how AssetManager moves between named sets of bundles. The fixture has two states, ab and
 * bc, which share bundle B through one BundleLog, and the logs count the loads and unloads that a
 * switch causes. Unloads happen during the call, while completion comes later: when
 * FakeBundle::finish ends the pending loads, or on the next frame if nothing has to be waited for.
 * Most tests begin with startInAB and then watch the counters and the completed count.
 */
#include "framework/core/assets/AssetManager.h"

#include <gtest/gtest.h>

#include "FakeBundle.h"
#include "support/FrameworkRoot.h"
#include "support/LogCapture.h"

namespace emberlith::core::assets {
namespace {

using testing::BundleLog;
using testing::FakeBundle;

class AssetManagerTest : public ::testing::Test {
protected:
    support::FrameworkRoot f;
    std::shared_ptr<BundleLog> a = std::make_shared<BundleLog>(), b = std::make_shared<BundleLog>(),
                               c = std::make_shared<BundleLog>();
    // Each state makes its own instances of the shared bundle classes.
    std::shared_ptr<AssetState> ab = std::make_shared<AssetState>(
        "ab",
        AssetState::Bundles{std::make_shared<FakeBundle>("A", a), std::make_shared<FakeBundle>("B", b)});
    std::shared_ptr<AssetState> bc = std::make_shared<AssetState>(
        "bc",
        AssetState::Bundles{std::make_shared<FakeBundle>("B", b), std::make_shared<FakeBundle>("C", c)});
    // The order gives the positions used by switchToStateIndex: ab is 0 and bc is 1.
    AssetManager manager{{ab, bc}};
    int completed = 0;

    void switchedTo(std::shared_ptr<async::Future> future) {
        future->then([this] { ++completed; });
    }
    // Loads state ab completely.
    void startInAB() {
        switchedTo(manager.switchToState(ab));
        FakeBundle::finish(*a);
        FakeBundle::finish(*b);
        // Leaves A and B with one load and no unload, and hides the completion of this setup from
        // the test's own count.
        completed = 0;
    }
};

TEST_F(AssetManagerTest, SwitchingKeepsTheSharedBundleLoadedAndWaitsForTheNewOnes) {
    startInAB();
    switchedTo(manager.switchToState(bc));
    EXPECT_EQ(a->unloads, 1);
    EXPECT_EQ(b->unloads, 0);
    EXPECT_EQ(b->loads, 2);  // its load on a loaded bundle completes next frame
    // One frame completes B's part of the load, but C is still pending, so the switch as a whole
    // has to wait.
    f.rt.runFrames(1);
    EXPECT_EQ(completed, 0);
    FakeBundle::finish(*c);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(manager.currentState(), bc);
}

TEST_F(AssetManagerTest, SwitchingToTheCurrentStateLoadsNothingAndCompletesNextFrame) {
    startInAB();
    struct Case {
        const char* name;
        std::function<std::shared_ptr<async::Future>()> to;
    };
    const Case cases[] = {
        {"same object", [&] { return manager.switchToState(ab); }},
        {"same name", [&] { return manager.switchToStateName("ab"); }},
        {"same index", [&] { return manager.switchToStateIndex(0); }},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        completed = 0;
        switchedTo(cs.to());
        // Completion must not happen inside the call: a future completed before then() is set
        // loses its callback.
        EXPECT_EQ(completed, 0);
        f.rt.runFrames(1);
        EXPECT_EQ(completed, 1);
        // The two loads are those made by startInAB, so the switch added none.
        EXPECT_EQ(a->loads + b->loads, 2);
        EXPECT_EQ(a->unloads + b->unloads, 0);
    }
}

TEST_F(AssetManagerTest, AnUnknownNameOrIndexLogsAndKeepsTheLoadedBundles) {
    startInAB();
    struct Case {
        const char* name;
        std::function<std::shared_ptr<async::Future>()> to;
        const char* logged;
    };
    // The two states have the positions 0 and 1, so 2 is the first index past the end.
    const Case cases[] = {
        {"name", [&] { return manager.switchToStateName("nope"); }, "Unknown asset state: nope"},
        {"index past the end", [&] { return manager.switchToStateIndex(2); }, "Unknown asset state index: 2"},
        {"index -1", [&] { return manager.switchToStateIndex(-1); }, "Unknown asset state index: -1"},
    };
    for (const Case& cs : cases) {
        SCOPED_TRACE(cs.name);
        support::LogCapture log;
        completed = 0;
        switchedTo(cs.to());
        f.rt.runFrames(1);
        // A failed switch still completes its future, so a caller waiting on it is not left
        // hanging.
        EXPECT_EQ(completed, 1);
        EXPECT_TRUE(log.contains(cs.logged)) << log.text();
        EXPECT_EQ(a->unloads + b->unloads, 0);
        EXPECT_EQ(manager.currentState(), ab);
    }
}

TEST_F(AssetManagerTest, IndexMinusOneWithNoCurrentStateDoesNothingQuietly) {
    support::LogCapture log;
    // Having no current state counts as position -1, so this asks for the position already held
    // and returns before the index is looked up. With ab current, as in the test above, the same
    // -1 is logged as unknown.
    switchedTo(manager.switchToStateIndex(-1));
    f.rt.runFrames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_EQ(manager.currentState(), nullptr);
}

TEST_F(AssetManagerTest, SwitchingToNoStateUnloadsEverything) {
    startInAB();
    switchedTo(manager.switchToState(nullptr));
    EXPECT_EQ(a->unloads, 1);
    EXPECT_EQ(b->unloads, 1);
    EXPECT_EQ(manager.currentState(), nullptr);
    f.rt.runFrames(1);
    EXPECT_EQ(completed, 1);
}

TEST_F(AssetManagerTest, WhileDisabledSwitchesReleaseButLoadNothing) {
    startInAB();
    manager.enabled = false;
    switchedTo(manager.switchToStateName("bc"));
    EXPECT_EQ(a->unloads, 1);
    EXPECT_EQ(c->loads, 0);
    // The current state moves on even while disabled, which lets loadCurrentState below load bc
    // without another switch.
    EXPECT_EQ(manager.currentState(), bc);
    f.rt.runFrames(1);
    EXPECT_EQ(completed, 1);
    manager.enabled = true;
    switchedTo(manager.loadCurrentState());
    EXPECT_EQ(c->loads, 1);
}

TEST_F(AssetManagerTest, ReleaseCurrentStateKeepsItCurrentForAReload) {
    startInAB();
    manager.releaseCurrentState();
    EXPECT_EQ(a->unloads, 1);
    EXPECT_EQ(manager.currentState(), ab);
    manager.loadCurrentState();
    // A was unloaded and B too, yet both load again because the state was kept; switching to
    // nullptr would have forgotten it.
    EXPECT_EQ(a->loads, 2);
    EXPECT_EQ(b->loads, 2);
}

TEST_F(AssetManagerTest, StatesRegisterOnceAndAnUnregisteredStateHasNoIndex) {
    // Adding a state that is already registered leaves the list as it was.
    manager.addState(ab);
    EXPECT_EQ(manager.getStates().size(), 2u);
    auto loose = std::make_shared<AssetState>("loose");
    // A state need not be registered to be switched to by object, but it has no position, which
    // counts as -1.
    switchedTo(manager.switchToState(loose));
    EXPECT_EQ(manager.currentState(), loose);
    switchedTo(manager.switchToStateIndex(-1));  // the positions match: nothing happens
    EXPECT_EQ(manager.currentState(), loose);
}

}  // namespace
}  // namespace emberlith::core::assets
