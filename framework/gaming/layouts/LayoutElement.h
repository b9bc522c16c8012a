#pragma once
// The rule half of IVisualElement, shared by every implementer: it owns the
// element's LayoutManager, created with the element, and forwards the rule
// operations to it. An implementer derives from it and from its display
// object, and supplies the geometry and parentContext:
//
//   class Quad : public platform::display::Quad, public layouts::LayoutElement {
//       std::shared_ptr<ILayoutContext> parentContext() const override;
//       double x() const override { return platform::display::Quad::x(); }
//       void setActualPosition(double x, double y) override;   // NaN keeps a value
//       ...
//   };
#include "framework/gaming/components/IVisualElement.h"
#include "framework/gaming/layouts/LayoutManager.h"

namespace corvath::gaming::layouts {

class LayoutElement : public virtual components::IVisualElement {
public:
    LayoutElement(const LayoutElement&) = delete;
    LayoutElement& operator=(const LayoutElement&) = delete;

    void layout() override { layoutManager.layout(); }
    ILayoutManager& addLayout(const Layouts& rules) override;
    ILayoutManager& removeLayout(LayoutBuilder builder) override;
    Layouts getLayouts() const override { return layoutManager.getLayouts(); }
    std::shared_ptr<ILayout> getLayout(LayoutBuilder builder) const override {
        return layoutManager.getLayout(builder);
    }
    void setLayoutValue(LayoutBuilder builder, double value,
                        std::optional<std::string_view> units = std::nullopt) override {
        layoutManager.setLayoutValue(builder, value, units);
    }

protected:
    LayoutElement() : layoutManager(*this) {}
    ~LayoutElement() override = default;

    LayoutManager layoutManager;
};

}  // namespace corvath::gaming::layouts
