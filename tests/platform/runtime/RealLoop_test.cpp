/*
 * Runs the real loop on the test's own thread: a throwing task must not end it, and a task from
 * another thread must wake it.
 */
#include "platform/runtime/RealLoop.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "support/LogCapture.h"

using namespace platform::runtime;

TEST(RealLoop, CatchesAndLogsEachUnitThenGoesOn) {
    support::LogCapture log;
    RealLoop loop;
    int ran = 0;
    loop.post([] { throw std::runtime_error("broken task"); });
    // Not a std::exception, so it has no text to log.
    loop.post([] { throw 42; });
    loop.post([&] {
        ++ran;
        loop.exit(7);
    });
    EXPECT_EQ(loop.run(), 7);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.contains("[platform] uncaught exception in posted task: broken task"));
    EXPECT_TRUE(log.contains("[platform] uncaught exception in posted task: unknown exception"));
}

TEST(RealLoop, ATaskPostedFromAnotherThreadWakesTheLoop) {
    RealLoop loop;
    loop.setFrameRate(0.01);  // nothing else would wake it for 100 s
    std::thread other([&] { loop.post([&] { loop.exit(3); }); });
    // Blocks until the other thread's task has called exit(3).
    EXPECT_EQ(loop.run(), 3);
    other.join();
}
