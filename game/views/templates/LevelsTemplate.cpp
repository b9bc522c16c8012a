/*
 * Gives the cards of a carousel their places in a row, from a margin fixed at construction and a
 * running count of cards added.
 */
#include "game/views/templates/LevelsTemplate.h"

#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/layouts/Rules.h"
#include "framework/gaming/layouts/context/ILayoutContext.h"

namespace corvath::games::brambletap::views::templates {

using namespace gaming::layouts;

namespace {
constexpr double PAGE = 440;  // design units from one card to the next
constexpr double SLOT = 410;  // design units of the centred slot
constexpr double TOP = 150;

double marginFor(gaming::components::Sprite& map) {
    // Measuring 1000 units rather than one spreads the whole-pixel rounding thin. If they take
    // 1500 pixels, the scale is 1.5, and a stage 960 pixels wide gives (640 - 410) / 2 = 115.
    const double scale = map.layoutContext()->getValueWidth(*$width(1000)->rcpx()) / 1000;
    return (gaming::core::GameGlobals::stageSize().x / scale - SLOT) / 2;
}
}  // namespace

LevelsTemplate::LevelsTemplate(std::shared_ptr<gaming::components::Sprite> map)
    : Template(map), margin_(marginFor(*map)) {}

void LevelsTemplate::addElement(std::shared_ptr<IVisualElement> element, const Layouts& ignored) {
    Template::addElement(std::move(element), ignored);
    // Counted after the base call, so that the card just added is placed with the old count: with
    // margin 115 the third card uses 2 and gets x 995.
    ++placed_;
}

void LevelsTemplate::addElementAt(std::shared_ptr<IVisualElement> element, int index,
                                  const Layouts& ignored) {
    Template::addElementAt(std::move(element), index, ignored);
    ++placed_;
}

Layouts LevelsTemplate::getElementLayouts(std::uint32_t) {
    return {$x(margin_ + PAGE * placed_)->rcpx(), $y(TOP)->rcpx()};
}

}  // namespace corvath::games::brambletap::views::templates
