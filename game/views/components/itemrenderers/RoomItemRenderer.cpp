/*
 * Draws a room's card with its picture, shade and lock, and opens the room on a tap. The shade and
 * lock are built once, while prepare() replaces the picture and listens to the room's lock;
 * update() then shows or hides both. A tap on an open room stores it in the model and asks for the
 * view state named by its uid.
 */
#include "game/views/components/itemrenderers/RoomItemRenderer.h"

#include "artwork/textures/Symbols.h"
#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/model/Model.h"
#include "game/model/Room.h"
#include "game/textures/LevelCommonTextures.h"
#include "game/textures/LevelTextures.h"
#include "game/views/components/itemrenderers/CardParts.h"

namespace corvath::games::brambletap::views::components::itemrenderers {

using namespace gaming::layouts;
using emberlith::core::textures::TextureBundle;
using gaming::events::ViewStateEvent;

RoomItemRenderer::RoomItemRenderer()
    : shade(CardParts::image(TextureBundle::get<textures::LevelTextures>()->levelBackgroundShade())),
      lock(CardParts::image(TextureBundle::get<textures::LevelTextures>()->levelLock())) {
    addElement(shade, CardParts::shadeRules());
    addElement(lock, CardParts::lockRules());
    flatten();
}

RoomItemRenderer::~RoomItemRenderer() = default;

void RoomItemRenderer::prepare(const Value& item) {
    // The old listener goes first, so the previous room can no longer redraw this card, even if
    // the new item holds no room.
    lockedListener_ = {};
    room_ = item.as<model::Room>();
    if (!room_) return;
    lockedListener_ = room_->locked->scoped(
        room_->locked->bindListener([this](gaming::binding::BindingEvent&) { update(); }));
    unflatten();
    if (art_) removeElement(art_);
    // Any name other than RoomImage2013's gets the 2014 picture.
    const platform::vector::SymbolInfo& picture = room_->roomImageClass == ::textures::RoomImage2013.shortName
                                                      ? ::textures::RoomImage2013
                                                      : ::textures::RoomImage2014;
    art_ = CardParts::image(TextureBundle::get<textures::LevelCommonTextures>()->getTexture(&picture));
    // Below the shade and the lock (and above the hit area, which is child 0).
    addElementAt(art_, getChildIndex(shade.get()), CardParts::artRules());
    // Also flattens the card again after the unflatten() above.
    update();
}

void RoomItemRenderer::update() {
    if (!room_) return;
    unflatten();
    const bool locked = room_->locked->value();
    shade->setVisible(locked);
    lock->setVisible(locked);
    flatten();
}

void RoomItemRenderer::tapped() {
    if (!room_ || room_->locked->value()) return;
    // Set before the event, so its handlers already find the room selected.
    model::Model::getInstance()->selectedRoom->setValue(room_);
    if (clickSound) clickSound->play();
    dispatchEvent(ViewStateEvent(ViewStateEvent::SWITCH_TO_STATE, room_->uid));
}

}  // namespace corvath::games::brambletap::views::components::itemrenderers
