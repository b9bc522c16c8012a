/*
 * Keeps the tree of classic containers consistent while listeners run in the middle of changes to
 * it. Additions and removals change the child list and the child's parent pointer together, and
 * dispatch events around that step. Because a listener may move or remove the same child, the code
 * looks at parent_ again after dispatching instead of relying on what it saw before. Bounds and
 * drawing recurse through the same child list, passing matrices and alpha downwards.
 */
#include "platform/vector/classic/Sprite.h"

#include <algorithm>
#include <stdexcept>

#include <optional>

#include "platform/events/Event.h"
#include "platform/vector/classic/Painter.h"

namespace platform::vector::classic {

namespace {

// The list holds strong references, so an object that a listener detaches stays alive until its
// turn has passed.
void collectPreOrder(const std::shared_ptr<DisplayObject>& object,
                     std::vector<std::shared_ptr<DisplayObject>>& out) {
    out.push_back(object);
    if (auto* sprite = dynamic_cast<Sprite*>(object.get()))
        for (const auto& c : sprite->childrenSnapshot()) collectPreOrder(c, out);
}

}  // namespace

// Sends "addedToStage" (entering) or "removedFromStage" to every object of the
// subtree that is on the stage when its turn comes and has not been told yet:
// a child added by a listener of this very addition got its own event already.
void Sprite::dispatchToSubtree(const std::shared_ptr<DisplayObject>& root, bool entering) {
    // The subtree is collected before the first event, so listeners may rearrange it without
    // upsetting this walk.
    std::vector<std::shared_ptr<DisplayObject>> objects;
    collectPreOrder(root, objects);
    for (const auto& o : objects) {
        if (!o->stage() || o->onStageSent_ == entering) continue;
        o->onStageSent_ = entering;
        o->dispatchEvent(events::Event(entering ? "addedToStage" : "removedFromStage"));
    }
}

// The cycle test asks whether the child contains this sprite, which is true when the child is this
// sprite or one of its ancestors.
void Sprite::checkAddable(const std::shared_ptr<DisplayObject>& child) const {
    if (!child) throw std::invalid_argument("Null child");
    if (auto* s = dynamic_cast<const Sprite*>(child.get()); s && s->contains(*this))
        throw std::invalid_argument("A container cannot be added to itself or its descendants");
}

// A child outlives the sprite when someone else still holds a shared pointer to it.
Sprite::~Sprite() {
    // Children that outlive this sprite are left parentless, never dangling.
    for (auto& c : children_) c->parent_ = nullptr;
}

std::shared_ptr<DisplayObject> Sprite::addChild(std::shared_ptr<DisplayObject> child) {
    checkAddable(child);
    // A child already here still counts in numChildren(), so its top index is one less: with three
    // children it moves to 2, while a new child goes in at 3.
    const int top = child->parent_ == this ? numChildren() - 1 : numChildren();
    return addChildAt(std::move(child), top);
}

std::shared_ptr<DisplayObject> Sprite::addChildAt(std::shared_ptr<DisplayObject> child, int index) {
    checkAddable(child);
    if (child->parent_ == this) {
        if (index < 0 || index >= numChildren()) throw std::out_of_range("Invalid child index");
        auto it = std::find(children_.begin(), children_.end(), child);
        children_.erase(it);
        // The index counts positions after the erase. Moving A to 2 in A, B, C leaves B, C and
        // then gives B, C, A.
        children_.insert(children_.begin() + index, child);
        return child;
    }
    if (index < 0 || index > numChildren()) throw std::out_of_range("Invalid child index");
    if (child->parent_) child->parent_->removeChild(*child);
    // A listener of the removal may have changed this sprite's children, or
    // put the child somewhere already: inserting it too would leave it in two.
    if (child->parent_) throw std::logic_error("A child was added elsewhere while being removed");
    // Removal listeners may have shortened the list since the range check, and an iterator past
    // its end would be invalid.
    index = std::min(index, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    child->dispatchEvent(events::Event("added", {.bubbles = true}));
    // An "added" listener may have taken the child away again, in which case it must not be
    // announced as on the stage here.
    if (stage() && child->parent_ == this) dispatchToSubtree(child, true);
    return child;
}

std::shared_ptr<DisplayObject> Sprite::removeChild(const DisplayObject& child) {
    return removeChildAt(getChildIndex(child));
}

std::shared_ptr<DisplayObject> Sprite::removeChildAt(int index) {
    // This copy of the pointer keeps the child alive after the list drops it, and it is what the
    // caller receives.
    auto child = getChildAt(index);
    // The parent link is still set here, so the event can bubble and stage() still finds the stage
    // for the subtree.
    child->dispatchEvent(events::Event("removed", {.bubbles = true}));
    if (stage() && child->parent_ == this) dispatchToSubtree(child, false);
    // The listeners may have moved or removed it already.
    if (child->parent_ == this) {
        std::erase(children_, child);
        child->parent_ = nullptr;
    }
    return child;
}

const std::shared_ptr<DisplayObject>& Sprite::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("Invalid child index");
    return children_[index];
}

int Sprite::getChildIndex(const DisplayObject& child) const {
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == &child) return i;
    throw std::invalid_argument("Not a child");
}

bool Sprite::contains(const DisplayObject& object) const {
    for (const DisplayObject* o = &object; o; o = o->parent()) {
        if (o == this) return true;
    }
    return false;
}

// Each child receives the matrix from its own space straight to the target, so boxes are not boxed
// again at every level. Invisible children count too; with no graphics area and no children the
// base class answers.
display::Rect Sprite::boundsThrough(const display::Matrix& toSpace) const {
    std::optional<display::Rect> box;
    if (!graphics_.bounds().isEmpty()) box = toSpace.transformBounds(graphics_.bounds());
    for (const auto& child : children_) {
        display::Rect r = child->boundsThrough(toSpace * child->transformationMatrix());
        box = box ? box->united(r) : r;
    }
    return box ? *box : DisplayObject::boundsThrough(toSpace);
}

// The sprite's own visible flag is not checked here; the parent's loop does that for its children.
void Sprite::render(Painter& painter, double parentAlpha) {
    const double a = parentAlpha * alpha();
    for (const auto& fill : graphics_.fills()) painter.fillRect(fill.rect, fill.rgb, fill.alpha * a);
    for (const auto& child : childrenSnapshot()) {
        if (!child->visible()) continue;
        display::Painter::StateScope scope(painter, child->transformationMatrix());
        child->render(painter, a);
    }
}

}  // namespace platform::vector::classic
