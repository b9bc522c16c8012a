/*
 * Drives the members of a group future by hand and checks the ratios the group reports and when it
 * completes. Futures go in through Future::forEach, or through GroupCompleter::create where a
 * member is added later; a Watch then collects the reports. The Watch is attached before any
 * member moves, so its list holds the whole sequence.
 */
#include "framework/core/async/GroupCompleter.h"

#include <gtest/gtest.h>

namespace emberlith::core::async {
namespace {

struct Member {
    std::shared_ptr<Completer> completer = std::make_shared<Completer>();
    std::shared_ptr<Future> future = completer->future();
};

struct Watch {
    std::vector<double> ratios;
    int completions = 0;
    // Starts at a number the checks do not expect, so a 0 read later must have come from the
    // callback.
    size_t valuesSeen = 99;

    // The callbacks keep a bare this, so the Watch must outlive any report the group can still
    // make.
    void on(const std::shared_ptr<Future>& group) {
        group->progress([this](double r) { ratios.push_back(r); });
        group->then([this](const Values& v) {
            ++completions;
            valuesSeen = v.size();
        });
    }
};

TEST(GroupCompleter, ReportsOneThirdTwoThirdsAndOneThenCompletesWithoutValues) {
    Member a, b, c;
    Watch watch;
    watch.on(Future::forEach(a.future, b.future, c.future));
    a.completer->complete({1});
    c.completer->complete();  // members may complete in any order
    EXPECT_EQ(watch.completions, 0);
    b.completer->complete({std::string("dropped")});
    ASSERT_EQ(watch.ratios.size(), 3u);
    EXPECT_DOUBLE_EQ(watch.ratios[0], 1.0 / 3);
    EXPECT_DOUBLE_EQ(watch.ratios[1], 2.0 / 3);
    EXPECT_DOUBLE_EQ(watch.ratios[2], 1.0);
    EXPECT_EQ(watch.completions, 1);
    EXPECT_EQ(watch.valuesSeen, 0u);
}

TEST(GroupCompleter, SumsTheMembersOwnProgressUnits) {
    struct Case {
        const char* name;
        Progress sent;
        std::vector<double> relayed;
    };
    // A silent member counts as 0 of 1, so 50 of 200 beside two of them gives 50 / (200 + 1 + 1).
    const Case cases[] = {
        {"50 of 200 beside two silent members", Progress(50, 200), {50.0 / 202}},
        {"a member ratio of 1 is not relayed", Progress(200, 200), {}},
        {"a member at 0 is counted but not reported", Progress(0, 200), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Member a, b, busy;
        Watch watch;
        watch.on(Future::forEach(a.future, busy.future, b.future));
        busy.completer->sendProgress(c.sent);
        EXPECT_EQ(watch.ratios, c.relayed);
    }
}

TEST(GroupCompleter, AppendDropsTheMembersCompletedBefore) {
    Member a, b, c;
    auto group = GroupCompleter::create({a.future, b.future});
    Watch watch;
    watch.on(group->future());
    a.completer->complete();
    group->append(c.future);  // a no longer counts: 0 of 2, stored and not reported
    EXPECT_EQ(group->future()->currentProgress()->total, 2);
    EXPECT_EQ(group->future()->currentProgress()->current, 0);
    b.completer->complete();
    c.completer->complete();
    // The first 0.5 is a as 1 of {a, b}; the second is b as 1 of {b, c}, since the append started
    // the count again.
    EXPECT_EQ(watch.ratios, (std::vector<double>{0.5, 0.5, 1.0}));
    EXPECT_EQ(watch.completions, 1);
}

TEST(GroupCompleter, LivesThroughItsMembersAndLeaksNothingWhenOneIsAbandoned) {
    Watch watch;
    Member a;
    {
        Member abandoned;
        // The returned future is not kept here, so the group has to live on through its members.
        watch.on(Future::forEach(a.future, abandoned.future));
    }  // the abandoned member's producer is gone
    a.completer->complete();
    EXPECT_EQ(watch.completions, 0);
    EXPECT_EQ(watch.ratios, std::vector<double>{0.5});

    Member b;
    // The same Watch now follows a second group, and the single completion counted below is that
    // group's.
    watch.on(Future::forEach(b.future));
    b.completer->complete();
    EXPECT_EQ(watch.completions, 1);
}

}  // namespace
}  // namespace emberlith::core::async
