/*
 * Checks the rules of Future: a completion fires at most one callback, once, and progress is
 * stored even when it is not reported. The tests set callbacks with then and progress, trigger
 * them with complete and sendProgress, and compare what arrived. The last two go through a
 * Completer as well, and cover callbacks that call back into the future, drop its owners or throw.
 */
#include "framework/core/async/Future.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "framework/core/async/Completer.h"

namespace emberlith::core::async {
namespace {

std::vector<std::string> texts(const Values& values) {
    std::vector<std::string> out;
    // any_cast throws unless the value is exactly a std::string, so the tests wrap their literals
    // in std::string.
    for (const auto& v : values) out.push_back(std::any_cast<std::string>(v));
    return out;
}

TEST(Future, ThenRulesDecideWhichCallbackFires) {
    struct Case {
        const char* name;
        bool completeBeforeThen;
        bool secondThen;
        std::vector<std::string> fired;
    };
    const Case cases[] = {
        {"one then, then complete", false, false, {"first"}},
        {"complete before then is lost", true, false, {}},
        {"a second then replaces the first", false, true, {"second"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto future = std::make_shared<Future>();
        std::vector<std::string> fired;
        if (c.completeBeforeThen) future->complete();
        future->then([&] { fired.push_back("first"); });
        if (c.secondThen) future->then([&] { fired.push_back("second"); });
        // In the second case the future was completed before then(), and this call does not make
        // up for it.
        future->complete();
        future->complete();  // a completed future never fires again
        EXPECT_EQ(fired, c.fired);
    }
}

TEST(Future, CallbackReceivesCompletionValuesThenExtraArguments) {
    auto future = std::make_shared<Future>();
    std::vector<std::string> received;
    future->then([&](const Values& args) { received = texts(args); }, {std::string("a"), std::string("b")});
    future->complete({std::string("x")});
    EXPECT_EQ(received, (std::vector<std::string>{"x", "a", "b"}));
}

TEST(Future, ProgressOfZeroIsStoredButNotReported) {
    struct Case {
        const char* name;
        Progress record;
        std::vector<double> reported;
    };
    // The ratio is current divided by total and is not capped: 20 of 10 is reported as 2.0.
    const Case cases[] = {
        {"zero current", Progress(0, 10), {}},
        {"half", Progress(5, 10), {0.5}},
        {"more than total", Progress(20, 10), {2.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto future = std::make_shared<Future>();
        std::vector<double> reported;
        std::vector<std::string> extra;
        future->progress(
            [&](double ratio, const Values& args) {
                reported.push_back(ratio);
                extra = texts(args);
            },
            {std::string("tag")});
        future->sendProgress(c.record);
        EXPECT_EQ(reported, c.reported);
        if (!c.reported.empty()) {
            EXPECT_EQ(extra, std::vector<std::string>{"tag"});
        }
        ASSERT_TRUE(future->currentProgress().has_value());
        EXPECT_EQ(future->currentProgress()->current, c.record.current);
        EXPECT_EQ(future->currentProgress()->total, c.record.total);
    }
}

TEST(Future, CompletionDropsBothCallbacksButKeepsTheLastProgress) {
    auto future = std::make_shared<Future>();
    int progressCalls = 0;
    future->progress([&](double) { ++progressCalls; });
    future->sendProgress(Progress(1, 4));
    future->complete();
    // After completion the record is still replaced, so current becomes 2, but the progress
    // callback is gone and the count stays at 1.
    future->sendProgress(Progress(2, 4));
    EXPECT_EQ(progressCalls, 1);
    EXPECT_EQ(future->currentProgress()->current, 2);
}

TEST(Future, CallbacksMayReenterOrDropTheirOwnersSafely) {
    struct Case {
        const char* name;
        std::function<void(std::shared_ptr<Future>&, std::shared_ptr<Completer>&, int& calls)> inside;
        int calls;
    };
    // In each case the callback runs once. A then set from inside would add 10 if it fired in the
    // same completion, and a nested complete would call the callback again if it were still
    // stored.
    const Case cases[] = {
        {"set another then from inside",
         [](auto& f, auto&, int& calls) { f->then([&calls] { calls += 10; }); }, 1},
        {"complete again from inside", [](auto& f, auto&, int&) { f->complete(); }, 1},
        {"drop the last owners", [](auto& f, auto& c, int&) { f.reset(), c.reset(); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto completer = std::make_shared<Completer>();
        auto future = completer->future();
        int calls = 0;
        future->then([&] {
            ++calls;
            // The variables are passed by reference, so the third case really clears the last
            // outside references while the callback is running.
            c.inside(future, completer, calls);
        });
        auto keep = completer;  // complete() is called on a live object
        keep->complete();
        EXPECT_EQ(calls, c.calls);
    }
}

TEST(Future, AThrowingCallbackLeavesTheFutureAndCompleterReleased) {
    auto completer = std::make_shared<Completer>();
    auto future = completer->future();
    int calls = 0;
    future->then([&] {
        ++calls;
        throw std::runtime_error("boom");
    });
    EXPECT_THROW(completer->complete(), std::runtime_error);
    // The callback was dropped before it ran, so completing again does not throw a second time.
    EXPECT_NO_THROW(future->complete());
    EXPECT_EQ(calls, 1);
    // The completer had also let go of its future before the exception passed through, so it hands
    // out a new one.
    EXPECT_NE(completer->future(), future);
}

}  // namespace
}  // namespace emberlith::core::async
