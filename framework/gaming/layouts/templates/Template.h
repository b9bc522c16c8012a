#pragma once
// Template: a container facade that places what is added through it. The
// element added as the container's n-th child (its slot is the child count
// before the addition, so children that did not come through the template,
// such as a NavigationMap's hit area at child 0, take slots too) gets the
// rules of getElementLayouts(n): by default those of the n-th placeholder, and
// none past the last one. Rules given to addElement are ignored. Every element
// of one slot receives the placeholder's own rule objects, so they share them.
// Everything else forwards to the wrapped container, which the template holds.
//   auto row = std::make_shared<Template>(map);
//   row->addPlaceHolder({});                                // slot 0: the hit area
//   row->addPlaceHolder({$x(50), $y(100)});
//   row->addElement(card);                                  // placed at (50, 100)
// Subclasses override getElementLayouts to place elements by a rule of their own.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/layouts/templates/PlaceHolder.h"

namespace corvath::gaming::layouts::templates {

using context::ILayoutContext;

class Template : public virtual components::IVisualContainer {
public:
    using IVisualElement = components::IVisualElement;

    explicit Template(std::shared_ptr<components::Sprite> container);

    const std::shared_ptr<components::Sprite>& container() const { return _container; }

    // One placeholder per slot, in slot order.
    std::vector<std::shared_ptr<PlaceHolder>> placeHolders;
    // Appends a placeholder holding exactly these rules, in this order.
    void addPlaceHolder(const Layouts& rules);

    void addElement(std::shared_ptr<IVisualElement> element, const Layouts& ignored = {}) override;
    void addElementAt(std::shared_ptr<IVisualElement> element, int index,
                      const Layouts& ignored = {}) override;
    std::shared_ptr<IVisualElement> removeElement(const std::shared_ptr<IVisualElement>& element) override;
    std::shared_ptr<IVisualElement> removeElementAt(int index) override;
    int numChildren() const override;
    void layoutChildren() override;
    void setLayoutContext(std::shared_ptr<ILayoutContext> context) override;
    std::shared_ptr<ILayoutContext> layoutContext() override;

    void layout() override;
    ILayoutManager& addLayout(const Layouts& rules) override;
    ILayoutManager& removeLayout(LayoutBuilder builder) override;
    Layouts getLayouts() const override;
    std::shared_ptr<ILayout> getLayout(LayoutBuilder builder) const override;
    void setLayoutValue(LayoutBuilder builder, double value,
                        std::optional<std::string_view> units = std::nullopt) override;
    std::shared_ptr<ILayoutContext> parentContext() const override;
    double x() const override;
    double y() const override;
    // The container's own setters, which refuse with "Forbidden, use layouts".
    void setX(double x);
    void setY(double y);
    double width() const override;
    double height() const override;
    void setActualSize(double w, double h) override;
    void setActualPosition(double x, double y) override;
    // Reads 0; writing does nothing.
    double rotation() const override { return 0; }
    void setRotation(double) override {}
    double pivotX() const override;
    double pivotY() const override;
    void setActualPivots(double px, double py) override;

protected:
    // The rules for the element taking this slot.
    virtual Layouts getElementLayouts(std::uint32_t index);

    std::shared_ptr<components::Sprite> _container;
};

}  // namespace corvath::gaming::layouts::templates
