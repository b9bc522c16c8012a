/*
 * Maps value names onto the target's layout rules. find() looks the name up in values_, the
 * entry's index goes to ruleValue() or setRuleValue(), and these pass its builder to the element.
 * An unknown name or a missing element reads as NaN and makes a write do nothing.
 */
#include "framework/gaming/effects/RuleValueEffect.h"

#include "framework/gaming/components/IVisualElement.h"

namespace corvath::gaming::effects {

double RuleValueEffect::ruleValue(size_t index) const {
    const RuleValue& value = values_.at(index);
    auto element = targetElement();
    if (!element) return NaN;
    auto rule = element->getLayout(value.builder);
    return rule ? rule->value() : ((*element).*value.actual)();
}

void RuleValueEffect::setRuleValue(size_t index, double value) {
    if (auto element = targetElement()) element->setLayoutValue(values_.at(index).builder, value);
}

const RuleValueEffect::RuleValue* RuleValueEffect::find(std::string_view name) const {
    for (const RuleValue& value : values_)
        if (value.name == name) return &value;
    return nullptr;
}

bool RuleValueEffect::hasValue(std::string_view name) const {
    return find(name) != nullptr;
}

double RuleValueEffect::readValue(std::string_view name) const {
    const RuleValue* value = find(name);
    // find() points into values_, so subtracting data() gives the index: 1 for the second entry.
    return value ? ruleValue(static_cast<size_t>(value - values_.data())) : NaN;
}

void RuleValueEffect::writeValue(std::string_view name, double value) {
    if (const RuleValue* rule = find(name)) setRuleValue(static_cast<size_t>(rule - values_.data()), value);
}

}  // namespace corvath::gaming::effects
