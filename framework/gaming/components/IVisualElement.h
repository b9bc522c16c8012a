#pragma once
// The element contract of the layout engine: everything placed by layout rules
// (the GPU and classic containers, the leaf components, artwork symbols on the
// classic list, LayoutMock). Position, size and pivot change only through the
// element's rules or the setActual* operations, where a NaN argument leaves
// that value unchanged; components refuse their display object's own geometry
// setters ("Forbidden, use layouts").
//
// Rule operations: addLayout, removeLayout and getLayout run no pass; layout()
// runs one now; setLayoutValue runs one when the element has a parent context.
// layouts::LayoutElement implements the rule half for every implementer.
//
// Implementers derive from it virtually (IVisualContainer extends it too), so
// a container that also derives from LayoutElement holds one contract.
#include <memory>
#include <optional>
#include <string_view>

#include "framework/gaming/layouts/ILayout.h"
#include "framework/gaming/layouts/ILayoutManager.h"

namespace corvath::gaming::layouts::context {
class ILayoutContext;
}

namespace corvath::gaming::components {

using layouts::ILayout;
using layouts::ILayoutManager;
using layouts::LayoutBuilder;
using layouts::Layouts;
using layouts::context::ILayoutContext;

class IVisualElement {
public:
    virtual ~IVisualElement() = default;

    // One layout pass now; nothing happens without a parent context.
    virtual void layout() = 0;
    // Adds rules (a later rule with the key of an earlier one replaces it) and
    // returns the element's manager; runs no pass.
    virtual ILayoutManager& addLayout(const Layouts& rules) = 0;
    virtual ILayoutManager& removeLayout(LayoutBuilder builder) = 0;
    // A copy of the sorted rule list (the rules in it are the element's own).
    virtual Layouts getLayouts() const = 0;
    // The rule with that key, or null ($left and $top find nothing).
    virtual std::shared_ptr<ILayout> getLayout(LayoutBuilder builder) const = 0;
    // Sets the value of the rule with that key, keeping its unit; without one,
    // adds a new rule in the given unit ("px" when none is given; an unknown
    // unit name throws std::logic_error and adds nothing). Then lays the
    // element out when it has a parent context.
    virtual void setLayoutValue(LayoutBuilder builder, double value,
                                std::optional<std::string_view> units = std::nullopt) = 0;
    // The layout context of the parent container; null without a parent or
    // when the parent is no visual container.
    virtual std::shared_ptr<ILayoutContext> parentContext() const = 0;

    virtual double x() const = 0;
    virtual double y() const = 0;
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual void setActualSize(double w, double h) = 0;
    virtual void setActualPosition(double x, double y) = 0;
    // The display object's own rotation unit; a pass sets it to 0 while it runs.
    virtual double rotation() const = 0;
    virtual void setRotation(double rotation) = 0;
    virtual double pivotX() const = 0;
    virtual double pivotY() const = 0;
    virtual void setActualPivots(double px, double py) = 0;
};

}  // namespace corvath::gaming::components
