/*
 * Ties the width and height rules to named values, leaving the tweening to the base class.
 */
#include "framework/gaming/effects/Resize.h"

#include "framework/gaming/components/IVisualElement.h"
#include "framework/gaming/layouts/Rules.h"

namespace corvath::gaming::effects {

using components::IVisualElement;

// Each entry joins a value name, its layout rule and the element's getter for that dimension.
Resize::Resize(std::shared_ptr<PropertyHost> target, double duration, double toWidth, double toHeight,
               double fromWidth, double fromHeight)
    : RuleValueEffect(std::move(target), duration, "Resize",
                      {{{"valueWidth", layouts::$width, &IVisualElement::width},
                        {"valueHeight", layouts::$height, &IVisualElement::height}}}),
      toWidth(toWidth),
      toHeight(toHeight),
      fromWidth(fromWidth),
      fromHeight(fromHeight) {}

// The names must match those bound in the constructor.
std::vector<AnimationBase::Change> Resize::changes() const {
    return {{"valueWidth", fromWidth, toWidth}, {"valueHeight", fromHeight, toHeight}};
}

}  // namespace corvath::gaming::effects
