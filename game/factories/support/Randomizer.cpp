/*
 * Decides whether a kind appears: advancePath raises its chance over time, the show, used and
 * unused calls keep the counts, and isReadyToShow draws against the result.
 */
#include "game/factories/support/Randomizer.h"

#include <algorithm>

#include "platform/runtime/Random.h"

namespace corvath::games::brambletap::factories::support {

bool Randomizer::isReadyToShow(double overhead) {
    const double chance = showCount > 0 ? repeatValue : currentValue;
    if (chance <= 0 || currentCount >= totalCount || maxValue == 0) return false;
    return platform::runtime::random() <= std::min(maxValue, chance * overhead);
}

void Randomizer::show() {
    ++showCount;
}

void Randomizer::used() {
    lastResetPath = currentPath;
    currentValue = minValue;
    ++currentCount;
    if (showCount > 0) --showCount;
}

void Randomizer::unused() {
    if (showCount > 0) --showCount;
}

void Randomizer::advancePath(double seconds) {
    currentPath += seconds;
    // With minValue 0.2, speed 4 and maxValue 1, two seconds after a use give 0.2 + 2 / 4 = 0.7.
    currentValue = std::max(std::min(minValue + (currentPath - lastResetPath) / speed, maxValue), minValue);
}

}  // namespace corvath::games::brambletap::factories::support
