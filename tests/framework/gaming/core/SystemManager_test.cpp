/*
 * Follows stored models through the system manager: the first load one frame after construction,
 * saving, sleeping on deactivation, waking on activation, and the exit. Counter models and event
 * listeners write into one journal, so a single comparison covers the order of events and model
 * operations together. The helpers store and stored reach the same key-value stores from outside
 * the models. Each test builds its GamingRuntime before its models, which are therefore destroyed
 * before the manager goes.
 */
#include "framework/gaming/core/SystemManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "framework/gaming/GamingRuntime.h"
#include "framework/gaming/async/callAsync.h"
#include "framework/gaming/events/SystemEvent.h"
#include "framework/gaming/model/Model.h"
#include "platform/display/Quad.h"
#include "platform/display/Tween.h"
#include "platform/runtime/AtomicFile.h"
#include "platform/runtime/KeyValueStore.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"

namespace corvath::gaming::core {
namespace {

using events::SystemEvent;
using model::StoreData;
using platform::runtime::KeyValueStore;
using test::GamingRuntime;

// Shared by models, listeners and callbacks. SetUp clears it once per test, so tests that loop
// over cases clear it again themselves.
std::vector<std::string> journal;

// A model that stores one number and notes every operation.
class Counter : public model::Model {
public:
    explicit Counter(std::string path, int score = 0) : Model(std::move(path)), score(score) {}
    void load(StoreData& data) override {
        // A missing key or a value of the wrong type throws here, before the score or the journal
        // changes. A failed load thus leaves the model as it was constructed.
        score = data.at("score").get<int>();
        note("load");
    }
    void save(StoreData& data) override {
        data["score"] = score;
        note("save");
    }
    void wakeUp(StoreData& data) override {
        // Goes through load, so one waking writes two entries, such as "load:kept=4" and
        // "wakeUp:kept=4". Sleeping likewise writes "save" and then "sleep".
        load(data);
        note("wakeUp");
    }
    void sleep(StoreData& data) override {
        save(data);
        note("sleep");
    }
    void note(const std::string& what) {
        journal.push_back(what + ":" + path() + "=" + std::to_string(score));
    }
    int score;
};

// Fills a store as an earlier run would have left it. It returns void because ASSERT_TRUE needs
// that, and a failed flush leaves only this helper, not the calling test.
void store(const std::string& name, int score) {
    auto s = KeyValueStore::open(name);
    s->data()["score"] = score;
    ASSERT_TRUE(s->flush());
}

int stored(const std::string& name) {
    // The fallback of -1 tells a store without a score from one that holds a saved 0.
    return KeyValueStore::open(name)->data().value("score", -1);
}

class SystemManagerTest : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }
    // Needs a running GamingRuntime, since the listener is added to its manager. The lambda keeps
    // the type as a bare pointer, so its text must outlive the listener, as the SystemEvent
    // constants do.
    void listen(const char* type) {
        static_cast<void>(GameGlobals::systemManager()->addEventListener(
            type, [type](platform::display::Event&) { journal.push_back(std::string("event:") + type); }));
    }
};

TEST_F(SystemManagerTest, AModelLoadsOneFrameAfterRegisteringOnlyWhenItsStoreHoldsSomething) {
    GamingRuntime rt;
    store("a", 5);
    Counter a("a"), b("b", 7);
    // Constructing the models loads nothing yet. In the frames that follow only "a" appears,
    // because the store of "b" is empty.
    EXPECT_TRUE(journal.empty());
    rt.rt().runFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"load:a=5"}));
    rt.rt().runFrames(3);
    EXPECT_EQ(journal.size(), 1u);

    EXPECT_TRUE(rt.manager().saveModel(b));  // an empty store, once written, loads
    journal.clear();
    rt.manager().loadModel(b);
    EXPECT_EQ(journal, (std::vector<std::string>{"load:b=7"}));
}

TEST_F(SystemManagerTest, ASaveOrSleepBeforeTheFirstLoadLoadsFirst) {
    struct Case {
        const char* name;
        void (*act)(GamingRuntime&, Counter&);
        std::vector<std::string> expected;
    };
    // Saving before the first load would write the default score of 0 over the stored 5. Both ways
    // of saving early must therefore load first, and the store must still hold 5 at the end.
    const Case cases[] = {
        {"saveModel",
         [](GamingRuntime& rt, Counter& m) { rt.manager().saveModel(m); },
         {"load:p=5", "save:p=5"}},
        {"deactivation",
         [](GamingRuntime& rt, Counter&) {
             rt.rt().runtime().simulateDeactivate();
             rt.rt().advance(0);
         },
         {"load:p=5", "save:p=5", "sleep:p=5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GamingRuntime rt;
        journal.clear();
        store("p", 5);
        Counter model("p");  // its defaults would be 0
        c.act(rt, model);
        rt.rt().runFrames(2);  // and no second load
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(stored("p"), 5);
    }
}

TEST_F(SystemManagerTest, ModelsRegisteredInOneFrameLoadInOrderAndADestroyedOneIsSkipped) {
    GamingRuntime rt;
    store("x", 1);
    store("y", 2);
    store("z", 3);
    Counter x("x");
    auto y = std::make_unique<Counter>("y");
    Counter z("z");
    // Destroyed while its load is still waiting for the next frame. The manager must skip it
    // without disturbing the order of the models around it.
    y.reset();
    rt.rt().runFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"load:x=1", "load:z=3"}));
}

