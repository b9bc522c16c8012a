#pragma once
// SymbolElement: an artwork symbol on the classic display list as a layout
// element, the way the splash screens place their drawings. A fresh element
// is its symbol's view size, so ratio rules ($hRatio) keep the drawing's
// proportions; setActualSize stretches the drawing so that its view box fills
// the given width and height (each axis on its own; NaN keeps that axis);
// setActualPosition moves it; alpha and visibility are the display object's.
// Like the classic containers it has no pivots (pivotX and pivotY read 0 and
// setActualPivots with a number throws std::logic_error("Classic based
// components don't support pivots.")). A symbol without a drawing shows
// nothing and keeps its size (see platform::vector::classic::SymbolView).
//   auto logo = std::make_shared<SymbolElement>(textures::CompanyLogo);
//   splash.addElement(logo, {$width(50)->pct(), $hRatio(50)->pct(), $hCenter(0), $vCenter(0)});
#include "framework/gaming/layouts/LayoutElement.h"
#include "platform/vector/classic/SymbolView.h"

namespace corvath::gaming::components::classic {

class SymbolElement : public platform::vector::classic::SymbolView, public layouts::LayoutElement {
public:
    // The descriptor is a generated constant that outlives every element.
    explicit SymbolElement(const platform::vector::SymbolInfo& symbol) : SymbolView(symbol) {}

    std::shared_ptr<ILayoutContext> parentContext() const override;
    double x() const override { return SymbolView::x(); }
    double y() const override { return SymbolView::y(); }
    double width() const override { return SymbolView::width(); }
    double height() const override { return SymbolView::height(); }
    void setActualSize(double w, double h) override;
    void setActualPosition(double x, double y) override;
    double rotation() const override { return SymbolView::rotation(); }
    void setRotation(double degrees) override { SymbolView::setRotation(degrees); }
    double pivotX() const override { return 0; }
    double pivotY() const override { return 0; }
    void setActualPivots(double px, double py) override;
};

}  // namespace corvath::gaming::components::classic
