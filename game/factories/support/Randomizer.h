#pragma once
// Randomizer: the chance model of one kind of box or item in a play. Its six
// settings come from the level's generator template, as constructor arguments
// in the order initialValue, minValue, maxValue, repeatValue, totalCount,
// speed (not the field order). A chance is tested against a uniform random
// number in [0, 1), so a chance of 1 or more always passes. Every play gets
// fresh randomizers from the template; there is no reset.
//   Randomizer parts(0.6, 0.35, 1, 0.15, Randomizer::UNLIMITED, 3);
#include <cstdint>
#include <limits>
#include <string_view>

#include "framework/core/utils/ClassInfo.h"

namespace corvath::games::brambletap::factories::support {

class Randomizer {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.games.brambletap.factories.support::Randomizer";
    // A totalCount that no play reaches: the kind never stops.
    static constexpr std::uint32_t UNLIMITED = std::numeric_limits<std::uint32_t>::max();

    static void describeClass(emberlith::core::utils::ClassBuilder<Randomizer>& c) {
        c.constructor<double, double, double, double, std::uint32_t, double>();
    }

    Randomizer(double initialValue, double minValue, double maxValue, double repeatValue,
               std::uint32_t totalCount, double speed)
        : initialValue(initialValue),
          maxValue(maxValue),
          minValue(minValue),
          totalCount(totalCount),
          speed(speed),
          repeatValue(repeatValue),
          lastResetPath(-initialValue),
          currentValue(initialValue) {}
    virtual ~Randomizer() = default;

    double initialValue;       // the chance before the first tick, and a head start of the growth
    double maxValue;           // upper bound of the chance; 0: the kind never comes
    double minValue;           // lower bound, and the chance right after each use
    std::uint32_t totalCount;  // uses after which the kind stops; 0: it never comes
    double speed;              // seconds of game time in which the chance grows by 1; positive
    double repeatValue;        // the chance while an item of the kind is out
    double currentPath = 0;    // game seconds accumulated
    double lastResetPath;      // currentPath at the last use
    double currentValue;
    std::uint32_t currentCount = 0;  // uses so far
    std::uint32_t showCount = 0;     // items of the kind out now
};

}  // namespace corvath::games::brambletap::factories::support
