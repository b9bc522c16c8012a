/*
 * Checks that a holiday level's unlock time follows the local time zone.
 */
#include "game/model/HolidayLevel.h"

#include <gtest/gtest.h>

#include "support/ScopedEnv.h"

namespace corvath::games::brambletap::model {
namespace {

TEST(HolidayLevel, UnlocksFromTheLastSecondOf2013InTheLocalTimeZone) {
    struct Case {
        const char* zone;
        double epochMs;
    };
    // POSIX zone strings reverse the sign: EET-2 is two hours ahead of UTC, so its moment comes
    // 7,200,000 ms sooner.
    const Case cases[] = {
        {"UTC", 1'388'534'399'000},    // 2013-12-31 23:59:59 UTC
        {"EET-2", 1'388'527'199'000},  // two hours earlier in UTC
        {"EST5", 1'388'552'399'000},   // five hours later
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        // Must be in place before the level is built below.
        support::ScopedTimeZone zone(c.zone);
        EXPECT_EQ(HolidayLevel("levelClown").timeToUnlock, c.epochMs);
    }
}

}  // namespace
}  // namespace corvath::games::brambletap::model
