#pragma once
// A layout context turns a rule's value and unit into pixels for the children
// of one container (see BasicLayoutContext for the conversions). Game code also
// uses a container's context as a plain converter:
//   double designPixel = view.layoutContext()->getValueWidth(*$width(100)->rcpx()) / 100;
#include <string>

#include "framework/gaming/layouts/ILayout.h"

namespace corvath::gaming::components {
class IVisualElement;
}

namespace corvath::gaming::layouts::context {

class ILayoutContext {
public:
    virtual ~ILayoutContext() = default;

    // Positions in pixels (fraction kept).
    virtual double getValueX(const ILayout& rule) = 0;
    virtual double getValueY(const ILayout& rule) = 0;
    // Sizes in pixels (floored).
    virtual double getValueWidth(const ILayout& rule) = 0;
    virtual double getValueHeight(const ILayout& rule) = 0;
    // The host's current size.
    virtual double height() const = 0;
    virtual double width() const = 0;
    // The element whose size "pct" values refer to (not owned).
    virtual components::IVisualElement* host() const = 0;
    virtual const std::string& hAlign() const = 0;
    virtual const std::string& vAlign() const = 0;
};

}  // namespace corvath::gaming::layouts::context
