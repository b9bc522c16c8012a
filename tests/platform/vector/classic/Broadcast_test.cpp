/*
 * Runs frames on a HeadlessRuntime and logs which enterFrame listeners are called. The event goes
 * to listeners on any living object, on the stage or not, in the order they were added across all
 * objects. The set is fixed when a frame begins: additions wait for the next frame, while removals
 * take effect at once.
 */
#include "platform/vector/classic/Broadcast.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/vector/classic/Sprite.h"
#include "support/HeadlessRuntime.h"
#include "support/LogCapture.h"

using namespace platform::vector::classic;
using platform::events::Event;

TEST(Broadcast, EnterFrameReachesEveryListenerInGlobalOrderSnapshotPerFrame) {
    support::HeadlessRuntime rt;
    auto onStage = std::make_shared<Sprite>();
    auto offStage = std::make_shared<Sprite>();
    rt.stage().addChild(onStage);
    std::vector<std::string> log;
    (void)offStage->addEventListener("enterFrame", [&](Event& e) {
        log.push_back("off1");
        EXPECT_EQ(e.target(), offStage.get());
    });
    (void)onStage->addEventListener("enterFrame", [&](Event&) {
        log.push_back("on");
        if (log.size() == 2) {  // first frame: add on another object that already listens
            (void)offStage->addEventListener("enterFrame", [&](Event&) { log.push_back("off-new"); });
            (void)rt.stage().addEventListener("enterFrame", [&](Event&) { log.push_back("stage-new"); });
        }
    });
    (void)offStage->addEventListener(
        "enterFrame", [&](Event&) { log.push_back("off2"); }, 100);
    rt.runFrames(1);
    // off2 was added with an extra argument of 100 and still runs last, so that value does not
    // lift it over listeners added earlier, on its own object or another.
    EXPECT_EQ(log, (std::vector<std::string>{"off1", "on", "off2"}));
    log.clear();
    // The log was cleared, so its size reaches 2 in this frame as well and another pair of
    // listeners is added. They would first run in a third frame.
    rt.runFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"off1", "on", "off2", "off-new", "stage-new"}));
}

TEST(Broadcast, RemovedListenersAndDeadObjectsAreSkipped) {
    support::HeadlessRuntime rt;
    auto a = std::make_shared<Sprite>();
    auto b = std::make_shared<Sprite>();
    std::vector<std::string> log;
    platform::events::ListenerId bId;
    (void)a->addEventListener("enterFrame", [&](Event&) {
        log.push_back("a");
        // Removed during the first frame, before b's turn, so b must be skipped even though it was
        // listening when the frame began.
        b->removeEventListener(bId);
    });
    bId = b->addEventListener("enterFrame", [&](Event&) { log.push_back("b"); });
    {
        // Its only owner ends with the block, so listening for the broadcast must not keep an
        // object alive.
        auto dying = std::make_shared<Sprite>();
        (void)dying->addEventListener("enterFrame", [&](Event&) { log.push_back("dead"); });
    }
    rt.runFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "a"}));
    EXPECT_TRUE(Broadcast::hasListeners("enterFrame"));
    // Only a's listener is left by now: b's was removed and the dying object took its own along.
    a->removeEventListeners();
    EXPECT_FALSE(Broadcast::hasListeners("enterFrame"));
}

TEST(Broadcast, AThrowingListenerDoesNotStopTheOthersInPlay) {
    support::LogCapture log;
    support::HeadlessRuntime rt;
    // Sends a listener's exception to the log, so both the frame and the test go on.
    rt.loop().setRethrow(false);
    auto a = std::make_shared<Sprite>();
    int later = 0;
    (void)a->addEventListener("enterFrame", [](Event&) { throw std::runtime_error("bad frame"); });
    (void)a->addEventListener("enterFrame", [&](Event&) { ++later; });
    rt.runFrames(2);
    EXPECT_EQ(later, 2);
    // One line per frame: the throwing listener stays registered and is called again in the
    // second.
    EXPECT_EQ(log.count("[platform] uncaught exception in enterFrame listener: bad frame"), 2u) << log.text();
}
