/*
 * Scales the time handed to the play's children and runs the tweens that change the scale.
 * slowMotion() builds a two-step envelope that writes speedFactor through the named-number methods
 * below, and envelopes_ keeps it until it completes or is disposed of. The clock must already be
 * owned by a shared_ptr when slowMotion() is called, since shared_from_this() throws otherwise.
 */
#include "game/views/game/GameJuggler.h"

#include <algorithm>

#include "framework/gaming/effects/Animate.h"
#include "framework/gaming/effects/Sequence.h"

namespace corvath::games::brambletap::views::game {

using gaming::effects::Animate;
using gaming::effects::Animations;
using gaming::effects::IAnimation;
using gaming::effects::NaN;
using gaming::effects::Sequence;

namespace {
constexpr std::string_view SPEED_FACTOR = "speedFactor";
}

GameJuggler::~GameJuggler() {
    for (auto& envelope : envelopes_) envelope->dispose();
}

void GameJuggler::advanceTime(double seconds) {
    // At a factor of 0.4, a step of 0.05 s reaches the children as 0.02 s.
    Juggler::advanceTime(seconds * speedFactor);
}

void GameJuggler::slowMotion(double holdMs) {
    auto down = std::make_shared<Animate>(nullptr, SLOW_MOTION_RAMP_MS, std::string(SPEED_FACTOR),
                                          SLOW_MOTION_FACTOR);
    auto up = std::make_shared<Animate>(nullptr, SLOW_MOTION_RAMP_MS, std::string(SPEED_FACTOR), 1.0);
    // The hold is the ramp up's delay: it starts from wherever the factor
    // stands then, which another envelope may have moved.
    up->setDelay(holdMs);
    auto envelope = std::make_shared<Sequence>(shared_from_this(), NaN, Animations{down, up});
    std::weak_ptr<IAnimation> weak = envelope;
    std::weak_ptr<GameJuggler> self = weak_from_this();
    // Both captures are weak: the envelope holds this callback, so a strong pointer to itself
    // would keep it alive for ever.
    envelope->setCompleteCallback([weak, self] {
        auto clock = self.lock();
        if (!clock) return;
        auto done = weak.lock();
        std::erase(clock->envelopes_, done);
    });
    envelopes_.push_back(envelope);
    envelope->play();
}

void GameJuggler::stopSlowMotion() {
    // Emptied before the disposal, so a completion callback that ran meanwhile would erase from
    // envelopes_ and not from the list being walked.
    auto running = std::move(envelopes_);
    envelopes_.clear();
    for (auto& envelope : running) envelope->dispose();
    speedFactor = 1;
}

bool GameJuggler::hasNumber(std::string_view name) const {
    return name == SPEED_FACTOR || Juggler::hasNumber(name);
}

double GameJuggler::getNumber(std::string_view name) const {
    return name == SPEED_FACTOR ? speedFactor : Juggler::getNumber(name);
}

void GameJuggler::setNumber(std::string_view name, double value) {
    if (name == SPEED_FACTOR)
        speedFactor = value;
    else
        Juggler::setNumber(name, value);
}

}  // namespace corvath::games::brambletap::views::game
