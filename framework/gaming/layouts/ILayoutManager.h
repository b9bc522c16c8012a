#pragma once
// What IVisualElement::addLayout returns, so that a caller can place an element
// at once: element.addLayout({$x(10)}).layout().
namespace corvath::gaming::layouts {

class ILayoutManager {
public:
    virtual ~ILayoutManager() = default;
    virtual void layout() = 0;
};

}  // namespace corvath::gaming::layouts
