#pragma once
// A container of display objects, drawn and hit-tested in child order (the
// last child on top). It holds its children strongly.
//
// Adding a child of another container first removes it there; re-adding a
// child of this container only moves it, with no events. Events: "added"
// (bubbles) on the child after insertion, then "addedToStage" to every object
// of its subtree in pre-order when this container is on the stage; on removal
// "removedFromStage" (pre-order, while still attached), then "removed"
// (bubbles), then the detachment. A bad index throws
// std::out_of_range("Invalid child index"); adding the container itself or
// an ancestor throws std::invalid_argument. When a listener of the removal
// from the old container adds the child somewhere, that placement stands and
// the addition throws std::logic_error, so a child never has two parents.
//
// clipRect (local coordinates) clips drawing and hits to its box on the
// screen; nested clips intersect and the outer one is restored after.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform::display {

class Sprite : public DisplayObject {
public:
    Sprite() = default;
    ~Sprite() override;

    void addChild(std::shared_ptr<DisplayObject> child);
    void addChildAt(std::shared_ptr<DisplayObject> child, int index);  // index in [0, numChildren]
    void removeChild(const DisplayObject* child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    // Removes children from `from` to `to` inclusive (-1: the last one).
    void removeChildren(int from = 0, int to = -1);
    const std::shared_ptr<DisplayObject>& getChildAt(int index) const;
    // -1 when it is no child of this container.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    int numChildren() const { return static_cast<int>(children_.size()); }
    // True for this container and every descendant.
    bool contains(const DisplayObject* object) const;
    // A copy of the child list, for walks that change it.
    std::vector<std::shared_ptr<DisplayObject>> childrenSnapshot() const { return children_; }

    const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rect> rect) { clipRect_ = rect; }

    Rect getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const Point& local, bool forTouch) override;
    void render(Painter& painter, double parentAlpha) override;

protected:
    // Draws the children (what render does inside the clip).
    void renderChildren(Painter& painter, double alpha);

private:
    static void broadcastStage(DisplayObject& root, bool entering);
    std::vector<std::shared_ptr<DisplayObject>> children_;
    std::optional<Rect> clipRect_;
};

}  // namespace platform::display
