/*
 * Edits the rule list without running a pass; the returned manager lets the caller chain layout()
 * when ready.
 */
#include "framework/gaming/layouts/LayoutElement.h"

namespace corvath::gaming::layouts {

ILayoutManager& LayoutElement::addLayout(const Layouts& rules) {
    layoutManager.addLayouts(rules);
    return layoutManager;
}

ILayoutManager& LayoutElement::removeLayout(LayoutBuilder builder) {
    layoutManager.removeLayout(builder);
    return layoutManager;
}

}  // namespace corvath::gaming::layouts
