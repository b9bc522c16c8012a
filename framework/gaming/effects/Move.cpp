/*
 * Ties the two position rules to named values that the base class tweens, and can derive the
 * duration from a speed.
 */
#include "framework/gaming/effects/Move.h"

#include <cmath>

#include "framework/gaming/components/IVisualElement.h"
#include "framework/gaming/layouts/Rules.h"

namespace corvath::gaming::effects {

using components::IVisualElement;

// The order matters: valueX() reads entry 0 and valueY() entry 1.
Move::Move(std::shared_ptr<PropertyHost> target, double duration, double toX, double toY, double fromX,
           double fromY)
    : RuleValueEffect(
          std::move(target), duration, "Move",
          {{{"valueX", layouts::$x, &IVisualElement::x}, {"valueY", layouts::$y, &IVisualElement::y}}}),
      toX(toX),
      toY(toY),
      fromX(fromX),
      fromY(fromY) {}

std::vector<AnimationBase::Change> Move::changes() const {
    return {{"valueX", fromX, toX}, {"valueY", fromY, toY}};
}

void Move::willBuildTween() {
    if (std::isnan(speed)) return;
    const double startX = std::isnan(fromX) ? valueX() : fromX;
    const double startY = std::isnan(fromY) ? valueY() : fromY;
    // From (0, 0) to (30, 40) at speed 0.5 the length is 50, so the duration becomes 100 ms.
    setDurationFromSpeed(std::hypot(toX - startX, toY - startY), speed, 1);
}

}  // namespace corvath::gaming::effects
