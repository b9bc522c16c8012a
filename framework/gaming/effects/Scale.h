#pragma once
// Scale: tweens a display object's horizontal and vertical scale together to
// toScale, which must be given before the effect plays; fromScale, when given,
// is written to both at play(), and end() writes toScale to both.
//   auto grow = std::make_shared<Scale>(label, 300, 1.2, 1.0);
#include "framework/gaming/effects/AnimationBase.h"

namespace corvath::gaming::effects {

class Scale : public AnimationBase {
public:
    explicit Scale(std::shared_ptr<PropertyHost> target = nullptr, double duration = NaN,
                   double toScale = NaN, double fromScale = NaN)
        : AnimationBase(std::move(target), duration), toScale(toScale), fromScale(fromScale) {}

    double toScale;
    double fromScale;

protected:
    std::vector<Change> changes() const override {
        return {{"scaleX", fromScale, toScale}, {"scaleY", fromScale, toScale}};
    }
    bool needsEndValue() const override { return true; }
};

}  // namespace corvath::gaming::effects
