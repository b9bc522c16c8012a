#pragma once
// Animate: tweens one numeric property of any target, named as the target's
// PropertyHost names it (a display object's "alpha" or "visible", a juggler's
// "timeScale", a view's own counter whose setter redraws it). fromValue, when
// given, is written at play(); end() writes toValue, which must be given
// before the effect plays.
//   auto show = std::make_shared<Animate>(stamp, 0, "visible", 1.0);
//   show->setDelay(300);
//   show->play();
#include <string>

#include "framework/gaming/effects/AnimationBase.h"

namespace corvath::gaming::effects {

class Animate : public AnimationBase {
public:
    explicit Animate(std::shared_ptr<PropertyHost> target = nullptr, double duration = NaN,
                     std::string property = "", double toValue = NaN, double fromValue = NaN)
        : AnimationBase(std::move(target), duration),
          property(std::move(property)),
          toValue(toValue),
          fromValue(fromValue) {}

    std::string property;
    double toValue;
    double fromValue;

protected:
    std::vector<Change> changes() const override { return {{property, fromValue, toValue}}; }
    bool needsEndValue() const override { return true; }
};

}  // namespace corvath::gaming::effects
