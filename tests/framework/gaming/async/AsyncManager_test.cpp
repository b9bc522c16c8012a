/*
 * Checks a queue that runs one delayed call per timer tick, or everything at once on flush.
 * callAsync puts calls into the AsyncManager held by SingletonLocator, and a VirtualLoop supplies
 * the time, so the tests decide exactly when a tick happens. Each call logs its name and time as
 * "A@10", which shows both order and tick.
 */
#include "framework/gaming/async/AsyncManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/gaming/async/callAsync.h"
#include "framework/gaming/core/SingletonLocator.h"
#include "platform/runtime/VirtualLoop.h"

namespace corvath::gaming::async {
namespace {

using core::SingletonLocator;
using platform::runtime::VirtualLoop;

class AsyncManagerTest : public ::testing::Test {
protected:
    void SetUp() override { SingletonLocator::resetForTests(); }
    // Runs while loop still exists, as the fixture's members are destroyed only later, so the
    // manager is let go before its loop.
    void TearDown() override { SingletonLocator::resetForTests(); }

    // Queues a call that logs its name with the time, then does more.
    void queue(const std::string& name, std::function<void()> more = {}) {
        // Name and further work are captured by copy, because the call runs after queue has
        // returned.
        callAsync([this, name, more] {
            ran.push_back(name + "@" + std::to_string(loop.now() / 1000));
            if (more) more();
        });
    }
    std::shared_ptr<AsyncManager> manager() { return SingletonLocator::getInstance<AsyncManager>(); }

    VirtualLoop loop;
    std::vector<std::string> ran;
};

TEST_F(AsyncManagerTest, OneCallPerTickWithCallsQueuedByTheRunningOneFirst) {
    // C and D are queued while A runs, so they go ahead of the waiting B but keep their own order.
    // With 10 between ticks the four calls run at 10, 20, 30 and 40.
    queue("A", [this] {
        queue("C");
        queue("D");
    });
    queue("B");
    loop.advance(100);
    EXPECT_EQ(ran, (std::vector<std::string>{"A@10", "C@20", "D@30", "B@40"}));
    queue("E");  // the timer stopped with the empty queue and starts again from now
    loop.advance(100);
    EXPECT_EQ(ran.back(), "E@110");
}

TEST_F(AsyncManagerTest, FlushRunsEverythingNowAppendingCallsQueuedMeanwhile) {
    queue("A", [this] { queue("C"); });
    queue("B");
    // The loop has not advanced, so all three calls carry time 0. C is queued during the flush and
    // goes behind B, not ahead of it as in a tick.
    manager()->flush();
    EXPECT_EQ(ran, (std::vector<std::string>{"A@0", "B@0", "C@0"}));
    loop.advance(100);
    EXPECT_EQ(ran.size(), 3u);
}

TEST_F(AsyncManagerTest, AFlushInsideATickAppends) {
    queue("A", [this] {
        queue("C", [this] { queue("E"); });
        queue("D");
        // At this point the queue is C, D, B, X. The flush runs them within A's own tick, and the
        // E queued by C goes to the end, since appending applies from the flush on.
        manager()->flush();
    });
    queue("B");
    queue("X");
    loop.advance(10);
    EXPECT_EQ(ran, (std::vector<std::string>{"A@10", "C@10", "D@10", "B@10", "X@10", "E@10"}));
}

TEST_F(AsyncManagerTest, AThrowingCallLeavesTheQueueInOrder) {
    queue("A", [this] {
        queue("C");
        throw std::runtime_error("boom");
    });
    queue("B");
    // A has left the queue before it throws and is not run again, while the C it queued keeps its
    // place ahead of B. The tick must also end its queue-first mode on the way out, or D below
    // would be put ahead of the others.
    EXPECT_THROW(loop.advance(10), std::runtime_error);
    queue("D");  // from outside a tick: appended
    loop.advance(100);
    EXPECT_EQ(ran, (std::vector<std::string>{"A@10", "C@20", "B@30", "D@40"}));
}

TEST_F(AsyncManagerTest, ANullFunctionQueuesNothing) {
    callAsync(std::function<void()>());
    // A null function pointer is ignored just like an empty std::function, so neither the timer
    // nor a flush finds a call to run.
    void (*none)() = nullptr;
    callAsync(none);
    loop.advance(100);
    manager()->flush();
    EXPECT_TRUE(ran.empty());
}

}  // namespace
}  // namespace corvath::gaming::async
