/*
 * Checks that queued calls wait for the next frame, run in the order queued and receive the
 * arguments stored with them. Each logs the loop's frame count, so "twice@2" shows that a call
 * queued from within a running call is left for the frame after and does not extend the current
 * one.
 */
#include "framework/gaming/async/callNextFrame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessRuntime.h"

namespace corvath::gaming::async {
namespace {

TEST(callNextFrame, CallsRunOnTheNextFrameInOrderAndOneQueuedFromACallWaitsAFrame) {
    support::HeadlessRuntime rt;
    std::vector<std::string> ran;
    auto log = [&](const std::string& name) { ran.push_back(name + "@" + std::to_string(rt.loop().frameCount())); };
    callNextFrame(log, "a");
    callNextFrame([&] { callNextFrame(log, "twice"); });
    callNextFrame(log, std::string("b"));
    callNextFrame(std::function<void()>());  // ignored
    EXPECT_TRUE(ran.empty());
    rt.runFrames(3);
    EXPECT_EQ(ran, (std::vector<std::string>{"a@1", "b@1", "twice@2"}));
}

}  // namespace
}  // namespace corvath::gaming::async
