/*
 * Checks that a Completer hands out one Future per round: it makes the future when first asked,
 * keeps it until completion, and then starts afresh. Callbacks are set on the future, while
 * completion comes through the completer.
 */
#include "framework/core/async/Completer.h"

#include <gtest/gtest.h>

namespace emberlith::core::async {
namespace {

TEST(Completer, CreatesItsFutureOnDemandAndForgetsItOnCompletion) {
    Completer completer;
    completer.complete();  // nobody read the future: nothing happens

    auto first = completer.future();
    EXPECT_EQ(completer.future(), first);
    int calls = 0;
    first->then([&] { ++calls; });
    completer.complete();
    EXPECT_EQ(calls, 1);

    auto second = completer.future();
    // first is still held here, so the new future cannot reuse its address and the comparison is
    // reliable.
    EXPECT_NE(second, first);
    second->then([&] { ++calls; });
    completer.complete();
    // A total of 2 shows that the first callback did not fire again.
    EXPECT_EQ(calls, 2);
}

TEST(Completer, SendProgressCreatesTheFuture) {
    Completer completer;
    completer.sendProgress(Progress(1, 2));
    EXPECT_EQ(completer.future()->currentProgress()->current, 1);
}

TEST(Completer, ReleaseDropsTheCallbacksWithoutCompleting) {
    auto adopted = std::make_shared<Future>();
    Completer completer(adopted);
    int calls = 0;
    completer.future()->then([&] { ++calls; });
    EXPECT_EQ(completer.future(), adopted);
    completer.release();
    // The adopted future outlives the release but has lost its callback, so completing it directly
    // calls nothing.
    adopted->complete();
    EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace emberlith::core::async
