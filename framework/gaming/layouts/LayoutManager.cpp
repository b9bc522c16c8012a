/*
 * Keeps an element's rules unique by builder and sorted by order, and runs them against one
 * working target before position, size and pivots are written. addLayouts() and removeLayout()
 * only edit the list, so their effect waits for the next pass. setLayoutValue() also runs that
 * pass itself when there is a parent context.
 */
#include "framework/gaming/layouts/LayoutManager.h"

#include <algorithm>
#include <stdexcept>

#include "framework/gaming/components/IVisualElement.h"
#include "framework/gaming/layouts/Rules.h"
#include "framework/gaming/layouts/context/BasicLayoutContext.h"

namespace corvath::gaming::layouts {

namespace {

// Sets the element's rotation to 0 for the pass and restores it however the
// pass ends.
class UnrotatedScope {
public:
    // The old rotation is saved in the initializer list, before the body overwrites it.
    explicit UnrotatedScope(components::IVisualElement& element)
        : element_(element), rotation_(element.rotation()) {
        element_.setRotation(0);
    }
    ~UnrotatedScope() { element_.setRotation(rotation_); }
    UnrotatedScope(const UnrotatedScope&) = delete;
    UnrotatedScope& operator=(const UnrotatedScope&) = delete;

private:
    components::IVisualElement& element_;
    double rotation_;
};

}  // namespace

void LayoutManager::layout() {
    const auto parent = element.parentContext();
    if (!parent) return;
    context::BasicLayoutContext own(&element, parent->hAlign(), parent->vAlign());
    // Must precede reset(), so that the target is filled from the unrotated element.
    UnrotatedScope unrotated(element);
    target.reset(element);
    for (const auto& rule : _layouts) rule->layout(*parent, target, own);
    target.apply(element);
}

void LayoutManager::addLayouts(const Layouts& layouts) {
    for (const auto& rule : layouts) {
        if (!rule) continue;
        const auto key = rule->getGlobalFunc();
        const auto same = std::find_if(_layouts.begin(), _layouts.end(), [key](const auto& existing) {
            return existing->getGlobalFunc() == key;
        });
        if (same != _layouts.end()) _layouts.erase(same);
        _layouts.push_back(rule);
    }
    // Stable, so rules of equal order run in the order they were added. A replacement goes behind
    // its equals: with A and B both at 0, adding A again gives B, A.
    std::stable_sort(_layouts.begin(), _layouts.end(),
                     [](const auto& a, const auto& b) { return a->getOrder() < b->getOrder(); });
}

void LayoutManager::removeLayout(LayoutBuilder builder) {
    std::erase_if(_layouts, [builder](const auto& rule) { return rule->getGlobalFunc() == builder; });
}

std::shared_ptr<ILayout> LayoutManager::getLayout(LayoutBuilder builder) const {
    const auto it = std::find_if(_layouts.begin(), _layouts.end(),
                                 [builder](const auto& rule) { return rule->getGlobalFunc() == builder; });
    return it == _layouts.end() ? nullptr : *it;
}

void LayoutManager::setLayoutValue(LayoutBuilder builder, double value,
                                   std::optional<std::string_view> units) {
    if (!builder) throw std::logic_error("setLayoutValue needs a layout builder");
    // An existing rule keeps its unit and units is ignored: writing 50 to a "pct" rule means 50
    // pct.
    if (auto rule = getLayout(builder)) {
        rule->setValue(value);
    } else {
        auto made = builder(value);
        if (units) selectUnits(*made, *units);
        addLayouts({made});
    }
    // Without a parent context the value is just stored for a later pass.
    if (element.parentContext()) layout();
}

}  // namespace corvath::gaming::layouts
