#pragma once
// RuleValueEffect: the base of Move and Resize, which tween the values of two
// of their target's layout rules. Reading a value gives the rule's value (in
// the rule's own unit); writing one goes through setLayoutValue, which keeps
// the unit and lays the element out again, so every step runs the element's
// whole layout and the rules that depend on the animated ones follow.
//
// The target must be a layout element (else an error is logged at play() and
// nothing moves) and should carry the rules; without one, a value reads the
// element's current geometry in pixels and the first write adds a "px" rule.
#include <array>
#include <string_view>

#include "framework/gaming/effects/AnimationBase.h"
#include "framework/gaming/layouts/ILayout.h"

namespace corvath::gaming::effects {

class RuleValueEffect : public AnimationBase {
protected:
    // One animated rule: the value's name, the builder of the rule, and the
    // geometry read while the element has no such rule.
    struct RuleValue {
        std::string_view name;
        layouts::LayoutBuilder builder;
        double (components::IVisualElement::*actual)() const;
    };

    RuleValueEffect(std::shared_ptr<PropertyHost> target, double duration, std::string_view effect,
                    const std::array<RuleValue, 2>& values)
        : AnimationBase(std::move(target), duration), effect_(effect), values_(values) {}

    // The value of rule 0 or 1; NaN without an element.
    double ruleValue(size_t index) const;
    void setRuleValue(size_t index, double value);

    bool hasValue(std::string_view name) const override;
    double readValue(std::string_view name) const override;
    void writeValue(std::string_view name, double value) override;
    void willPlay() override { requireElement(effect_); }

private:
    const RuleValue* find(std::string_view name) const;

    std::string_view effect_;
    std::array<RuleValue, 2> values_;
};

}  // namespace corvath::gaming::effects
