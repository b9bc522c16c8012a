/*
 * Turns layout rules into pixel positions and tweens the element's actual position between them.
 * On play, willPlay() computes the start numbers and willBuildTween() the end numbers and, with a
 * speed, the duration. changes() hands these stored numbers on under two names, which readValue()
 * and writeValue() map back to the element's coordinates.
 */
#include "framework/gaming/effects/Move2.h"

#include <cmath>

#include "framework/core/utils/Log.h"
#include "framework/gaming/components/IVisualElement.h"
#include "framework/gaming/layouts/LayoutMock.h"

namespace corvath::gaming::effects {

using emberlith::core::utils::Log;
using layouts::context::ILayoutContext;

namespace {

// A mock element laid out in a given context: the target's parent's.
class RuleProbe final : public layouts::LayoutMock {
public:
    explicit RuleProbe(std::shared_ptr<ILayoutContext> context) : context_(std::move(context)) {}
    std::shared_ptr<ILayoutContext> parentContext() const override { return context_; }

private:
    std::shared_ptr<ILayoutContext> context_;
};

}  // namespace

double Move2::valueX() const {
    auto element = targetElement();
    return element ? element->x() : NaN;
}

// NaN marks the coordinate to leave alone; without an element the write is dropped.
void Move2::setValueX(double x) {
    if (auto element = targetElement()) element->setActualPosition(x, NaN);
}

double Move2::valueY() const {
    auto element = targetElement();
    return element ? element->y() : NaN;
}

void Move2::setValueY(double y) {
    if (auto element = targetElement()) element->setActualPosition(NaN, y);
}

std::vector<AnimationBase::Change> Move2::changes() const {
    return {{"valueX", fromXValue_, toXValue_}, {"valueY", fromYValue_, toYValue_}};
}

// A missing rule or element gives NaN silently, which the rest of the effect treats as a
// coordinate not given; a missing container is also logged.
double Move2::evaluate(const std::shared_ptr<ILayout>& rule, bool horizontal) const {
    auto element = targetElement();
    if (!rule || !element) return NaN;
    auto context = element->parentContext();
    if (!context) {
        Log::error("Move2 needs its target inside a container");
        return NaN;
    }
    RuleProbe probe(std::move(context));
    probe.setActualPosition(element->x(), element->y());
    probe.setActualSize(element->width(), element->height());
    // $hCenter and $vCenter add the pivot, as they do when the element itself is laid out.
    probe.setActualPivots(element->pivotX(), element->pivotY());
    probe.addLayout({rule});
    probe.layout();
    return horizontal ? probe.x() : probe.y();
}

void Move2::evaluateTargets() {
    toXValue_ = evaluate(toX, true);
    toYValue_ = evaluate(toY, false);
}

void Move2::willPlay() {
    // Checked before the rules are evaluated, since evaluate() reports nothing when the target is
    // no layout element.
    requireElement("Move2");
    fromXValue_ = evaluate(fromX, true);
    fromYValue_ = evaluate(fromY, false);
}

void Move2::willBuildTween() {
    evaluateTargets();
    if (std::isnan(speed)) return;
    // The from-values are in place now, so the start is where the element stands.
    const double dx = std::isnan(toXValue_) ? 0 : toXValue_ - valueX();
    // A coordinate without a target counts as no distance, because a NaN would spoil the whole
    // length.
    const double dy = std::isnan(toYValue_) ? 0 : toYValue_ - valueY();
    // The factor 1000 turns seconds into milliseconds: dx 30 and dy 40 at speed 200 give 50 / 200,
    // or 250 ms.
    setDurationFromSpeed(std::hypot(dx, dy), speed, 1000);
}

void Move2::willEnd() {
    evaluateTargets();
}

bool Move2::hasValue(std::string_view name) const {
    return name == "valueX" || name == "valueY";
}

// Expects a name that hasValue() accepts, as anything other than valueX is read as y.
double Move2::readValue(std::string_view name) const {
    return name == "valueX" ? valueX() : valueY();
}

void Move2::writeValue(std::string_view name, double value) {
    if (name == "valueX")
        setValueX(value);
    else
        setValueY(value);
}

}  // namespace corvath::gaming::effects
