#pragma once
// The common part of every layout rule: its value, its unit ("px" until a
// selector chooses another) and its key, the builder that made it. Its own
// layout does nothing and its order is 0; the rule classes behind the builders
// of Rules.h override both. Made only through std::make_shared (the selectors
// hand the rule itself back).
#include <string>
#include <string_view>

#include "framework/gaming/layouts/ILayout.h"

namespace corvath::gaming::layouts {

class LayoutBase : public ILayoutUnits, public std::enable_shared_from_this<LayoutBase> {
public:
    LayoutBase(double value, LayoutBuilder globalFunc) : _value(value), globalFunc(globalFunc) {}

    void layout(context::ILayoutContext&, LayoutTarget&, context::ILayoutContext&) override {}
    std::uint32_t getOrder() const override { return 0; }
    double value() const override { return _value; }
    void setValue(double value) override { _value = value; }
    const std::string& getUnits() const override { return units; }
    LayoutBuilder getGlobalFunc() const override { return globalFunc; }

    std::shared_ptr<ILayout> px() override;
    std::shared_ptr<ILayout> pct() override;
    std::shared_ptr<ILayout> inch() override;
    std::shared_ptr<ILayout> acpx() override;
    std::shared_ptr<ILayout> rcpx() override;

private:
    std::shared_ptr<ILayout> select(std::string_view unit);

    double _value;
    std::string units = "px";
    LayoutBuilder globalFunc;
};

}  // namespace corvath::gaming::layouts
