#pragma once
// ViewMapBase: a container that scrolls its content by re-layout. Its children
// are laid out in a MapLayoutContext, which subtracts the viewport from every
// position, and every write of viewPortX or viewPortY lays every child element
// out again (children that are no layout elements, such as the hit area of
// touchableWhereTransparent, stay where they are). The viewport is stored as
// written and read floored, so children land on whole pixels; a NaN or
// infinite write is ignored.
//
// The content bounds (the rectangle of all children, hit area included, in
// the parent's coordinates) are taken after every setActualSize and every
// element addition, not after a removal or a move of a child. mapWidth and
// mapHeight read the explicit size when set, else the right and bottom edges
// of those bounds, and 0 before they were first taken.
//
// The viewport is also reachable by name ("viewPortX", "viewPortY") for tweens.
//   auto map = std::make_shared<ViewMapBase>();
//   map->addElement(card, {$x(400)});
//   map->setViewPortX(300);   // the card moves to x 100
#include <limits>
#include <optional>

#include "framework/gaming/components/IViewMap.h"
#include "framework/gaming/components/Sprite.h"

namespace corvath::gaming::components {

class ViewMapBase : public Sprite, public IViewMap {
public:
    ViewMapBase();

    double mapWidth() const override;
    double mapHeight() const override;
    // NaN clears the explicit value.
    void setMapWidth(double width) { _mapWidth = width; }
    void setMapHeight(double height) { _mapHeight = height; }
    double viewPortX() const override;
    double viewPortY() const override;
    void setViewPortX(double x);
    void setViewPortY(double y);

    // None until the first size change or element addition.
    const std::optional<Rect>& contentBounds() const { return _contentBounds; }

    void setActualSize(double w, double h) override;
    // addElement goes through addElementAt.
    void addElementAt(std::shared_ptr<IVisualElement> element, int index, const Layouts& rules = {}) override;

    bool hasNumber(std::string_view name) const override;
    double getNumber(std::string_view name) const override;
    void setNumber(std::string_view name, double value) override;

private:
    void takeContentBounds();

    double _mapWidth = std::numeric_limits<double>::quiet_NaN();
    double _mapHeight = std::numeric_limits<double>::quiet_NaN();
    double _viewPortX = 0;
    double _viewPortY = 0;
    std::optional<Rect> _contentBounds;
};

}  // namespace corvath::gaming::components
