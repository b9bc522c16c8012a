#pragma once
// The working values of one layout pass: position, size and pivots, each with
// a flag saying whether a rule of this pass set it. One per LayoutManager,
// reused by every pass of its element (reset at the start of each).
namespace corvath::gaming::components {
class IVisualElement;
}

namespace corvath::gaming::layouts {

class LayoutTarget {
public:
    // Reads the six values from the element and clears every flag.
    void reset(const components::IVisualElement& element);
    // setActualPosition, setActualSize, setActualPivots, in this order, each
    // with the values whose flag is raised and NaN for the others; all three
    // calls are made even when no rule set anything.
    void apply(components::IVisualElement& element) const;

    double x() const { return _x; }
    double y() const { return _y; }
    double width() const { return _width; }
    double height() const { return _height; }
    double pivotX() const { return _pivotX; }
    double pivotY() const { return _pivotY; }
    bool xChanged() const { return _xChanged; }
    bool yChanged() const { return _yChanged; }
    bool widthChanged() const { return _widthChanged; }
    bool heightChanged() const { return _heightChanged; }
    bool pivotXChanged() const { return _pivotXChanged; }
    bool pivotYChanged() const { return _pivotYChanged; }

    void setX(double v) { set(_x, _xChanged, v); }
    void setY(double v) { set(_y, _yChanged, v); }
    // Sizes never go below 0 (a margin wider than half the parent gives 0,
    // not a mirrored element); NaN stays NaN.
    void setWidth(double v) { set(_width, _widthChanged, v < 0 ? 0 : v); }
    void setHeight(double v) { set(_height, _heightChanged, v < 0 ? 0 : v); }
    void setPivotX(double v) { set(_pivotX, _pivotXChanged, v); }
    void setPivotY(double v) { set(_pivotY, _pivotYChanged, v); }

private:
    static void set(double& value, bool& changed, double v) {
        value = v;
        changed = true;
    }

    double _x = 0;
    bool _xChanged = false;
    double _y = 0;
    bool _yChanged = false;
    double _width = 0;
    bool _widthChanged = false;
    double _height = 0;
    bool _heightChanged = false;
    double _pivotX = 0;
    bool _pivotXChanged = false;
    double _pivotY = 0;
    bool _pivotYChanged = false;
};

}  // namespace corvath::gaming::layouts
