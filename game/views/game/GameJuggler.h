#pragma once
// GameJuggler: the play screen's own clock. It is a child of the main juggler
// while a play runs, and advances its children by the main juggler's seconds
// times speedFactor, so taking it out of the main juggler stops the play and
// a factor below 1 slows everything on it (the countdown, the generator, the
// items).
//
// Slow motion is an envelope on the main juggler, in real time: speedFactor
// eases from where it stands to 0.4 in 500 ms, holds for the given time, and
// eases back to 1 in 500 ms. Envelopes are not merged: a second one runs its
// own ramps on the same factor, so the factor returns to 1 when the earliest
// running envelope ramps up. stopSlowMotion() ends every running envelope and
// puts the factor back to 1 (a new play starts at full speed).
//   auto clock = std::make_shared<GameJuggler>();
//   mainJuggler.add(clock);
//   clock->slowMotion(10000);
#include <memory>
#include <string_view>
#include <vector>

#include "platform/display/Juggler.h"

namespace corvath::gaming::effects {
class IAnimation;
}

namespace corvath::games::brambletap::views::game {

class GameJuggler : public platform::display::Juggler, public std::enable_shared_from_this<GameJuggler> {
public:
    static constexpr double SLOW_MOTION_FACTOR = 0.4;
    static constexpr double SLOW_MOTION_RAMP_MS = 500;

    GameJuggler() = default;
    ~GameJuggler() override;

    // The factor applied to every advance; 1 at first.
    double speedFactor = 1;

    void advanceTime(double seconds) override;

    // Starts an envelope that holds the slow factor for holdMs milliseconds.
    void slowMotion(double holdMs);
    void stopSlowMotion();

    // "speedFactor" is a tweenable property, besides the juggler's own.
    bool hasNumber(std::string_view name) const override;
    double getNumber(std::string_view name) const override;
    void setNumber(std::string_view name, double value) override;

private:
    // The envelopes that have not finished.
    std::vector<std::shared_ptr<gaming::effects::IAnimation>> envelopes_;
};

}  // namespace corvath::games::brambletap::views::game
