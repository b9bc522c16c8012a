/*
 * Stacks background, shade and name into one flattened card whose picture layers are fixed at
 * construction. Each prepare opens the card, changes the name and flattens it again, while a tap
 * uses just the inherited click sound and the browser and does not read the room.
 */
#include "game/views/components/itemrenderers/RoomMoreItemRenderer.h"

#include <string>

#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/consts/AppConsts.h"
#include "game/model/Room.h"
#include "game/textures/LevelCommonTextures.h"
#include "game/textures/LevelTextures.h"
#include "game/views/components/itemrenderers/CardParts.h"
#include "platform/runtime/Browser.h"

namespace corvath::games::brambletap::views::components::itemrenderers {

using namespace gaming::layouts;
using emberlith::core::textures::TextureBundle;

RoomMoreItemRenderer::RoomMoreItemRenderer()
    : background(CardParts::image(TextureBundle::get<textures::LevelCommonTextures>()->levelBackground())),
      shade(CardParts::image(TextureBundle::get<textures::LevelTextures>()->levelBackgroundShade())),
      text(std::make_shared<gaming::components::TextField>("", "Gabriela", 72, 0xFFFFFF)) {
    addElement(background, CardParts::artRules());
    addElement(shade, CardParts::shadeRules());
    text->setTouchable(false);
    text->setAutoScale(true);
    text->setHAlign("center");
    text->setVAlign("center");
    addElement(text, {$width(360)->rcpx(), $height(240)->rcpx(), $hCenter(0), $vCenter(0)});
    flatten();
}

void RoomMoreItemRenderer::prepare(const Value& item) {
    room_ = item.as<model::Room>();
    // The name has to change between unflatten and flatten, so that the flattened card takes up
    // the new text.
    unflatten();
    // When the item yields no room the name is blanked, so a reused card does not keep the
    // previous one.
    text->setText(room_ ? room_->name : "");
    flatten();
}

void RoomMoreItemRenderer::tapped() {
    if (clickSound) clickSound->play();
    platform::runtime::Browser::open(std::string(consts::AppConsts::MORE_URL), "_blank");
}

}  // namespace corvath::games::brambletap::views::components::itemrenderers
