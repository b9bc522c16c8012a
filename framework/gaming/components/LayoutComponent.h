#pragma once
// LayoutComponent<Base>: the frame every leaf component shares. It makes a
// platform display object (Base: an image, a button, a quad, a text field, a
// particle system, a frame animation) a layout element: its position, size
// and pivots change only through its rules (evaluated in its parent's layout
// context) or setActualPosition / setActualSize / setActualPivots, where a NaN
// argument leaves that value unchanged and a size goes through the scale
// (nothing changes while the object's natural size is 0). The platform
// setters of x, y, width, height, pivotX and pivotY throw
// std::logic_error("Forbidden, use layouts") and change nothing; rotation,
// scale, alpha, visibility and touchability stay free.
//   class Quad : public LayoutComponent<platform::display::Quad> { ... };
//   quad->addLayout({$width(100)->pct(), $height(20)->rcpx()}).layout();
#include <cmath>
#include <memory>
#include <stdexcept>

#include "framework/gaming/components/IVisualContainer.h"
#include "framework/gaming/layouts/LayoutElement.h"
#include "platform/display/Sprite.h"

namespace corvath::gaming::components {

template <class Base>
class LayoutComponent : public Base, public layouts::LayoutElement {
public:
    std::shared_ptr<ILayoutContext> parentContext() const override { return contextOfParent(this->parent()); }
    double x() const override { return Base::x(); }
    double y() const override { return Base::y(); }
    double width() const override { return Base::width(); }
    double height() const override { return Base::height(); }
    void setActualPosition(double x, double y) override {
        if (!std::isnan(x)) this->setRawX(x);
        if (!std::isnan(y)) this->setRawY(y);
    }
    void setActualSize(double w, double h) override {
        if (!std::isnan(w)) this->setRawWidth(w);
        if (!std::isnan(h)) this->setRawHeight(h);
    }
    double rotation() const override { return Base::rotation(); }
    void setRotation(double radians) override { this->setRawRotation(radians); }
    double pivotX() const override { return Base::pivotX(); }
    double pivotY() const override { return Base::pivotY(); }
    void setActualPivots(double px, double py) override {
        if (!std::isnan(px)) this->setRawPivotX(px);
        if (!std::isnan(py)) this->setRawPivotY(py);
    }

    void setX(double) override { forbidden(); }
    void setY(double) override { forbidden(); }
    void setWidth(double) override { forbidden(); }
    void setHeight(double) override { forbidden(); }
    void setPivotX(double) override { forbidden(); }
    void setPivotY(double) override { forbidden(); }

protected:
    template <class... Args>
    explicit LayoutComponent(Args&&... args) : Base(std::forward<Args>(args)...) {}

private:
    [[noreturn]] static void forbidden() { throw std::logic_error("Forbidden, use layouts"); }
};

}  // namespace corvath::gaming::components
