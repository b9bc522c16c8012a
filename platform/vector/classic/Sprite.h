#pragma once
// The classic container. Children are held strongly and drawn in index order
// (the last on top). Adding:
//   - a child already in this sprite only moves (addChild: to the top), with no
//     events;
//   - a child of another container is first removed there (with its events);
//   - then "added" (bubbles) on the child and, when this sprite is on the stage,
//     "addedToStage" to every object of the child's subtree in pre-order.
// Removing: "removed" (bubbles) on the child, then, when on the stage,
// "removedFromStage" to the subtree in pre-order, both while still attached;
// then the detachment.
// Errors: a null child or one that is this sprite or one of its ancestors throws
// std::invalid_argument; an index out of range throws
// std::out_of_range("Invalid child index"); removing or asking the index of an
// object that is not a child throws std::invalid_argument("Not a child").
// When a listener of the removal from the old container adds the child
// somewhere, that placement stands and the addition throws std::logic_error,
// so a child never has two parents.
// graphics() holds filled rectangles drawn beneath the children; they are the
// sprite's own content (its bounds and its hit area).
#include <memory>
#include <vector>

#include "platform/vector/classic/DisplayObject.h"
#include "platform/vector/classic/Graphics.h"

namespace platform::vector::classic {

class Sprite : public DisplayObject {
public:
    Sprite() = default;
    ~Sprite() override;

    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    // index in [0, numChildren()], or [0, numChildren() - 1] for a child that moves.
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    std::shared_ptr<DisplayObject> removeChild(const DisplayObject& child);
    std::shared_ptr<DisplayObject> removeChildAt(int index);
    const std::shared_ptr<DisplayObject>& getChildAt(int index) const;
    int getChildIndex(const DisplayObject& child) const;
    int numChildren() const { return static_cast<int>(children_.size()); }
    // True for this sprite itself and for every descendant.
    bool contains(const DisplayObject& object) const;
    // A copy, for walks that change the children as they go.
    std::vector<std::shared_ptr<DisplayObject>> childrenSnapshot() const { return children_; }

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    display::Rect contentBounds() const override { return graphics_.bounds(); }
    display::Rect boundsThrough(const display::Matrix& toSpace) const override;
    bool hitTestLocal(const display::Point& local) const override { return graphics_.hitTest(local); }
    void render(Painter& painter, double parentAlpha) override;

private:
    void checkAddable(const std::shared_ptr<DisplayObject>& child) const;
    static void dispatchToSubtree(const std::shared_ptr<DisplayObject>& root, bool entering);
    std::vector<std::shared_ptr<DisplayObject>> children_;
    Graphics graphics_;
};

}  // namespace platform::vector::classic
