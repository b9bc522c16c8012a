#pragma once
// Randomizer: the chance model of one kind of box or item in a play. Its six
// settings come from the level's generator template, as constructor arguments
// in the order initialValue, minValue, maxValue, repeatValue, totalCount,
// speed (not the field order). A chance is tested against a uniform random
// number in [0, 1), so a chance of 1 or more always passes. Every play gets
// fresh randomizers from the template; there is no reset.
//
// The chance grows with game time since the kind was last used: t seconds of
// path after a use it is minValue + t / speed, held between minValue and
// maxValue (before the first use the path starts at initialValue x speed
// ahead; until the first advance it is initialValue itself). While an item of
// the kind is out (shown, neither used nor missed) repeatValue stands in for
// it. After totalCount uses the kind stops.
//   Randomizer parts(0.6, 0.35, 1, 0.15, Randomizer::UNLIMITED, 3);
//   if (parts.isReadyToShow(1.2)) parts.show();   // then used() or unused() when it ends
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

    // Whether one of the kind comes now. False, drawing no random number, when
    // the chance in force (repeatValue while one is out, else currentValue) is
    // 0 or less, totalCount uses have been made or maxValue is 0; otherwise one
    // draw r, true when r <= min(maxValue, chance x overhead).
    bool isReadyToShow(double overhead = 1);
    // One of the kind is handed out.
    void show();
    // One was used: the chance falls back to minValue and the use is counted.
    void used();
    // One was missed: only no longer out.
    void unused();
    // Adds game seconds to the path and recomputes the chance.
    void advancePath(double seconds);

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
