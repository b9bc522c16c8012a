#pragma once
// Resize: tweens the values of its target's $width and $height rules (see
// RuleValueEffect), each only when its to-value is given; from-values given
// are written at play(), and end() writes the to-values given.
//   auto shrink = std::make_shared<Resize>(stamp, 300, 200, 120);
#include "framework/gaming/effects/RuleValueEffect.h"

namespace corvath::gaming::effects {

class Resize : public RuleValueEffect {
public:
    explicit Resize(std::shared_ptr<PropertyHost> target = nullptr, double duration = NaN,
                    double toWidth = NaN, double toHeight = NaN, double fromWidth = NaN,
                    double fromHeight = NaN);

    // The target's $width and $height rule values.
    double valueWidth() const { return ruleValue(0); }
    void setValueWidth(double value) { setRuleValue(0, value); }
    double valueHeight() const { return ruleValue(1); }
    void setValueHeight(double value) { setRuleValue(1, value); }

    double toWidth;
    double toHeight;
    double fromWidth;
    double fromHeight;

protected:
    std::vector<Change> changes() const override;
};

}  // namespace corvath::gaming::effects
