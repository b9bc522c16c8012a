/*
 * Drives a whole runtime without a window or real time. The tests inject input, resizes and
 * activation changes through Runtime, then call advance(0) to let the loop handle them before they
 * check. Listeners and handlers append to a vector, so one comparison covers what arrived, in what
 * order, and what did not arrive. While a HeadlessRuntime lives, Runtime::current() and
 * Loop::current() point to its runtime and loop.
 */
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/KeyboardEvent.h"
#include "platform/runtime/Timeout.h"
#include "support/HeadlessRuntime.h"

using namespace platform::runtime;
using platform::events::Event;
using platform::vector::classic::Sprite;

namespace {

// An application that records what it could read while being constructed.
struct ProbeApp : Sprite {
    // Read in the member initialisers, before the constructor body, so a runtime with its stage
    // must already be current when the application is built.
    int width = Runtime::current().stage().stageWidth();
    double frameRate = Runtime::current().stage().frameRate();
    std::vector<std::string> events;
    ProbeApp() {
        for (const char* type : {"added", "addedToStage"})
            (void)addEventListener(type, [this, type](Event&) { events.push_back(type); });
    }
};

}  // namespace

TEST(Runtime, StartsTheApplicationAsTheStagesFirstChild) {
    support::HeadlessRuntime rt({.width = 320, .height = 480, .frameRate = 30});
    auto app = rt.start<ProbeApp>();
    EXPECT_EQ(app->width, 320);
    EXPECT_EQ(app->frameRate, 30);
    EXPECT_EQ(app->events, (std::vector<std::string>{"added", "addedToStage"}));
    EXPECT_EQ(rt.stage().getChildAt(0), app);
    EXPECT_EQ(app->stage(), &rt.stage());
    EXPECT_THROW(rt.start<ProbeApp>(), std::logic_error);
}

TEST(Runtime, ResizeIsSentOnlyOnAChangeAndStaysWithinTheHeadlessSurface) {
    support::HeadlessRuntime rt({.width = 300, .height = 400, .maxWidth = 600, .maxHeight = 800});
    std::vector<std::string> sizes;
    (void)rt.stage().addEventListener("resize", [&](Event&) {
        sizes.push_back(std::to_string(rt.stage().stageWidth()) + "x" +
                        std::to_string(rt.stage().stageHeight()));
    });
    rt.runFrames(2);
    // The size is already 300x400, so this asks for no change.
    rt.runtime().resizeStage(300, 400);
    rt.advance(0);
    EXPECT_TRUE(sizes.empty());
    rt.runtime().resizeStage(500, 700);
    EXPECT_TRUE(sizes.empty()) << "handled at the next iteration";
    rt.advance(0);
    // Width 1000 is cut to maxWidth 600; height 700 is under 800 and stays, giving 600x700.
    rt.runtime().resizeStage(1000, 700);
    rt.advance(0);
    EXPECT_EQ(sizes, (std::vector<std::string>{"500x700", "600x700"}));
}

TEST(Runtime, ActivationFansOutInItsFixedOrders) {
    support::HeadlessRuntime rt;
    std::vector<std::string> log;
    // Neither sprite is ever put on the stage, yet both must hear the events.
    auto mixer = std::make_shared<Sprite>(), music = std::make_shared<Sprite>();
    for (auto* type : {"activate", "deactivate"}) {
        (void)rt.runtime().application().addEventListener(
            type, [&, type](Event&) { log.push_back(std::string("app ") + type); });
        (void)mixer->addEventListener(type,
                                      [&, type](Event&) { log.push_back(std::string("mixer ") + type); });
        (void)music->addEventListener(type,
                                      [&, type](Event&) { log.push_back(std::string("music ") + type); });
    }
    rt.runtime().simulateDeactivate();
    rt.runtime().simulateDeactivate();  // merged: no second notification
    rt.advance(0);
    EXPECT_FALSE(rt.runtime().active());
    rt.runtime().simulateActivate();
    rt.advance(0);
    // The application hears a deactivation first and an activation last; the sprites keep the
    // order mixer, music both ways.
    EXPECT_EQ(log, (std::vector<std::string>{"app deactivate", "mixer deactivate", "music deactivate",
                                             "mixer activate", "music activate", "app activate"}));
}

