#pragma once
// Sprite: the layout-driven container of the classic display list, the base
// of the application shell, the splash screens and the other classic views.
// It keeps the container contract of the GPU Sprite, with these differences:
//   - addElement / addElementAt lay the element out only when rules are passed
//     in that call (an element with older rules is added where it is);
//   - there are no pivots: pivotX and pivotY read 0, and setActualPivots
//     throws std::logic_error("Classic based components don't support
//     pivots.") when either argument is a number ((NaN, NaN) does nothing);
//   - rotation is the classic list's, in degrees.
// Writing x, y, width or height throws std::logic_error("Forbidden, use
// layouts"); width and height read the explicit size given to setActualSize
// (per axis), else the measured bounds of the content. setActualSize with at
// least one number lays the children out again; subclasses override it to
// redraw at the new size after calling this one.
//
// createChildren() runs once, the first time the object is added to the stage,
// before any other "addedToStage" listener of it; a subclass builds its
// children there and calls the base first. Removing and re-adding it does not
// run it again.
//   class Logo : public classic::Sprite {
//       void createChildren() override {
//           classic::Sprite::createChildren();
//           addElement(symbol, {$width(50)->pct(), $hRatio(50)->pct(), $hCenter(0), $vCenter(0)});
//       }
//   };
#include <limits>
#include <memory>

#include "framework/gaming/components/IVisualContainer.h"
#include "framework/gaming/layouts/LayoutElement.h"
#include "platform/vector/classic/Sprite.h"

namespace corvath::gaming::components::classic {

class Sprite : public platform::vector::classic::Sprite,
               public layouts::LayoutElement,
               public IVisualContainer {
public:
    Sprite();

    // IVisualContainer
    void setLayoutContext(std::shared_ptr<ILayoutContext> context) override {
        _layoutContext = std::move(context);
    }
    // What was set, else a BasicLayoutContext over this container made on first read.
    std::shared_ptr<ILayoutContext> layoutContext() override;
    void layoutChildren() override;
    void addElement(std::shared_ptr<IVisualElement> element, const Layouts& rules = {}) override;
    void addElementAt(std::shared_ptr<IVisualElement> element, int index, const Layouts& rules = {}) override;
    std::shared_ptr<IVisualElement> removeElement(const std::shared_ptr<IVisualElement>& element) override;
    std::shared_ptr<IVisualElement> removeElementAt(int index) override;
    int numChildren() const override { return platform::vector::classic::Sprite::numChildren(); }

    // IVisualElement
    std::shared_ptr<ILayoutContext> parentContext() const override;
    double x() const override { return platform::vector::classic::Sprite::x(); }
    double y() const override { return platform::vector::classic::Sprite::y(); }
    double width() const override;
    double height() const override;
    void setActualPosition(double x, double y) override;
    void setActualSize(double w, double h) override;
    double rotation() const override { return platform::vector::classic::Sprite::rotation(); }
    void setRotation(double degrees) override { platform::vector::classic::Sprite::setRotation(degrees); }
    double pivotX() const override { return 0; }
    double pivotY() const override { return 0; }
    void setActualPivots(double px, double py) override;

    // The refused platform setters.
    void setX(double) override;
    void setY(double) override;
    void setWidth(double) override;
    void setHeight(double) override;

protected:
    virtual void createChildren() {}

    std::shared_ptr<ILayoutContext> _layoutContext;

private:
    platform::events::ListenerId addedToStage_;
    double _height = std::numeric_limits<double>::quiet_NaN();
    double _width = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace corvath::gaming::components::classic
