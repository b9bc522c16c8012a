/*
 * Checks that a next-frame future completes one frame after the request, that its frame listener
 * goes away once nothing waits, and that the request throws without a root.
 */
#include "framework/core/async/NextFrameCompleter.h"

#include <gtest/gtest.h>

#include "platform/vector/classic/Broadcast.h"
#include "support/FrameworkRoot.h"

namespace emberlith::core::async {
namespace {

TEST(NextFrameCompleter, CompletesOnTheFollowingFrameEvenWhenMadeDuringAFrame) {
    support::FrameworkRoot f;
    std::vector<uint64_t> completedOnFrame;
    auto frame = [&] { return f.rt.loop().frameCount(); };
    // The outer callback runs in frame 1 and asks again from there; the inner one must wait for
    // frame 2, and the third frame adds nothing.
    Future::nextFrame()->then([&] {
        completedOnFrame.push_back(frame());
        Future::nextFrame()->then([&] { completedOnFrame.push_back(frame()); });
    });
    EXPECT_TRUE(f.app->hasEventListener(platform::vector::classic::Broadcast::ENTER_FRAME));
    f.rt.runFrames(3);
    EXPECT_EQ(completedOnFrame, (std::vector<uint64_t>{1, 2}));
    EXPECT_FALSE(f.app->hasEventListener(platform::vector::classic::Broadcast::ENTER_FRAME));
}

TEST(NextFrameCompleter, NeedsTheRoot) {
    EXPECT_THROW(Future::nextFrame(), std::logic_error);
}

}  // namespace
}  // namespace emberlith::core::async
