#pragma once
// LayoutManager: one element's sorted rule list and its layout pass. Every
// element owns one (see LayoutElement) and forwards its rule operations here.
//
// A pass (layout()) with P the element's parent context:
//   1. makes the element's own context O (host the element, P's alignments);
//   2. remembers the element's rotation and sets it to 0;
//   3. resets the target from the element;
//   4. runs every rule in list order with (P, target, O);
//   5. applies the target (position, size, pivots; NaN where no rule set one),
//      which for a container lays out its subtree while it is unrotated;
//   6. restores the rotation (also when a rule throws).
// Without a parent context a pass does nothing. Nothing is cached: every pass
// converts every rule anew.
#include <optional>
#include <string_view>

#include "framework/gaming/layouts/ILayout.h"
#include "framework/gaming/layouts/ILayoutManager.h"
#include "framework/gaming/layouts/LayoutTarget.h"

namespace corvath::gaming::components {
class IVisualElement;
}

namespace corvath::gaming::layouts {

class LayoutManager : public ILayoutManager {
public:
    // The element owns the manager.
    explicit LayoutManager(components::IVisualElement& element) : element(element) {}
    LayoutManager(const LayoutManager&) = delete;
    LayoutManager& operator=(const LayoutManager&) = delete;

    void layout() override;
    // Each rule replaces the one with its key (a later one of the same call
    // wins), then the list is sorted by order. Null rules are skipped.
    void addLayouts(const Layouts& layouts);
    void removeLayout(LayoutBuilder builder);
    Layouts getLayouts() const { return _layouts; }
    std::shared_ptr<ILayout> getLayout(LayoutBuilder builder) const;
    // See IVisualElement::setLayoutValue.
    void setLayoutValue(LayoutBuilder builder, double value,
                        std::optional<std::string_view> units = std::nullopt);

    components::IVisualElement& element;
    LayoutTarget target;

private:
    Layouts _layouts;
};

}  // namespace corvath::gaming::layouts
