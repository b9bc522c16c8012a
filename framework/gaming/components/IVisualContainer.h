#pragma once
// The container contract of the layout engine. A container evaluates its
// children's rules in its layoutContext (a BasicLayoutContext over itself,
// made when first asked, unless another one was given). Adding an element
// with addElement or addElementAt makes it a child, adds the given rules and
// lays it out (when exactly differs between the GPU and the classic
// container); removing it runs no pass and keeps its rules, so it is laid out
// again when next added. setActualSize with at least one number lays every
// child element out again. numChildren counts every display child, element or
// not; layoutChildren skips the children that are no elements.
#include <memory>

#include "framework/gaming/components/IVisualElement.h"

namespace corvath::gaming::components {

class IVisualContainer : public virtual IVisualElement {
public:
    virtual void setLayoutContext(std::shared_ptr<ILayoutContext> context) = 0;
    virtual std::shared_ptr<ILayoutContext> layoutContext() = 0;
    // One pass of every child element, in child-index order.
    virtual void layoutChildren() = 0;
    virtual void addElement(std::shared_ptr<IVisualElement> element, const Layouts& rules = {}) = 0;
    virtual void addElementAt(std::shared_ptr<IVisualElement> element, int index,
                              const Layouts& rules = {}) = 0;
    virtual std::shared_ptr<IVisualElement> removeElement(const std::shared_ptr<IVisualElement>& element) = 0;
    // Null when the child at the index is no element.
    virtual std::shared_ptr<IVisualElement> removeElementAt(int index) = 0;
    virtual int numChildren() const = 0;
};

// For the implementers, over either display list: the context that a display
// parent gives its children (null when it is no visual container), and one
// pass of every child that is an element, in order.
template <class DisplayParent>
std::shared_ptr<ILayoutContext> contextOfParent(DisplayParent* parent) {
    auto* container = dynamic_cast<IVisualContainer*>(parent);
    return container ? container->layoutContext() : nullptr;
}
template <class Children>
void layoutElements(const Children& children) {
    for (const auto& child : children)
        if (auto* element = dynamic_cast<IVisualElement*>(child.get())) element->layout();
}

}  // namespace corvath::gaming::components
