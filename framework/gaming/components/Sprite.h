#pragma once
// Sprite: the container of the UI toolkit on the GPU display list, the base of
// views, cards, items and backdrops. It is a platform sprite that fulfils the
// container contract: its own position, size and pivot change only through
// its rules or setActualPosition / setActualSize / setActualPivots (NaN keeps
// a value); the platform setters of x, y, width, height, pivotX and pivotY
// throw std::logic_error("Forbidden, use layouts") and change nothing.
// Rotation, scale, alpha, visibility and touchability stay free.
//
// Explicit size: width and height read the values given to setActualSize
// (per axis, from the first number on; never cleared), else the measured
// bounds of the children. The explicit size does not scale or cut the drawing;
// it is what layout (its own rules, its children's "pct"), the hit area and
// the clip use. setActualSize with at least one number lays every child out
// again, also when nothing changed.
//
// Hit area: touchableWhereTransparent = true puts an alpha-0 quad of the
// container's size at child 0 (it counts in numChildren and child indices, is
// never laid out and follows setActualSize), so touches anywhere in the
// rectangle reach the container. Clipping: with clipContent set, drawing and
// touches are cut to the stage box of (0, 0)-(width, height), within any outer
// clipping container's box. A rotated container, or one without an explicit
// size on both axes, draws and hit-tests unclipped.
//
// Children are added with addElement(element, rules): the element must be a
// GPU display object (else std::invalid_argument); an element with any rule,
// given now or before, is laid out at once. A child that is here already is
// moved (to the top by addElement). Children are held strongly. The container
// contract is a virtual base, so that a subclass may also take an interface
// that extends it (IViewMap) and still hold one contract.
//   auto view = std::make_shared<Sprite>();
//   view->addElement(logo, {$hCenter(0), $top(90)->acpx(), $width(170)->rcpx()});
#include <limits>
#include <memory>
#include <optional>

#include "framework/gaming/components/IVisualContainer.h"
#include "framework/gaming/layouts/LayoutElement.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace corvath::gaming::navigation {
class ViewNavigator;
}

namespace corvath::gaming::components {

class Sprite : public platform::display::Sprite,
               public layouts::LayoutElement,
               public virtual IVisualContainer {
public:
    using Rect = platform::display::Rect;
    using Painter = platform::display::Painter;

    Sprite() = default;

    // The scissor rectangle in force while the display list is drawn (in the
    // painter's target pixels, which are stage pixels on the screen), or none.
    static const std::optional<Rect>& currentScissorRectangle() { return _currentScissorRectangle; }
    // Sets the painter's scissor and records it; none switches scissoring off.
    static void setScissorRectangle(Painter& painter, std::optional<Rect> rect);

    bool touchableWhereTransparent() const { return _touchableWhereTransparent; }
    void setTouchableWhereTransparent(bool value);
    bool clipContent() const;
    void setClipContent(bool value) { _clipContent = value; }

    // The view navigator this container hosts; the framework neither sets nor reads it.
    std::shared_ptr<navigation::ViewNavigator> navigator;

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
    int numChildren() const override { return platform::display::Sprite::numChildren(); }

    // IVisualElement
    std::shared_ptr<ILayoutContext> parentContext() const override;
    double x() const override { return platform::display::Sprite::x(); }
    double y() const override { return platform::display::Sprite::y(); }
    double width() const override;
    double height() const override;
    void setActualPosition(double x, double y) override;
    void setActualSize(double w, double h) override;
    double rotation() const override { return platform::display::Sprite::rotation(); }
    void setRotation(double radians) override { setRawRotation(radians); }
    double pivotX() const override { return platform::display::Sprite::pivotX(); }
    double pivotY() const override { return platform::display::Sprite::pivotY(); }
    void setActualPivots(double px, double py) override;

    // The refused platform setters.
    void setX(double) override;
    void setY(double) override;
    void setWidth(double) override;
    void setHeight(double) override;
    void setPivotX(double) override;
    void setPivotY(double) override;

    void render(Painter& painter, double parentAlpha) override;
    DisplayObject* hitTest(const platform::display::Point& local, bool forTouch) override;

protected:
    // The hit-area quad while touchableWhereTransparent is true.
    std::shared_ptr<platform::display::Quad> mouseShield;
    std::shared_ptr<ILayoutContext> _layoutContext;

private:
    static inline std::optional<Rect> _currentScissorRectangle;
    // The stage box of (0, 0)-(explicit width, explicit height).
    Rect getClipRect() const;

    bool _touchableWhereTransparent = false;
    double _width = std::numeric_limits<double>::quiet_NaN();
    double _height = std::numeric_limits<double>::quiet_NaN();
    bool _clipContent = false;
};

}  // namespace corvath::gaming::components
