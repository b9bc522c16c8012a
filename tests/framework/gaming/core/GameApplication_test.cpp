/*
 * Runs an application with queued splashes on a headless runtime with a virtual clock, and checks
 * which hooks it calls, in what order and at what time. A Harness starts a TestApp, the TestApp
 * writes its overridden hooks and the LUMORA_INITIALIZED event into the harness's log, and a test
 * advances the clock and compares the log or the display state. The globals and singletons outlive
 * a single application, so the Harness destructor resets them before the next one starts. Tests
 * that look at sizes rely on the stage (576 x 768) differing from the design size (768 x 1024),
 * which shows which of the two was used.
 */
#include "framework/gaming/core/GameApplication.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "framework/gaming/components/RootView.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/core/SingletonLocator.h"
#include "framework/gaming/events/LumoraEvent.h"
#include "platform/display/GpuList.h"
#include "platform/display/GpuSurface.h"
#include "support/HeadlessRuntime.h"

namespace corvath::gaming::core {
namespace {

using components::classic::Splash;
using events::LumoraEvent;
using platform::events::Event;
using Log = std::vector<std::string>;

// Stands for "leave this side unset" where a size is passed.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct QueuedSplash {
    bool readyToRemove = true;
    double durationMs = 1000;
};

// An application that queues the given splashes and writes every hook call,
// with the virtual time in milliseconds, into a log.
class TestApp : public GameApplication {
public:
    // Queues the splashes and subscribes to the event while the application is still under
    // construction, so the chain cannot have started and no early event is missed.
    TestApp(support::HeadlessRuntime& rt, Log& log, const std::vector<QueuedSplash>& queued)
        : rt_(rt), log_(log) {
        setDesignSize(768, 1024);
        for (const QueuedSplash& s : queued) {
            // The shared pointers are kept in queue order, so the index a hook reports also finds
            // the splash in this vector.
            splashes.push_back(std::make_shared<Splash>(s.readyToRemove));
            addSplash(splashes.back(), s.durationMs);
        }
        (void)addEventListener(LumoraEvent::LUMORA_INITIALIZED, [this](Event&) {
            record("lumoraInitialized");
            ++lumoraEvents;
        });
    }

