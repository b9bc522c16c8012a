/*
 * Builds a level whose unlock time is one fixed local date, which Room::unlockNextBonusLevel later
 * compares with the clock in epoch milliseconds.
 */
#include "game/model/HolidayLevel.h"

#include "platform/runtime/Clock.h"

namespace corvath::games::brambletap::model {

HolidayLevel::HolidayLevel(std::string uid, std::string name) : Level(std::move(uid), std::move(name)) {
    timeToUnlock = platform::runtime::Clock::localToEpoch(
        {.year = 2013, .month = 12, .day = 31, .hour = 23, .minute = 59, .second = 59, .millisecond = 0});
}

}  // namespace corvath::games::brambletap::model
