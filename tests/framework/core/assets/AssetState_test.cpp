/*
 * Checks how AssetState loads and releases its bundles as a group. The tests give it FakeBundle
 * objects, call load, release or releaseDifference, and read the counters in the BundleLogs. A
 * group load completes when the last of its bundles has completed, whatever the order.
 */
#include "framework/core/assets/AssetState.h"

#include <gtest/gtest.h>

#include "FakeBundle.h"
#include "support/FrameworkRoot.h"

namespace emberlith::core::assets {
namespace {

using testing::BundleLog;
using testing::FakeBundle;

TEST(AssetState, WithoutBundlesLoadCompletesOnTheNextFrame) {
    support::FrameworkRoot f;
    AssetState empty("empty");
    int completed = 0;
    empty.load()->then([&] { ++completed; });
    EXPECT_EQ(completed, 0);
    f.rt.runFrames(1);
    EXPECT_EQ(completed, 1);
}

TEST(AssetState, LoadGroupsEveryBundleAndReleaseUnloadsThemAll) {
    support::FrameworkRoot f;
    auto a = std::make_shared<BundleLog>(), b = std::make_shared<BundleLog>();
    AssetState state("s", {std::make_shared<FakeBundle>("A", a)});
    // setBundles adds to the bundles given to the constructor and does not replace them, hence 3
    // below.
    state.setBundles({std::make_shared<FakeBundle>("B", b)});
    state.addBundle(std::make_shared<FakeBundle>("B", b));  // duplicates stand
    EXPECT_EQ(state.getBundles().size(), 3u);

    int completed = 0;
    std::vector<double> ratios;
    state.load()->progress([&](double r) { ratios.push_back(r); })->then([&] { ++completed; });
    // Completes A. The first B is still pending, because it started the load that the second B
    // found already under way.
    FakeBundle::finish(*a);
    f.rt.runFrames(1);  // the second B completes on the next frame
    EXPECT_EQ(completed, 0);
    FakeBundle::finish(*b);
    EXPECT_EQ(completed, 1);
    // One report per bundle, ending at 1 when the last is done.
    EXPECT_EQ(ratios.size(), 3u);
    EXPECT_EQ(ratios.back(), 1);

    state.release();
    EXPECT_EQ(a->unloads, 1);
    // A duplicate is unloaded as often as it is listed.
    EXPECT_EQ(b->unloads, 2);
}

TEST(AssetState, ReleaseDifferenceTellsBundlesApartByName) {
    struct Case {
        const char* name;
        std::vector<const char*> next;  // null: no next state
        int unloadsA, unloadsB;
    };
    const Case cases[] = {
        {"next names B by another instance", {"B", "C"}, 1, 0},
        {"next names neither", {"C"}, 1, 1},
        {"no next state", {}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = std::make_shared<BundleLog>(), b = std::make_shared<BundleLog>();
        AssetState current("cur",
                           {std::make_shared<FakeBundle>("A", a), std::make_shared<FakeBundle>("B", b)});
        AssetState next("next");
        // The next state's bundles get logs of their own, so a and b count just what happens to
        // the current state, and a match can come from the name alone.
        for (const char* n : c.next)
            next.addBundle(std::make_shared<FakeBundle>(n, std::make_shared<BundleLog>()));
        // An empty list is passed as nullptr, and then both A and B are unloaded.
        current.releaseDifference(c.next.empty() ? nullptr : &next);
        EXPECT_EQ(a->unloads, c.unloadsA);
        EXPECT_EQ(b->unloads, c.unloadsB);
    }
}

}  // namespace
}  // namespace emberlith::core::assets
