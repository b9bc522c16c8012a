/*
 * Runs a paged carousel of cards beneath a fixed header and back button, with a backdrop that
 * follows the scrolling. The constructor only makes the parts; a subclass then calls build, which
 * sizes the map, connects its events and has the cards made, and may put a backdrop behind it all.
 * From then on the map's events drive the view: they switch the cards on and off and move the
 * backdrop. Arrivals on the stage are passed to the subclass.
 */
#include "game/views/PickerView.h"

#include "framework/core/audio/AudioBundle.h"
#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/events/NavigationMapEvent.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "framework/gaming/layouts/Rules.h"
#include "framework/gaming/layouts/context/ILayoutContext.h"
#include "game/model/Model.h"
#include "game/sounds/GameAudioBundle.h"
#include "game/textures/CommonTextures.h"
#include "game/textures/LevelCommonTextures.h"
#include "game/views/ViewUtil.h"
#include "game/views/components/itemrenderers/BaseItemRenderer.h"
#include "game/views/templates/LevelsTemplate.h"
#include "game/views/twoDigits.h"

namespace corvath::games::brambletap::views {

using namespace gaming::layouts;
using emberlith::core::textures::TextureBundle;
using gaming::events::NavigationMapEvent;
using gaming::events::ViewStateEvent;
using platform::display::Event;

namespace {

constexpr double PAGE = 440;  // design units
constexpr double PAGE_MOVE_MS = 500;
constexpr double DRAG_THRESHOLD = 20;  // stage pixels

std::shared_ptr<gaming::components::TextField> headerText(std::string text) {
    auto field = std::make_shared<gaming::components::TextField>(std::move(text), "Gabriela", 86, 0xFFFFFF);
    field->setTouchable(false);
    field->setAutoScale(true);
    field->setHAlign("left");
    field->setVAlign("center");
    return field;
}

}  // namespace

PickerView::PickerView(std::string backState)
    : model(model::Model::getInstance()),
      map(std::make_shared<gaming::components::NavigationMap>()),
      headerLabel(headerText("${total_score}")),
      headerIcon(std::make_shared<gaming::components::Image>(
          TextureBundle::get<textures::LevelCommonTextures>()->candyScore())),
      headerValue(headerText("x " + twoDigits(0))),
      backButton(std::make_shared<gaming::components::Button>(
          TextureBundle::get<textures::CommonTextures>()->backUpButton(), "",
          TextureBundle::get<textures::CommonTextures>()->backDownButton(),
          emberlith::core::audio::AudioBundle::get<sounds::GameAudioBundle>()->clickSound())) {
    headerIcon->setTouchable(false);
    // The lambda takes over the string, as the parameter is gone by the time the button is
    // pressed.
    backListener_ = ViewUtil::onTriggered(*backButton, [this, backState = std::move(backState)] {
        dispatchEvent(ViewStateEvent(ViewStateEvent::SWITCH_TO_STATE, backState));
    });
    // The virtual call waits for an event. Called directly from this constructor, arrived() would
    // run the empty base version instead of the subclass's.
    addedToStage_ = ViewUtil::onAddedToStage(*this, [this] { arrived(); });
}

PickerView::~PickerView() = default;

void PickerView::build(const std::shared_ptr<gaming::binding::BindableArray>& items,
                       DataRenderer::FunctionRef cardFor) {
    // Resolves the page width to real pixels, since the map's sizes below are plain numbers and
    // not layout rules. With a scale factor of 0.5 a page is 220 pixels, and five cards make a map
    // 1100 pixels wide.
    const double page = layoutContext()->getValueWidth(*$width(PAGE)->rcpx());
    // A null list counts as empty and gives a map without pages.
    const std::uint32_t count = items ? items->length() : 0;
    map->setScreenWidth(page);
    map->setMapWidth(count * page);
    map->setNumScreens(count);
    map->duration = PAGE_MOVE_MS;
    map->sensitivity = DRAG_THRESHOLD;
    addElement(map, {$width(100)->pct(), $height(100)->pct()});
    (void)map->addEventListener(NavigationMapEvent::SCREEN_MOVING, [this](Event&) { enableCards(false); });
    (void)map->addEventListener(NavigationMapEvent::SCREEN_CHANGING, [this](Event&) { enableCards(true); });
    (void)map->addEventListener(NavigationMapEvent::SCREEN_UPDATE, [this](Event&) { updateParallax(); });

    // The template is given the map, and enableCards looks for the cards among the map's children.
    dataRenderer = std::make_unique<DataRenderer>(std::make_shared<templates::LevelsTemplate>(map));
    dataRenderer->setItemRendererFunction(std::move(cardFor));
    // Set last, when the template and the card function are both in place.
    dataRenderer->setDataProvider(items);

    // The header along the top edge, within the narrowest stage's design width.
    addElement(headerLabel, {$left(16)->rcpx(), $top(16)->rcpx(), $width(240)->rcpx(), $height(70)->rcpx()});
    // In design units the label spans 16 to 256, the icon 272 to 322 and the value 334 to 554. The
    // icon is 20 lower in height than the texts and starts 10 further down, so all three are
    // centred at 51.
    addElement(headerIcon, {$left(272)->rcpx(), $top(26)->rcpx(), $width(50)->rcpx(), $height(50)->rcpx()});
    addElement(headerValue, {$left(334)->rcpx(), $top(16)->rcpx(), $width(220)->rcpx(), $height(70)->rcpx()});
    addElement(backButton, {$left(16)->rcpx(), $bottom(16)->rcpx()});
}

void PickerView::showScore(std::uint32_t score) {
    headerValue->setText("x " + twoDigits(score));
}

void PickerView::placeBackdrop(std::shared_ptr<components::CityLayer> backdrop) {
    // The old backdrop has to go before city is overwritten, which would lose the pointer to it.
    // Passing null just removes it.
    if (city) removeElement(city);
    city = std::move(backdrop);
    if (!city) return;
    city->setTouchable(false);
    // Index 0 puts it under the map and header even though build has added those already.
    addElementAt(city, 0, {$width(100)->pct(), $height(100)->pct(), $bottom(0), $hCenter(0)});
    // Sets the starting position at once, without waiting for the map to move.
    updateParallax();
}

void PickerView::enableCards(bool enabled) {
    // Works on a snapshot of the children and passes over those that are not cards.
    for (const auto& child : map->childrenSnapshot())
        if (auto* card = dynamic_cast<components::itemrenderers::BaseItemRenderer*>(child.get()))
            card->enabled = enabled;
}

void PickerView::updateParallax() {
    // The map can report updates before a backdrop has been placed.
    if (!city) return;
    const double shown = map->width();
    const double total = map->mapWidth() + shown;
    // With a map 600 pixels wide over 1100 pixels of pages, the total is 1700: a viewPortX of 0
    // gives about 0.35 and one of 550 about 0.68. The test avoids dividing by zero when there are
    // no pages and the map has no width yet.
    if (total > 0) city->parallax((map->viewPortX() + shown) / total);
}

}  // namespace corvath::games::brambletap::views
