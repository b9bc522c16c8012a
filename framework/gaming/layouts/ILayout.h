#pragma once
// A layout rule: one number with a unit, evaluated in a layout pass against
// the parent's layout context. Rules are shared objects: an element's list
// holds them by std::shared_ptr, and one rule may sit in the lists of several
// elements (templates hand the same rules to every element of a slot), so a
// value written through one is seen by all of them at their next pass. Rules
// are made only by the builders of Rules.h; a rule's key is the builder that
// made it ($left and $top make $x and $y rules).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corvath::gaming::layouts {

namespace context {
class ILayoutContext;
}
class ILayout;
class ILayoutUnits;
class LayoutTarget;

// A rule builder ($x, $width, ...) and the identity of its rules.
using LayoutBuilder = std::shared_ptr<ILayoutUnits> (*)(double value);
using Layouts = std::vector<std::shared_ptr<ILayout>>;

class ILayout {
public:
    virtual ~ILayout() = default;

    // Sets values of the pass's target. context is the parent's layout
    // context, targetContext the element's own (for the pivot rules).
    virtual void layout(context::ILayoutContext& context, LayoutTarget& target,
                        context::ILayoutContext& targetContext) = 0;
    virtual std::uint32_t getOrder() const = 0;
    virtual double value() const = 0;
    virtual void setValue(double value) = 0;
    virtual const std::string& getUnits() const = 0;
    virtual LayoutBuilder getGlobalFunc() const = 0;
};

// The unit selectors of a rule; each sets the unit and gives the same rule back.
class ILayoutUnits : public ILayout {
public:
    virtual std::shared_ptr<ILayout> px() = 0;
    virtual std::shared_ptr<ILayout> pct() = 0;
    virtual std::shared_ptr<ILayout> inch() = 0;
    virtual std::shared_ptr<ILayout> acpx() = 0;
    virtual std::shared_ptr<ILayout> rcpx() = 0;
};

}  // namespace corvath::gaming::layouts
