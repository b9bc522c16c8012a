#pragma once
// Move: tweens the values of its target's $x and $y rules (see
// RuleValueEffect), each only when its to-value is given; from-values given
// are written at play(), and end() writes the to-values given.
//
// speed, in rule units per millisecond: when given, play() sets the duration
// to the length of (toX - startX, toY - startY) / speed, where a start is the
// from-value when given, else the rule's current value. With one to-value
// missing that length is undefined: the effect then logs and plays with
// duration 0, as it does for a speed of 0 or less.
//   auto back = std::make_shared<Move>(stamp, 300, 120, 80);   // $x and $y to 120 and 80
#include "framework/gaming/effects/RuleValueEffect.h"

namespace corvath::gaming::effects {

class Move : public RuleValueEffect {
public:
    explicit Move(std::shared_ptr<PropertyHost> target = nullptr, double duration = NaN, double toX = NaN,
                  double toY = NaN, double fromX = NaN, double fromY = NaN);

    // The target's $x and $y rule values.
    double valueX() const { return ruleValue(0); }
    void setValueX(double value) { setRuleValue(0, value); }
    double valueY() const { return ruleValue(1); }
    void setValueY(double value) { setRuleValue(1, value); }

    double toX;
    double toY;
    double fromX;
    double fromY;
    double speed = NaN;

protected:
    std::vector<Change> changes() const override;
    void willBuildTween() override;
};

}  // namespace corvath::gaming::effects
