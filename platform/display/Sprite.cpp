/*
 * Keeps an ordered list of children, where a later child is drawn over an earlier one and is
 * therefore hit-tested first. Adding and removing dispatch events in the middle of the change, and
 * listeners may alter the tree, so positions and parents are checked again after each dispatch.
 * The list shares ownership of the children, while each child points back with a plain parent
 * pointer that has to be kept in step. Rendering passes the matrix, blend mode, alpha and clip
 * down the tree.
 */
#include "platform/display/Sprite.h"

#include <algorithm>
#include <stdexcept>

#include "platform/display/Painter.h"
#include "platform/display/Stage.h"

namespace platform::display {

namespace {
[[noreturn]] void badIndex() {
    throw std::out_of_range("Invalid child index");
}
}  // namespace

// Children may be held elsewhere and outlive the container, so their back pointers must not be
// left dangling.
Sprite::~Sprite() {
    for (auto& c : children_) c->parent_ = nullptr;
}

void Sprite::broadcastStage(DisplayObject& root, bool entering) {
    // Pre-order over a snapshot, so listeners may change the tree. An object
    // hears each event once per stay on the stage: a child added by a listener
    // of this very addition has already had its own "addedToStage".
    if (root.stage() && root.onStageSent_ != entering) {
        // Set before dispatching, so a listener that triggers another broadcast does not make this
        // object hear the same event twice.
        root.onStageSent_ = entering;
        if (entering) ++root.stageStay_;
        root.dispatchEvent(Event(entering ? "addedToStage" : "removedFromStage"));
    }
    // The snapshot is taken after this object's own listeners ran, so it includes children they
    // added; the flag above stops repeats for those.
    if (auto* s = dynamic_cast<Sprite*>(&root))
        for (auto& c : s->childrenSnapshot()) broadcastStage(*c, entering);
}

void Sprite::addChild(std::shared_ptr<DisplayObject> child) {
    addChildAt(std::move(child), numChildren());
}

// The argument checks come before any change, so a rejected call leaves both trees as they were. A
// cycle has to be refused because contains() and other walks up the parents would never end.
void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    if (!child) throw std::invalid_argument("Null child");
    if (index < 0 || index > numChildren()) badIndex();
    if (child.get() == this) throw std::invalid_argument("A container cannot contain itself");
    if (auto* s = dynamic_cast<Sprite*>(child.get()); s && s->contains(this))
        throw std::invalid_argument("A container cannot contain its ancestor");
    if (child->parent_ == this) {
        // Already a child here, so it is just reordered, without events. With three children,
        // index 3 is accepted and becomes 2, the last place.
        setChildIndex(child.get(), std::min(index, numChildren() - 1));
        return;
    }
    child->removeFromParent();
    // A listener of that removal may have put the child somewhere already;
    // inserting it too would leave it in two containers.
    if (child->parent_) throw std::logic_error("A child was added elsewhere while being removed");
    // Listeners of the removal may have shrunk this container, so the index is limited again.
    children_.insert(children_.begin() + std::min(index, numChildren()), child);
    child->parent_ = this;
    child->dispatchEvent(Event("added", {.bubbles = true}));
    // An "added" listener may have moved the child away, in which case this container must not
    // announce it.
    if (stage() && child->parent_ == this) broadcastStage(*child, true);
}

void Sprite::removeChild(const DisplayObject* child) {
    int i = getChildIndex(child);
    if (i >= 0) removeChildAt(i);
}

// Both events go out while the child is still attached, so it can still reach the stage and
// "removed" can bubble through its parents. The local pointer keeps the child alive after it
// leaves the list.
std::shared_ptr<DisplayObject> Sprite::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) badIndex();
    std::shared_ptr<DisplayObject> child = children_[index];
    if (stage()) broadcastStage(*child, false);
    child->dispatchEvent(Event("removed", {.bubbles = true}));
    // Listeners may have moved it; detach it from wherever it still is here.
    int now = getChildIndex(child.get());
    if (now >= 0) {
        children_.erase(children_.begin() + now);
        child->parent_ = nullptr;
    }
    return child;
}

// Both ends are inclusive, and a negative or too large end means the last child. Removing at the
// same index works because the rest move down: from 1 to 2 in [A, B, C, D] removes B, then C. The
// size is checked on each pass because listeners may remove children too.
void Sprite::removeChildren(int from, int to) {
    if (to < 0 || to >= numChildren()) to = numChildren() - 1;
    for (int i = from; i <= to && from < numChildren(); ++i) removeChildAt(from);
}

const std::shared_ptr<DisplayObject>& Sprite::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) badIndex();
    return children_[index];
}

int Sprite::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

// The index is the final position, counted after the child is taken out: moving A to 2 in [A, B,
// C] gives [B, C, A].
void Sprite::setChildIndex(const DisplayObject* child, int index) {
    int from = getChildIndex(child);
    if (from < 0 || index < 0 || index >= numChildren()) badIndex();
    auto keep = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, std::move(keep));
}

bool Sprite::contains(const DisplayObject* object) const {
    for (; object; object = object->parent_)
        if (object == this) return true;
    return false;
}

// An empty container counts as a point at its own origin. Otherwise the union starts from the
// first child, because starting from a default rectangle would pull (0, 0) into the result.
Rect Sprite::getBounds(const DisplayObject* targetSpace) const {
    if (children_.empty()) {
        Point o = getTransformationMatrix(targetSpace).transform(0, 0);
        return {o.x, o.y, 0, 0};
    }
    Rect all = children_.front()->getBounds(targetSpace);
    for (size_t i = 1; i < children_.size(); ++i) all = all.united(children_[i]->getBounds(targetSpace));
    return all;
}

DisplayObject* Sprite::hitTest(const Point& local, bool forTouch) {
    if (forTouch && (!visible() || !touchable())) return nullptr;
    if (clipRect_ && !clipRect_->contains(local)) return nullptr;
    // Goes from front to back, taking the point into each child's space with the inverse of its
    // matrix. The container itself is never the hit, so empty areas return null.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject& c = **it;
        Point p = c.transformationMatrix().inverted().transform(local);
        if (DisplayObject* hit = c.hitTest(p, forTouch)) return hit;
    }
    return nullptr;
}

void Sprite::render(Painter& painter, double parentAlpha) {
    double alpha = parentAlpha * this->alpha();
    if (!clipRect_) return renderChildren(painter, alpha);
    // Clip to the screen box of the clip rectangle, within any outer clip.
    std::optional<Rect> outer = painter.scissor();
    Rect box = painter.matrix().transformBounds(*clipRect_);
    // Nested clips can only shrink: an outer {0, 0, 100, 100} and a box {50, 50, 100, 100} leave
    // {50, 50, 50, 50}.
    painter.setScissor(outer ? box.intersection(*outer) : box);
    struct Restore {
        Painter& p;
        std::optional<Rect> r;
        ~Restore() { p.setScissor(r); }
    } restore{painter, outer};
    renderChildren(painter, alpha);
}

void Sprite::renderChildren(Painter& painter, double alpha) {
    for (size_t i = 0; i < children_.size(); ++i) {
        DisplayObject& c = *children_[i];
        if (!c.visible() || c.alpha() <= 0) continue;
        // Each child gets its own scope, so its matrix and blend mode are undone before the next
        // sibling. The alpha passed on excludes the child's own, which its render() multiplies in.
        Painter::StateScope scope(painter, c.transformationMatrix(), c.blendMode());
        c.render(painter, alpha);
    }
}

}  // namespace platform::display
