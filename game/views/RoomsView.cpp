/*
 * Fills the shared carousel with the model's rooms, choosing the kind of card by its place in the
 * list. The constructor builds the cards, then adds the backdrop and connects the header to the
 * total score; each arrival updates the locks and moves to the selected room.
 */
#include "game/views/RoomsView.h"

#include <memory>

#include "game/consts/ViewStates.h"
#include "game/model/Model.h"
#include "game/model/Room.h"
#include "game/views/components/CityLayer2013.h"
#include "game/views/components/itemrenderers/RoomAdItemRenderer.h"
#include "game/views/components/itemrenderers/RoomItemRenderer.h"
#include "game/views/components/itemrenderers/RoomMoreItemRenderer.h"

namespace corvath::games::brambletap::views {

using namespace components::itemrenderers;
using gaming::components::renderers::IItemRenderer;
using gaming::components::renderers::Renderers;

RoomsView::RoomsView() : PickerView(std::string(consts::ViewStates::MENU)) {
    const auto rooms = model->rooms();
    build(rooms, DataRenderer::function(
                     [rooms](const Renderers&, std::uint32_t index) -> std::shared_ptr<IItemRenderer> {
                         // With five entries, index 0 is the advert, 1 to 3 are rooms and 4 is the
                         // more-rooms card. The first test wins, so a list of one entry shows only
                         // the advert.
                         if (index == 0) return std::make_shared<RoomAdItemRenderer>();
                         if (index + 1 == rooms->length()) return std::make_shared<RoomMoreItemRenderer>();
                         return std::make_shared<RoomItemRenderer>();
                     }));
    placeBackdrop(std::make_shared<components::CityLayer2013>());
    showScore(model->totalScore->value());
    totalScoreListener_ = model->totalScore->scoped(model->totalScore->bindListener(
        [this](gaming::binding::BindingEvent&) { showScore(model->totalScore->value()); }));
}

RoomsView::~RoomsView() = default;

void RoomsView::arrived() {
    model->unlockNextGameRoom();
    // The position in roomList() is used as the page number, so that list has to keep the same
    // order as the one the cards were built from.
    glideTo(model->roomList(), model->selectedRoom->valueAs<model::Room>());
}

}  // namespace corvath::games::brambletap::views
