/*
 * Checks a task queue driven by the timer of a virtual loop. Each tick starts one queued task, and
 * what schedule returns lets a callback run when that task completes, at once or through a future
 * of its own. Time moves only when a test advances the loop, so the ticks in the journal are
 * exact.
 */
#include "framework/core/concurrency/GreenThread.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/runtime/VirtualLoop.h"

namespace emberlith::core::concurrency {
namespace {

using async::Completer;
using async::Future;
using platform::runtime::VirtualLoop;

class GreenThreadTest : public ::testing::Test {
protected:
    // Declared before the thread, so the loop is built first and destroyed last, and the thread
    // has a loop for its whole life.
    VirtualLoop loop;
    GreenThread thread;
    std::vector<std::string> journal;

    void note(const std::string& what) { journal.push_back(what + "@" + std::to_string(int(loop.nowMs()))); }
};

TEST_F(GreenThreadTest, StartsOneSynchronousTaskPerTickAndStopsWhenTheQueueIsEmpty) {
    EXPECT_FALSE(thread.running());
    for (const char* name : {"a", "b", "c"})
        thread.schedule([this](std::string n) { note(n); }, std::string(name))->then([this, name] {
            note(std::string(name) + " done");
        });
    EXPECT_TRUE(thread.running());
    EXPECT_FALSE(thread.isComplete());
    // Three ticks start the tasks; the spare ones let the thread find its queue empty and stop.
    loop.advance(10);
    EXPECT_EQ(journal, (std::vector<std::string>{"a@1", "a done@1", "b@2", "b done@2", "c@3", "c done@3"}));
    EXPECT_FALSE(thread.running());
    EXPECT_TRUE(thread.isComplete());
}

TEST_F(GreenThreadTest, TasksInFlightDoNotHoldTheNextOneBack) {
    std::vector<std::shared_ptr<Completer>> reads(3);
    for (int i = 0; i < 3; ++i) {
        reads[i] = std::make_shared<Completer>();
        thread
            .schedule([this, i, read = reads[i]] {
                note("start " + std::to_string(i));
                return read->future();
            })
            ->then([this, i] { note("done " + std::to_string(i)); });
    }
    // isComplete looks at the queue and not at unfinished futures, so it is already true here,
    // while the timer runs for one more tick.
    loop.advance(3);
    EXPECT_TRUE(thread.isComplete());  // all started, none finished
    EXPECT_TRUE(thread.running());
    loop.advance(1);  // the tick that finds the queue empty stops the timer
    EXPECT_FALSE(thread.running());
    // Finished out of order on purpose: each future completes its own task, and the callbacks run
    // without another tick, so all three are stamped 4.
    reads[2]->complete();
    reads[0]->complete();
    reads[1]->complete();
    EXPECT_EQ(journal, (std::vector<std::string>{"start 0@1", "start 1@2", "start 2@3", "done 2@4",
                                                 "done 0@4", "done 1@4"}));
}

TEST_F(GreenThreadTest, PauseKeepsTheQueueAndResumeGoesOn) {
    thread.schedule([this] { note("a"); });
    thread.schedule([this] { note("b"); });
    loop.advance(1);
    thread.pause();
    loop.advance(5);
    EXPECT_EQ(journal, std::vector<std::string>{"a@1"});
    thread.resume();
    // The clock ran on during the pause, 1 + 5 = 6, so the next tick starts b at 7.
    loop.advance(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a@1", "b@7"}));
}

TEST_F(GreenThreadTest, AThrowingTaskStillCompletesAndTheQueueGoesOn) {
    int completed = 0;
    thread.schedule([] { throw std::runtime_error("draw failed"); })->then([&] { ++completed; });
    thread.schedule([this] { note("next"); })->then([&] { ++completed; });
    // The exception comes out of advance, yet the failed task still counts as completed, and the
    // next advance shows that the timer survived.
    EXPECT_THROW(loop.advance(1), std::runtime_error);
    loop.advance(1);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(journal, std::vector<std::string>{"next@2"});
}

TEST(GreenThread, ATaskFinishingAfterItsThreadIsGoneStillCompletes) {
    VirtualLoop loop;
    auto read = std::make_shared<Completer>();
    int completed = 0;
    {
        GreenThread thread;
        thread.schedule([read] { return read->future(); })->then([&] { ++completed; });
        loop.advance(1);
    }
    // The task was started by the one tick above, and its thread is destroyed by now. The
    // completer lives on because the test holds a share in it.
    read->complete();
    EXPECT_EQ(completed, 1);
}

TEST(GreenThread, AThreadThatOutlivesItsLoopGoesOnWithTheNextOne) {
    GreenThread thread;
    int ran = 0;
    {
        VirtualLoop first;
        thread.schedule([&] { ++ran; });
        thread.schedule([&] { ++ran; });
        // One tick runs the first task; the second is still queued when this loop is destroyed.
        first.advance(1);
    }  // gone with the timer still running
    VirtualLoop second;
    thread.schedule([&] { ++ran; });
    // The task left over from the first loop runs along with the new one, which makes 1 + 2 = 3.
    second.advance(5);
    EXPECT_EQ(ran, 3);
    EXPECT_FALSE(thread.running());
}

}  // namespace
}  // namespace emberlith::core::concurrency