TEST_F(SystemManagerTest, DeactivationDispatchesThenSleepsThenFinishesDeferredWorkThenDropsTheFrameRate) {
    GamingRuntime rt({.withGpu = true});
    Counter first("first", 1), second("second", 2);
    // Lets the first-load step pass. Both stores are empty, so it leaves nothing in the journal,
    // and the deactivation finds no load to catch up on.
    rt.rt().runFrames(1);
    listen(SystemEvent::DEACTIVATE);
    auto& stage = rt.rt().stage();
    // Records the frame rate at the moment a callback runs. "@64fps" in the journal shows that
    // deferred work finishes before the rate drops to 1.
    auto note = [&](const std::string& what) {
        journal.push_back(what + "@" + std::to_string(static_cast<int>(stage.frameRate())) + "fps");
    };
    async::callAsync([&] { note("async"); });
    auto quad = std::make_shared<platform::display::Quad>();
    auto tween = std::make_shared<platform::display::Tween>(quad, 0.3);
    tween->fadeTo(0);
    tween->onComplete = [&] {
        note("tween");
        // Queued while the deactivation is already finishing deferred work, so a single pass over
        // the calls pending at its start would miss it.
        async::callAsync([&] { note("queued by the tween"); });
    };
    rt.gpu().juggler().add(tween);
    rt.gpu().juggler().delayCall([&] { note("15 s later"); }, 15);

    rt.rt().runtime().simulateDeactivate();
    // The clock does not move, so neither the 0.3 s tween nor the 15 s call can finish by waiting.
    // The deactivation itself has to bring them to their end.
    rt.rt().advance(0);
    EXPECT_EQ(journal,
              (std::vector<std::string>{"event:deactivate", "save:first=1", "sleep:first=1", "save:second=2",
                                        "sleep:second=2", "async@64fps", "tween@64fps",
                                        "queued by the tween@64fps", "15 s later@64fps"}));
    // The tween was carried to its end value, not just dropped.
    EXPECT_EQ(quad->alpha(), 0);
    EXPECT_EQ(stage.frameRate(), 1);
    EXPECT_FALSE(rt.gpu().isStarted());
    EXPECT_EQ(stored("first"), 1);
}

TEST_F(SystemManagerTest, ActivationDispatchesByContextWakesStoredModelsAndRestoresTheFrameRate) {
    struct Case {
        const char* name;
        bool withGpu, loseContext;
        const char* event;
    };
    // Activation reports a lost context both after a real loss and when there has not been a GPU
    // list at all; "activate" means that the context is still there.
    for (const Case& c : {Case{"with a context", true, false, "event:activate"},
                          Case{"after a context loss", true, true, "event:contextLost"},
                          Case{"before any GPU list", false, false, "event:contextLost"}}) {
        SCOPED_TRACE(c.name);
        GamingRuntime rt({.withGpu = c.withGpu});
        journal.clear();
        store("kept", 4);
        Counter kept("kept"), fresh("fresh");
        rt.rt().runFrames(1);
        listen(SystemEvent::ACTIVATE);
        listen(SystemEvent::CONTEXT_LOST);
        rt.rt().runtime().simulateDeactivate();
        rt.rt().advance(0);
        if (c.loseContext) {
            // Holds back the new context, so that the surface is still without one when the
            // activation arrives.
            platform::display::GpuSurface::instance().holdContextRecreation(true);
            platform::display::GpuSurface::instance().simulateContextLoss();
        }
        // Drops the entries of the deactivation, leaving only what the activation does.
        journal.clear();
        rt.rt().runtime().simulateActivate();
        rt.rt().advance(0);
        // "fresh" slept into its store at the deactivation, so it wakes too.
        EXPECT_EQ(journal, (std::vector<std::string>{c.event, "load:kept=4", "wakeUp:kept=4", "load:fresh=0",
                                                     "wakeUp:fresh=0"}));
        EXPECT_EQ(rt.rt().stage().frameRate(), 64);
        if (c.withGpu) {
            EXPECT_TRUE(rt.gpu().isStarted());
        }
    }
}

