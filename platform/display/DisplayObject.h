#pragma once
// The base of everything on the GPU display list: a node of a retained tree
// with position, pivot, scale, rotation (radians), alpha, visibility,
// touchability and a blend mode. Containers (Sprite) hold their children
// strongly; parent() is a non-owning back link.
//
// The local matrix is T(x, y) · R(rotation) · S(scaleX, scaleY) · T(−pivot),
// so scaling about the pivot keeps the pivot point fixed. Rotation is
// normalised into (−π, π] when written. The geometry setters are virtual with
// protected raw twins, so a UI layer can refuse them while its layout engine
// writes through the raw ones. width and height read the bounds in the
// parent's space; writing them scales the object (nothing changes while its
// natural size is 0).
//
// Drawing: render(painter, parentAlpha) draws in local coordinates (the
// painter's matrix already maps them to the target) and multiplies its own
// alpha in. Hit testing ignores alpha, so alpha-0 objects still take touches.
// Numeric properties are reachable by name for tweens: x, y, pivotX, pivotY,
// scaleX, scaleY, rotation, alpha, width, height and visible (non-zero true).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/BlendMode.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Matrix.h"
#include "platform/display/PropertyHost.h"
#include "platform/display/Rect.h"

namespace platform::display {

class Painter;
class Sprite;
class Stage;

class DisplayObject : public EventDispatcher,
                      public PropertyHost,
                      public std::enable_shared_from_this<DisplayObject> {
public:
    ~DisplayObject() override;

    double x() const { return x_; }
    double y() const { return y_; }
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    virtual void setX(double v) { setRawX(v); }
    virtual void setY(double v) { setRawY(v); }
    virtual void setPivotX(double v) { setRawPivotX(v); }
    virtual void setPivotY(double v) { setRawPivotY(v); }
    virtual void setScaleX(double v) { setRawScaleX(v); }
    virtual void setScaleY(double v) { setRawScaleY(v); }
    virtual void setRotation(double radians) { setRawRotation(radians); }

    // The bounds in the parent's space (own transform included).
    double width() const;
    double height() const;
    virtual void setWidth(double v) { setRawWidth(v); }
    virtual void setHeight(double v) { setRawHeight(v); }

    double alpha() const { return alpha_; }
    void setAlpha(double a);  // clamped to [0, 1]
    bool visible() const { return visible_; }
    void setVisible(bool v) { visible_ = v; }
    bool touchable() const { return touchable_; }
    void setTouchable(bool t) { touchable_ = t; }
    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    BlendMode blendMode() const { return blendMode_; }
    void setBlendMode(BlendMode mode) { blendMode_ = mode; }

    Sprite* parent() const { return parent_; }
    // The stage this object is on, or null.
    Stage* stage() const;
    // Counts this object's stays on a stage: it grows each time the object
    // hears "addedToStage", so whoever noted it can tell that the object has
    // left since then, even when it is back (a pooled object reused).
    std::uint64_t stageStay() const { return stageStay_; }
    // The topmost ancestor (this object when it has no parent).
    DisplayObject* base();
    void removeFromParent();

    // The local matrix (see above).
    const Matrix& transformationMatrix() const;
    // From this object's space into targetSpace's; null means the top of
    // this object's tree (the stage when on it).
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // The axis-aligned box of this object in targetSpace.
    virtual Rect getBounds(const DisplayObject* targetSpace) const;
    Point localToGlobal(const Point& local) const;
    // The full inverse; a singular transform gives NaN.
    Point globalToLocal(const Point& global) const;

    // The object hit at a local point, or null. With forTouch set, invisible
    // or untouchable objects and their subtrees are never hit.
    virtual DisplayObject* hitTest(const Point& local, bool forTouch);
    virtual void render(Painter& painter, double parentAlpha);

    // A flag: the subtree keeps drawing live, so no stale snapshot survives
    // unloaded textures or a lost context.
    void flatten() { flattened_ = true; }
    void unflatten() { flattened_ = false; }
    bool isFlattened() const { return flattened_; }

    bool hasNumber(std::string_view name) const override;
    double getNumber(std::string_view name) const override;
    void setNumber(std::string_view name, double value) override;

protected:
    DisplayObject() = default;

    void setRawX(double v);
    void setRawY(double v);
    void setRawPivotX(double v);
    void setRawPivotY(double v);
    void setRawScaleX(double v);
    void setRawScaleY(double v);
    void setRawRotation(double radians);
    void setRawWidth(double v);
    void setRawHeight(double v);

    // Events bubble to the display parent.
    events::OrderedEventDispatcher* bubbleParent() const override;

    // The rectangle a leaf occupies in its own space (empty by default).
    virtual Rect localBounds() const { return {}; }

private:
    friend class Sprite;
    void invalidate() { matrixDirty_ = true; }

    double x_ = 0, y_ = 0, pivotX_ = 0, pivotY_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    double alpha_ = 1;
    bool visible_ = true;
    bool touchable_ = true;
    bool flattened_ = false;
    BlendMode blendMode_ = BlendMode::Auto;
    std::string name_;
    Sprite* parent_ = nullptr;  // non-owning; the parent holds this object
    // "addedToStage" was sent and no "removedFromStage" since; keeps an object
    // added by a listener during its ancestor's addition from hearing it twice.
    bool onStageSent_ = false;
    std::uint64_t stageStay_ = 0;
    mutable Matrix matrix_;
    mutable bool matrixDirty_ = true;
};

}  // namespace platform::display
