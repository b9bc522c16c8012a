/*
 * Fills the inherited carousel with one card per entry of a room's level array and keeps the score
 * header in step with the model. The constructor settles the array and the choice of card, then
 * listens to the game's total and to the room selection, both of which lead to showRoomScore().
 * arrived() reads the room again on each arrival, so a selection made since the last one decides
 * the backdrop and the page.
 */
#include "game/views/LevelsView.h"

#include <memory>

#include "framework/core/utils/ClassInfo.h"
#include "framework/core/utils/Log.h"
#include "game/consts/ViewStates.h"
#include "game/model/HolidayLevel.h"
#include "game/model/Level.h"
#include "game/model/Model.h"
#include "game/model/Room.h"
#include "game/views/components/CityLayer2013.h"
#include "game/views/components/itemrenderers/LevelAdItemRenderer.h"
#include "game/views/components/itemrenderers/LevelHolidayItemRenderer.h"
#include "game/views/components/itemrenderers/LevelItemRenderer.h"

namespace corvath::games::brambletap::views {

using namespace components::itemrenderers;
using emberlith::core::utils::Log;
using gaming::components::renderers::IItemRenderer;
using gaming::components::renderers::Renderers;

LevelsView::LevelsView()
    : PickerView(std::string(consts::ViewStates::ROOMS)), room_(model->selectedRoom->valueAs<model::Room>()) {
    if (!room_) Log::error("A level list was built with no room selected; it shows no levels");
    const auto levels = room_ ? room_->levels() : std::make_shared<gaming::binding::BindableArray>();
    // The callback holds its own reference to the array, so cards made later still come from this
    // array after room_ has moved to another room.
    build(levels, DataRenderer::function(
                      [levels](const Renderers&, std::uint32_t index) -> std::shared_ptr<IItemRenderer> {
                          // Position is tested before type: with four entries of which number 2 is
                          // a HolidayLevel, the cards are advert, level, holiday, level.
                          if (index == 0) return std::make_shared<LevelAdItemRenderer>();
                          if (levels->value().at(index).as<model::HolidayLevel>())
                              return std::make_shared<LevelHolidayItemRenderer>();
                          return std::make_shared<LevelItemRenderer>();
                      }));
    totalScoreListener_ = model->totalScore->scoped(
        model->totalScore->bindListener([this](gaming::binding::BindingEvent&) { showRoomScore(); }));
    selectedRoomListener_ =
        model->selectedRoom->scoped(model->selectedRoom->bindListener([this](gaming::binding::BindingEvent&) {
            // A selection that is empty or not a Room leaves the former room in place, so the
            // header keeps its score instead of falling to 0.
            if (auto selected = model->selectedRoom->valueAs<model::Room>()) room_ = selected;
            showRoomScore();
        }));
    showRoomScore();
}

LevelsView::~LevelsView() = default;

void LevelsView::showRoomScore() {
    showScore(room_ ? room_->totalScore->value() : 0);
}

void LevelsView::arrived() {
    if (!room_) return;
    auto backdropClass = room_->cityLayerClass;
    if (!backdropClass) {
        Log::error("Room {0} names no backdrop; the 2013 city is shown", room_->uid);
        backdropClass = emberlith::core::utils::classOf<components::CityLayer2013>();
    }
    placeBackdrop(components::CityLayer::create(backdropClass, true, true));
    glideTo(room_->levelList(), room_->selectedLevel->valueAs<model::Level>());
}

}  // namespace corvath::games::brambletap::views
