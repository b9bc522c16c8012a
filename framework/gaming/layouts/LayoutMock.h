#pragma once
// LayoutMock: an element that is never displayed, for turning rules into
// numbers without touching a real element. It takes its parent at
// construction, stores the geometry the setActual* operations give it (NaN
// keeps a value; everything starts at 0), and has no children.
//   LayoutMock mock(parent);
//   mock.setActualPosition(element.x(), element.y());
//   mock.setActualSize(element.width(), element.height());
//   mock.addLayout({$x(520)->acpx()}).layout();
//   double targetX = mock.x();
#include "framework/gaming/components/IVisualContainer.h"
#include "framework/gaming/layouts/LayoutElement.h"
#include "framework/gaming/layouts/context/ILayoutContext.h"

namespace corvath::gaming::layouts {

class LayoutMock : public LayoutElement {
public:
    // The parent is not owned and must outlive the mock.
    explicit LayoutMock(components::IVisualContainer* parent = nullptr) : parent(parent) {}

    std::shared_ptr<context::ILayoutContext> parentContext() const override;
    double x() const override { return _x; }
    double y() const override { return _y; }
    double width() const override { return _width; }
    double height() const override { return _height; }
    void setActualSize(double w, double h) override;
    void setActualPosition(double x, double y) override;
    double rotation() const override { return _rotation; }
    void setRotation(double rotation) override { _rotation = rotation; }
    double pivotX() const override { return _pivotX; }
    double pivotY() const override { return _pivotY; }
    void setActualPivots(double px, double py) override;

protected:
    components::IVisualContainer* parent;  // not owned

private:
    double _x = 0, _y = 0, _width = 0, _height = 0, _pivotX = 0, _pivotY = 0, _rotation = 0;
};

}  // namespace corvath::gaming::layouts
