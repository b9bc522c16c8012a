#pragma once
// Fade: tweens a display object's alpha to toAlpha, which must be given
// before the effect plays; fromAlpha, when given, is written at play(), and
// end() writes toAlpha.
//   auto cover = std::make_shared<Fade>(quad, 300, 0.7, 0.0);
//   cover->play();
//   cover->tween()->onUpdate = [] { ... };   // every step of this play
#include "framework/gaming/effects/AnimationBase.h"

namespace corvath::gaming::effects {

class Fade : public AnimationBase {
public:
    explicit Fade(std::shared_ptr<PropertyHost> target = nullptr, double duration = NaN, double toAlpha = NaN,
                  double fromAlpha = NaN)
        : AnimationBase(std::move(target), duration), toAlpha(toAlpha), fromAlpha(fromAlpha) {}

    double toAlpha;
    double fromAlpha;

protected:
    std::vector<Change> changes() const override { return {{"alpha", fromAlpha, toAlpha}}; }
    bool needsEndValue() const override { return true; }
};

}  // namespace corvath::gaming::effects
