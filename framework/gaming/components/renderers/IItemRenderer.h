#pragma once
// IItemRenderer: an element that shows one item of a DataRenderer's list.
// prepare(item) fills it, just before every render adds it to the container;
// release() clears it, whenever a render takes it out of the container
// (whether it is then reused or dropped). A renderer class built by a class
// factory names IItemRenderer (or a class that does) as its declared base, so
// that the factory's instances can be used as renderers:
//   static void describeClass(ClassBuilder<Card>& c) { c.base<IItemRenderer>(); }
#include <string_view>

#include "framework/gaming/binding/Value.h"
#include "framework/gaming/components/IVisualElement.h"

namespace corvath::gaming::components::renderers {

class IItemRenderer : public virtual IVisualElement {
public:
    static constexpr std::string_view QUALIFIED_NAME =
        "com.corvath.gaming.components.renderers::IItemRenderer";

    virtual void prepare(const binding::Value& data) = 0;
    virtual void release() = 0;
};

}  // namespace corvath::gaming::components::renderers
