/*
 * Collects a slot's rules by appending them, keeping duplicates, and lays nothing out.
 */
#include "framework/gaming/layouts/templates/PlaceHolder.h"

namespace corvath::gaming::layouts::templates {

ILayoutManager& PlaceHolder::addLayout(const Layouts& rules) {
    layouts.insert(layouts.end(), rules.begin(), rules.end());
    return noManager_;
}

}  // namespace corvath::gaming::layouts::templates
