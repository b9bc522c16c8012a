#pragma once
// PlaceHolder: one slot of a Template. It is a layout element only to collect
// the rules that the template hands to the elements placed in its slot: every
// rule operation but addLayout does nothing, there is no parent context, and
// every geometry value reads 0 and ignores writes.
#include "framework/gaming/components/IVisualElement.h"

namespace corvath::gaming::layouts::templates {

using context::ILayoutContext;

class PlaceHolder : public components::IVisualElement {
public:
    PlaceHolder() = default;
    explicit PlaceHolder(Layouts rules) : layouts(std::move(rules)) {}

    // The collected rules; the template hands these very objects on.
    Layouts layouts;
    const Layouts& getLayoutArray() const { return layouts; }

    void layout() override {}
    // Appends the rules as they are (no key replaces another here).
    ILayoutManager& addLayout(const Layouts& rules) override;
    ILayoutManager& removeLayout(LayoutBuilder) override { return noManager_; }
    // Empty: the rules are read through getLayoutArray.
    Layouts getLayouts() const override { return {}; }
    std::shared_ptr<ILayout> getLayout(LayoutBuilder) const override { return nullptr; }
    void setLayoutValue(LayoutBuilder, double, std::optional<std::string_view> = std::nullopt) override {}
    std::shared_ptr<ILayoutContext> parentContext() const override { return nullptr; }

    double x() const override { return 0; }
    double y() const override { return 0; }
    double width() const override { return 0; }
    double height() const override { return 0; }
    void setActualSize(double, double) override {}
    void setActualPosition(double, double) override {}
    double rotation() const override { return 0; }
    void setRotation(double) override {}
    double pivotX() const override { return 0; }
    double pivotY() const override { return 0; }
    void setActualPivots(double, double) override {}

private:
    // What the rule operations return: a manager whose pass does nothing.
    class NoManager final : public ILayoutManager {
    public:
        void layout() override {}
    };
    NoManager noManager_;
};

}  // namespace corvath::gaming::layouts::templates
