#pragma once
// An object of the classic display list, the runtime's own list that the
// splash screens and the overlay above the GPU layer use. A classic dispatcher:
// events bubble through the display parents. Held by std::shared_ptr; a
// container holds its children strongly, the parent link is a raw back pointer.
// Rotation is in degrees, normalised into (-180, 180]; alpha is clamped to [0, 1].
// The local matrix is T(x, y) . R(rotation) . S(scaleX, scaleY).
// "enterFrame", "activate" and "deactivate" listeners are broadcasts (see
// Broadcast.h): they run whether or not the object is on the stage.
// An object's own content (a sprite's graphics, a symbol view's drawing)
// gives its contentBounds(), its hit area and its drawing; width and height
// are the bounds in the parent's space, and writing them scales the object
// (nothing changes while it is 0 wide or high).
#include <memory>
#include <string>

#include "platform/display/Matrix.h"
#include "platform/display/Point.h"
#include "platform/display/Rect.h"
#include "platform/events/EventDispatcher.h"

namespace platform::vector::classic {

class Sprite;
class Stage;
// Defined by the classic drawing layer.
class Painter;

class DisplayObject : public events::ClassicEventDispatcher,
                      public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    double x() const { return x_; }
    virtual void setX(double x) { x_ = x; }
    double y() const { return y_; }
    virtual void setY(double y) { y_ = y; }
    double scaleX() const { return scaleX_; }
    virtual void setScaleX(double s) { scaleX_ = s; }
    double scaleY() const { return scaleY_; }
    virtual void setScaleY(double s) { scaleY_ = s; }
    double rotation() const { return rotation_; }
    virtual void setRotation(double degrees);
    double alpha() const { return alpha_; }
    virtual void setAlpha(double alpha);
    bool visible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Non-owning; null when not in a container.
    Sprite* parent() const { return parent_; }
    // The stage at the top of the parent chain, or null when not on it.
    virtual Stage* stage() const;

    display::Matrix transformationMatrix() const;
    // Local to the top of the parent chain (stage pixels when on the stage).
    display::Matrix concatenatedMatrix() const;
    display::Point localToGlobal(const display::Point& local) const;
    display::Point globalToLocal(const display::Point& global) const;

    // The area of the object's own content (not its children) in its own space.
    virtual display::Rect contentBounds() const { return {}; }
    // The axis-aligned box of the object and its children in targetSpace
    // (null: the top of the parent chain); a 0 x 0 box at the origin when empty.
    display::Rect getBounds(const DisplayObject* targetSpace) const;
    // The bounds in `space`, for the matrix from this object's space into it.
    virtual display::Rect boundsThrough(const display::Matrix& toSpace) const;
    double width() const;
    double height() const;
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    // Whether the object's own content (not its children) covers a local point.
    virtual bool hitTestLocal(const display::Point& local) const;
    // Draws the object in its own space (the painter's matrix already maps it
    // to the target); a container draws its visible children in order.
    virtual void render(Painter& painter, double parentAlpha);

protected:
    events::ClassicEventDispatcher* bubbleParent() const override;

private:
    friend class Sprite;
    Sprite* parent_ = nullptr;
    // "addedToStage" was sent and no "removedFromStage" since; keeps an object
    // added by a listener during its ancestor's addition from hearing it twice.
    bool onStageSent_ = false;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    std::string name_;
};

}  // namespace platform::vector::classic