TEST_F(SystemManagerTest, AnEmptyStoreIsNeverWokenAndTheWebFollowsNoActivation) {
    {
        // The inner scope ends this runtime before the web one is started, as both use the same
        // globals.
        GamingRuntime rt;
        Counter model("empty");
        rt.rt().runFrames(1);
        rt.rt().runtime().simulateActivate();  // already active: nothing
        rt.rt().runtime().simulateDeactivate();
        rt.rt().runtime().simulateActivate();
        rt.rt().advance(0);
        // There is no load before the save, because the store is still empty. The sleep then fills
        // it, which is why the activation finds something to load and wake.
        EXPECT_EQ(journal, (std::vector<std::string>{"save:empty=0", "sleep:empty=0", "load:empty=0",
                                                     "wakeUp:empty=0"}));
    }
    journal.clear();
    // Set before the second runtime is built, because the system kind is read at its startup.
    support::ScopedEnv web("PLATFORM_SYSTEM", "web");
    GamingRuntime rt;
    EXPECT_EQ(GameGlobals::systemType(), "web");
    Counter model("web", 3);
    rt.rt().runtime().simulateDeactivate();
    rt.rt().advance(0);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(rt.rt().stage().frameRate(), 64);
    // On the web only the automatic handling is left out; saving on request still writes the
    // store.
    EXPECT_TRUE(rt.manager().saveModel(model));
    EXPECT_EQ(stored("web"), 3);
}

TEST_F(SystemManagerTest, ExitSavesEveryModelWithoutDeactivating) {
    GamingRuntime rt;
    Counter a("exitA", 1), b("exitB", 2);
    rt.rt().runFrames(1);
    listen(SystemEvent::DEACTIVATE);
    rt.manager().exit();
    // The listener would have added "event:deactivate" and a sleep would have added its own
    // entries, so the exit does no more than save.
    EXPECT_EQ(journal, (std::vector<std::string>{"save:exitA=1", "save:exitB=2"}));
    EXPECT_TRUE(rt.rt().loop().exiting());
    KeyValueStore::resetForTests();  // read back from the files
    EXPECT_EQ(stored("exitA"), 1);
    EXPECT_EQ(stored("exitB"), 2);
}

TEST_F(SystemManagerTest, EveryContextCreationDispatchesContextCreate) {
    GamingRuntime rt;
    listen(SystemEvent::CONTEXT_CREATE);
    support::HeadlessDisplay screen(8, 8);
    auto& surface = platform::display::GpuSurface::instance();
    surface.attach(&screen.device(), rt.rt().loop());
    platform::display::GpuList gpu([] { return std::make_shared<platform::display::Sprite>(); },
                                   {0, 0, 8, 8});
    gpu.start();
    rt.rt().runFrames(1);
    // Nothing holds the context back here, so it is made again by the next frame and announced a
    // second time.
    surface.simulateContextLoss();
    rt.rt().runFrames(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"event:contextCreate", "event:contextCreate"}));
}

TEST_F(SystemManagerTest, AFailedFlushIsReportedAndTheDataStaysForTheNextOne) {
    GamingRuntime rt;
    Counter model("failing", 9);
    support::LogCapture log;
    // A switch for the whole process, so it has to be turned off again below. The checks in
    // between use EXPECT, which does not leave the test on failure.
    platform::runtime::AtomicFile::failRenamesForTests(true);
    EXPECT_FALSE(rt.manager().saveModel(model));
    EXPECT_TRUE(log.contains("store \"failing\" not saved"));
    // The failed flush keeps the new score in memory, which gives the next flush something to
    // write.
    EXPECT_EQ(KeyValueStore::open("failing")->data()["score"], 9);
    platform::runtime::AtomicFile::failRenamesForTests(false);
    EXPECT_TRUE(rt.manager().saveModel(model));
    KeyValueStore::resetForTests();
    EXPECT_EQ(stored("failing"), 9);
}

TEST_F(SystemManagerTest, DamagedStoredDataIsLoggedAndNeverCrashes) {
    GamingRuntime rt;
    const auto dir = rt.rt().storageDir() + "/stores";
    std::filesystem::create_directories(dir);
    // Cut off in mid-object, so the file cannot be parsed at all. The store named "wrong" fails
    // later: it is readable, but its score is text, so the model's own load throws.
    std::ofstream(dir + "/broken.json") << "{\"score\": 3,";
    auto wrong = KeyValueStore::open("wrong");
    wrong->data()["score"] = "many";
    support::LogCapture log;
    Counter broken("broken", 1), typed("wrong", 2), good("good", 3);
    // Written after the model was constructed but before the frame that loads it, so the model
    // still gets 30.
    store("good", 30);
    rt.rt().runFrames(1);
    EXPECT_TRUE(log.contains("moved aside"));
    EXPECT_TRUE(log.contains("Model wrong failed to load its stored data"));
    EXPECT_EQ(journal, (std::vector<std::string>{"load:good=30"}));
    // Neither failed load touched its model: both keep the scores given at construction, and the
    // model registered after them still loaded.
    EXPECT_EQ(broken.score, 1);
    EXPECT_EQ(typed.score, 2);
    EXPECT_TRUE(rt.manager().saveModel(broken));  // the next flush writes a good file
    KeyValueStore::resetForTests();
    EXPECT_EQ(stored("broken"), 1);
}

}  // namespace
}  // namespace corvath::gaming::core