TEST(Runtime, ExitEndsTheRunWithoutADeactivationButClosingTheWindowSaves) {
    struct Case {
        const char* name;
        std::function<void(Runtime&)> leave;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"exit", [](Runtime& r) { r.application().exit(); }, {}},
        {"window close", [](Runtime& r) { r.simulateQuit(); }, {"deactivate"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        support::HeadlessRuntime rt;
        std::vector<std::string> log;
        (void)rt.runtime().application().addEventListener("deactivate",
                                                          [&](Event&) { log.push_back("deactivate"); });
        // Armed before run(), which returns only when the loop ends. Both timers are due at 100 ms
        // and fire in the order they were set, so the second one shows whether the loop went on
        // after leave().
        setTimeout([&] { c.leave(rt.runtime()); }, 100);
        int ran = 0;
        setTimeout([&] { ++ran; }, 100);  // due at the same instant, after the exit
        EXPECT_EQ(rt.runtime().run([] { return std::make_shared<Sprite>(); }), 0);
        EXPECT_EQ(log, c.expected);
        EXPECT_EQ(ran, c.name == std::string("exit") ? 0 : 1) << "exit ends the loop after the current unit";
        // now() counts microseconds: 100 ms is 100'000.
        EXPECT_GE(rt.loop().now(), 100'000);
    }
}

TEST(Runtime, KeysReachTheStageWithAPreventionSharedByLaterListeners) {
    support::HeadlessRuntime rt;
    std::vector<std::string> log;
    (void)rt.stage().addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
        auto& key = e.as<KeyboardEvent>();
        log.push_back("first " + std::to_string(key.keyCode));
        // Both listeners get the same event, so the second sees the prevention. The next key, 65,
        // has an event of its own and starts unprevented.
        if (key.keyCode == KeyboardEvent::BACK) e.preventDefault();
    });
    (void)rt.stage().addEventListener(KeyboardEvent::KEY_DOWN, [&](Event& e) {
        log.push_back(e.isDefaultPrevented() ? "second prevented" : "second");
    });
    rt.runtime().injectKey(KeyboardEvent::BACK);
    rt.runtime().injectKey(65);
    rt.advance(0);
    EXPECT_EQ(log, (std::vector<std::string>{"first 16777238", "second prevented", "first 65", "second"}));
}

TEST(Runtime, PointerInputGoesClassicFirstAndStopsWhereItIsConsumed) {
    support::HeadlessRuntime rt;
    std::vector<std::string> log;
    // The returned object is the registration; resetting it ends delivery. This handler is added
    // first but called second: the layer decides, not the order of adding.
    auto gpu = rt.runtime().addPointerHandler(InputLayer::Gpu, [&](const PointerInput& p) {
        log.push_back("gpu " + std::to_string(p.id) + "@" + std::to_string(p.timestampSec));
        return false;
    });
    auto classic = rt.runtime().addPointerHandler(InputLayer::Classic, [&](const PointerInput& p) {
        log.push_back("classic " + std::to_string(p.id));
        // True consumes the input: pointer 0 at x = 5 stops here, pointer 1 at x = 50 goes on to
        // the Gpu layer.
        return p.x < 10;  // the splash covers the left edge
    });
    rt.advance(250);
    rt.runtime().injectPointer({.id = 0, .phase = PointerPhase::Began, .x = 5, .y = 5});
    rt.runtime().injectPointer({.id = 1, .phase = PointerPhase::Began, .x = 50, .y = 5});
    rt.advance(0);
    EXPECT_EQ(log, (std::vector<std::string>{"classic 0", "classic 1", "gpu 1@0.250000"}));
    log.clear();
    // Ends the Classic registration, so an input at x = 5 now reaches the Gpu handler, which never
    // saw that pointer begin.
    classic.reset();
    rt.runtime().injectPointer({.id = 0, .phase = PointerPhase::Ended, .x = 5, .y = 5});
    rt.advance(0);
    EXPECT_EQ(log, (std::vector<std::string>{"gpu 0@0.250000"}));
}

TEST(Runtime, RenderResetsReachTheirHandlersAndInputErrorsAreContainedInPlay) {
    support::HeadlessRuntime rt;
    // Keeps the handler's exception inside the loop instead of passing it on to the test.
    rt.loop().setRethrow(false);
    std::vector<RenderReset> seen;
    auto hook = rt.runtime().onRenderReset([&](RenderReset r) {
        seen.push_back(r);
        // Thrown after the value is recorded; the second reset must arrive all the same.
        if (r == RenderReset::TargetsReset) throw std::runtime_error("reset failed");
    });
    rt.runtime().simulateRenderReset(RenderReset::TargetsReset);
    rt.runtime().simulateRenderReset(RenderReset::DeviceReset);
    rt.advance(0);
    EXPECT_EQ(seen, (std::vector<RenderReset>{RenderReset::TargetsReset, RenderReset::DeviceReset}));
}

TEST(Runtime, CurrentFollowsTheLiveRuntime) {
    // Holds only while no other runtime is alive, so a test must not leave one behind.
    EXPECT_EQ(Runtime::currentOrNull(), nullptr);
    EXPECT_THROW(Runtime::current(), std::logic_error);
    {
        support::HeadlessRuntime rt;
        EXPECT_EQ(&Runtime::current(), &rt.runtime());
        EXPECT_EQ(Loop::current(), &rt.loop());
    }
    EXPECT_EQ(Runtime::currentOrNull(), nullptr);
    EXPECT_EQ(Loop::current(), nullptr);
}
