#pragma once
// Move2: moves a layout element's actual position to where layout rules would
// place it in its parent container, without changing the element's own rules
// (its next layout pass puts it back where they say). Each rule is turned
// into a number on a detached LayoutMock in the parent's layout context with
// the element's current position, size and pivots, anew at every play() (so
// targets follow size changes of the container) and at end().
//
// play(): the from-rules given are evaluated and the element is moved there
// at once; then the to-rules are evaluated, and only the coordinates with a
// to-rule are tweened. end() moves the element to the to-rules' results.
// speed, in pixels per second: when given, play() sets the duration to the
// length of (dx, dy) / speed, dx being the x target less the start x (0 with
// no x target), dy likewise; a speed of 0 or less logs and plays with
// duration 0.
//
// Errors: a target that is no layout element, or is in no container, logs an
// error when played and does not move.
//   auto fall = std::make_shared<Move2>(item, NaN, nullptr, $bottom(-item->height()));
//   fall->speed = 200;
//   fall->setJuggler(gameJuggler);
//   fall->play();
#include "framework/gaming/effects/AnimationBase.h"
#include "framework/gaming/layouts/ILayout.h"

namespace corvath::gaming::effects {

using layouts::ILayout;

class Move2 : public AnimationBase {
public:
    explicit Move2(std::shared_ptr<PropertyHost> target = nullptr, double duration = NaN,
                   std::shared_ptr<ILayout> toX = nullptr, std::shared_ptr<ILayout> toY = nullptr,
                   std::shared_ptr<ILayout> fromX = nullptr, std::shared_ptr<ILayout> fromY = nullptr)
        : AnimationBase(std::move(target), duration),
          toX(std::move(toX)),
          toY(std::move(toY)),
          fromX(std::move(fromX)),
          fromY(std::move(fromY)) {}

    // The target's actual position; writing one coordinate keeps the other.
    double valueX() const;
    void setValueX(double x);
    double valueY() const;
    void setValueY(double y);

    // The numbers last computed from the rules, in pixels; NaN until computed
    // or while the rule is not given.
    double computedFromX() const { return fromXValue_; }
    double computedToX() const { return toXValue_; }
    double computedFromY() const { return fromYValue_; }
    double computedToY() const { return toYValue_; }

    std::shared_ptr<ILayout> toX;
    std::shared_ptr<ILayout> toY;
    std::shared_ptr<ILayout> fromX;
    std::shared_ptr<ILayout> fromY;
    double speed = NaN;

protected:
    std::vector<Change> changes() const override;
    void willPlay() override;
    void willBuildTween() override;
    void willEnd() override;
    bool hasValue(std::string_view name) const override;
    double readValue(std::string_view name) const override;
    void writeValue(std::string_view name, double value) override;

private:
    // The rule's x (horizontal) or y in the target's parent; NaN without one.
    double evaluate(const std::shared_ptr<ILayout>& rule, bool horizontal) const;
    void evaluateTargets();

    double fromXValue_ = NaN, toXValue_ = NaN, fromYValue_ = NaN, toYValue_ = NaN;
};

}  // namespace corvath::gaming::effects