    std::vector<std::shared_ptr<Splash>> splashes;
    // Called after the base class has handled the added splash, so a test can act from inside the
    // hook. Left empty, it is skipped.
    std::function<void(int)> afterSplashAdded;
    int lumoraEvents = 0;
    // Sampled right after the base initLumora returns. It turns true only if the event was
    // dispatched from within that call, which the chain test rules out.
    bool lumoraInsideInit = false;
    using GameApplication::currentIndex;

protected:
    void splashAdded(int index) override {
        // As in the other hooks, the entry is written before the base class runs. The log
        // therefore shows the order in which hooks are entered, even when one base call leads to
        // the next hook.
        record("added " + std::to_string(index));
        GameApplication::splashAdded(index);
        if (afterSplashAdded) afterSplashAdded(index);
    }
    void splashRemoved(int index) override {
        record("removed " + std::to_string(index));
        GameApplication::splashRemoved(index);
    }
    void splashChainComplete() override {
        record("complete");
        GameApplication::splashChainComplete();
    }
    void initLumora() override {
        record("initLumora");
        GameApplication::initLumora();
        lumoraInsideInit = lumoraInsideInit || lumoraEvents > 0;
    }

private:
    void record(const std::string& what) {
        // The cast drops fractions of a millisecond, so entries read like "1000 removed 0".
        log_.push_back(std::to_string(int(rt_.loop().nowMs())) + " " + what);
    }
    support::HeadlessRuntime& rt_;
    Log& log_;
};

// A headless runtime with a TestApp started on it; the globals are reset after.
struct Harness {
    explicit Harness(const std::vector<QueuedSplash>& queued = {},
                     const std::function<void(TestApp&)>& configure = nullptr) {
        // The application is made inside the start callback, once the runtime is there to be
        // referenced. The chain begins after the callback returns, and by the time the constructor
        // ends the first splash is already logged as "0 added 0".
        rt.runtime().start([&] {
            app = std::make_shared<TestApp>(rt, log, queued);
            if (configure) configure(*app);  // before the first "added"
            return app;
        });
    }
    ~Harness() {
        // A destructor body runs before the members are destroyed, so the globals are cleared
        // while the application and the runtime still exist.
        GameGlobals::gp_internal::resetForTests();
        SingletonLocator::resetForTests();
    }
    // Members are destroyed in reverse order. With app declared last, the harness gives up its
    // reference before the log and the runtime that TestApp refers to go away.
    support::HeadlessRuntime rt;
    Log log;
    std::shared_ptr<TestApp> app;
};

TEST(GameApplication, SetsUpTheStageAndTheGlobalsAndRefusesDirectGeometry) {
    Harness h;
    auto& app = h.app;
    EXPECT_EQ(h.rt.stage().scaleMode, "noScale");
    EXPECT_EQ(h.rt.stage().align, "TL");
    EXPECT_EQ(h.rt.stage().quality, "best");
    EXPECT_TRUE(platform::display::GpuSurface::instance().handleLostContext());
    EXPECT_EQ(GameGlobals::gameApplication(), app.get());
    EXPECT_NE(GameGlobals::systemManager(), nullptr);
    EXPECT_EQ(GameGlobals::designSize(), (GameGlobals::Point{768, 1024}));
    EXPECT_EQ(app->width(), 576);  // the stage's size from the start
    EXPECT_EQ(app->height(), 768);
    struct Case {
        std::function<void()> set;
        const char* message;
    };
    const char* size = "Forbidden, use setActualSize method instead.";
    const char* position = "Forbidden, use setActualPosition method instead.";
    // Width and height share one message, x and y the other. ADD_FAILURE only records the missing
    // exception, so the remaining setters are still tried.
    for (const Case& c : {Case{[&] { app->setWidth(1); }, size}, Case{[&] { app->setHeight(1); }, size},
                          Case{[&] { app->setX(1); }, position}, Case{[&] { app->setY(1); }, position}}) {
        try {
            c.set();
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
    app->setDesignDPI(240);
    EXPECT_EQ(GameGlobals::designDPI(), 240);
}

TEST(GameApplication, TheChainShowsEachSplashForItsTimeAndStartsTheGpuListOnce) {
    struct Case {
        const char* name;
        std::vector<QueuedSplash> splashes;
        Log expected;
    };
    // The GPU list starts once per run, at a point that depends on the queue. With no splash it
    // follows a plain 1000 ms wait; with one, it falls between "removed 0" and "complete"; with
    // two, it comes right after the second is added, and the end of the chain does not start it
    // again.
    const Case cases[] = {
        {"no splash: one wait, no hook", {}, {"1000 initLumora", "1000 lumoraInitialized"}},
        {"one splash: the GPU start when it goes",
         {{}},
         {"0 added 0", "1000 removed 0", "1000 initLumora", "1000 complete", "1000 lumoraInitialized"}},
        {"two splashes: the GPU start when the second comes",
         {{}, {}},
         {"0 added 0", "1000 removed 0", "1000 added 1", "1000 initLumora", "1000 lumoraInitialized",
          "2000 removed 1", "2000 complete"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new harness per case puts the clock back to 0, so the expected times need no offset.
        Harness h(c.splashes);
        auto& a = h.app;
        if (!a->splashes.empty()) {
            EXPECT_EQ(a->splashes[0]->width(), 576);  // at 100% x 100%
        }
        // 900 ms is short of the first 1000 ms, so there must be no GPU list yet. The next 2600 ms
        // lead to 3500, well past the last expected entry at 2000, so a repeated hook would show
        // up in the log.
        h.rt.advance(900);
        EXPECT_EQ(a->lumoraInstance(), nullptr);
        h.rt.advance(2600);
        EXPECT_EQ(h.log, c.expected);
        EXPECT_EQ(a->lumoraEvents, 1);
        EXPECT_FALSE(a->lumoraInsideInit);
        EXPECT_EQ(a->numChildren(), 0);
        ASSERT_NE(a->lumoraInstance(), nullptr);
        EXPECT_EQ(a->lumoraInstance()->viewport(), (platform::display::Rect{0, 0, 576, 768}));
        EXPECT_NE(dynamic_cast<components::RootView*>(a->lumoraInstance()->root().get()), nullptr);
    }
}

TEST(GameApplication, ANotRemovableSplashStaysUntilReleasedAndThenGoesAtOnce) {
    Harness h({QueuedSplash{}, QueuedSplash{.readyToRemove = false}});
    auto& app = h.app;
    // The second splash is added at 1000 and its time is up at 2000. At 5000 it is still a child
    // of the application, because only its flag holds it.
    h.rt.advance(5000);
    EXPECT_EQ(h.log, (Log{"0 added 0", "1000 removed 0", "1000 added 1", "1000 initLumora",
                          "1000 lumoraInitialized"}));
    EXPECT_EQ(app->splashes[1]->parent(), app.get());

    app->readyToRemoveSplash(app->splashes[1]);
    // The clock has not moved since the release, so the removal and the completion happened inside
    // the readyToRemoveSplash call.
    EXPECT_EQ(h.log.back(), "5000 complete");
    EXPECT_EQ(h.log[h.log.size() - 2], "5000 removed 1");
    EXPECT_EQ(app->numChildren(), 0);

    const auto late = std::make_shared<Splash>(false);  // once complete, only the flag
    app->readyToRemoveSplash(late);
    app->readyToRemoveSplash(app->splashes[1]);
    EXPECT_TRUE(late->readyToRemove());
    // Five entries before the release plus "removed 1" and "complete" make seven; the two late
    // calls added none.
    EXPECT_EQ(h.log.size(), 7u);
}

TEST(GameApplication, ReleasingASplashBeforeItsTimeIsUpOnlySetsItsFlag) {
    Harness h({{.readyToRemove = false}, {.readyToRemove = false, .durationMs = 1500}});
    auto& app = h.app;
    h.rt.advance(500);
    app->readyToRemoveSplash(app->splashes[0]);  // on show, its time running
    app->readyToRemoveSplash(app->splashes[1]);  // not shown yet
    EXPECT_EQ(h.log, (Log{"0 added 0"}));
    // The second splash comes at 1000 and stays for its own 1500 ms, hence 2500. Both releases
    // came early, and neither shortened a display time.
    h.rt.advance(3000);
    EXPECT_EQ(h.log, (Log{"0 added 0", "1000 removed 0", "1000 added 1", "1000 initLumora",
                          "1000 lumoraInitialized", "2500 removed 1", "2500 complete"}));
}

TEST(GameApplication, TheTimerIsArmedBeforeSplashAddedSoAHookThatReleasesTheSplashWaitsForIt) {
    Harness h({{.readyToRemove = false}}, [](TestApp& app) {
        // The release happens inside the first splashAdded. If the splash's timer were not running
        // by then, it would count as overdue and go at 0 ms instead of 1000.
        app.afterSplashAdded = [&app](int i) { app.readyToRemoveSplash(app.splashes[i]); };
    });
    EXPECT_EQ(h.log, (Log{"0 added 0"}));
    EXPECT_EQ(h.app->splashes[0]->parent(), h.app.get());
    h.rt.advance(1000);
    EXPECT_EQ(h.log, (Log{"0 added 0", "1000 removed 0", "1000 initLumora", "1000 complete",
                          "1000 lumoraInitialized"}));
}

TEST(GameApplication, ASplashAddedBeforeItsTurnIsMovedToTheTopAndFilledAgain) {
    Harness h({QueuedSplash{}, QueuedSplash{}});
    auto& app = h.app;
    auto second = app->splashes[1];
    app->addChild(second);  // the game's invisible pre-add
    second->setAlpha(0);
    // A further child on top of the early splash, so that the splash is not already the last child
    // when its turn comes.
    app->addChild(std::make_shared<platform::vector::classic::Sprite>());
    EXPECT_EQ(second->width(), 0);
    h.rt.advance(1000);
    // The last index is the top of the display list. The width going from 0 to 576 shows that the
    // splash is also sized again, although it was a child before.
    EXPECT_EQ(app->getChildIndex(*second), app->numChildren() - 1);
    EXPECT_EQ(second->width(), 576);
    EXPECT_EQ(second->height(), 768);
}

TEST(GameApplication, TheMainViewIsPlacedWhenTheRootExistsBeforeTheAnnouncement) {
    Harness h({QueuedSplash{}, QueuedSplash{}});
    auto& app = h.app;
    auto view = std::make_shared<components::Sprite>();
    app->setMainView(view);  // no root yet: kept
    bool placedFirst = false;
    (void)app->addEventListener(LumoraEvent::LUMORA_INITIALIZED, [&](Event&) {
        // The parent is read inside the event handler. Checking it after the advance would not
        // show whether the placement came before the announcement.
        placedFirst = view->parent() == app->lumoraInstance()->root().get();
    });
    h.rt.advance(1100);
    EXPECT_TRUE(placedFirst);
    EXPECT_EQ(view->width(), 576);  // the shell's size
    EXPECT_EQ(view->height(), 768);

    auto& root = static_cast<components::RootView&>(*app->lumoraInstance()->root());
    app->setActualSize(500.75, NaN);
    // Lays the root out directly, so the new size can be checked without running a frame.
    root.layoutChildren();
    EXPECT_EQ(view->width(), 500);  // floored

    auto next = std::make_shared<components::Sprite>();
    app->setMainView(next);  // the root exists: at once, replacing the first
    // A count of one shows that the first view was taken out and not merely covered by the second.
    EXPECT_EQ(root.numChildren(), 1);
    EXPECT_EQ(root.getChildAt(0), next);
    EXPECT_EQ(view->parent(), nullptr);
}

TEST(GameApplication, AStageResizeReachesTheGlobalsAndTheSplashButNotTheGpuList) {
    // The second splash is not removable, so it is still on show at 1100 when the stage is
    // resized. The GPU list has existed since 1000, when that splash was added.
    Harness h({QueuedSplash{}, QueuedSplash{.readyToRemove = false}});
    auto& app = h.app;
    h.rt.advance(1100);
    h.rt.runtime().resizeStage(400, 600);
    // Gives the loop a turn, so that the resize is handled before the checks.
    h.rt.advance(1);
    EXPECT_EQ(GameGlobals::stageSize(), (GameGlobals::Point{400, 600}));
    EXPECT_EQ(app->width(), 400);
    EXPECT_EQ(app->splashes[1]->width(), 400);
    EXPECT_EQ(app->splashes[1]->height(), 600);
    EXPECT_EQ(app->lumoraInstance()->viewport(), (platform::display::Rect{0, 0, 576, 768}));
}

TEST(GameApplication, TheContentScaleFactorIsTheLargerSideOver2048AndAtLeastOne) {
    Harness h;
    auto& app = h.app;
    struct Case {
        double w, h, factor;
    };
    // The larger side is divided by 2048 and the result raised to at least 1. For example, 576 x
    // 768 gives 768 / 2048 = 0.375 and so 1, while 3072 x 1024 gives 1.5 from its width.
    for (Case c : {Case{576, 768, 1}, Case{1536, 2048, 1}, Case{2048, 4096, 2}, Case{3072, 1024, 1.5}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        GameGlobals::gp_internal::setStageSize({c.w, c.h});
        app->setDesignSize(768, 1024);
        EXPECT_EQ(GameGlobals::contentScaleFactor(), c.factor);
    }
}

}  // namespace
}  // namespace corvath::gaming::core
