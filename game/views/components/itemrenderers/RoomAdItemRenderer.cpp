/*
 * Shows a fixed advertising picture and opens its web page on a tap; the inherited prepare() does
 * nothing, so the card looks the same for whatever item it gets.
 */
#include "game/views/components/itemrenderers/RoomAdItemRenderer.h"

#include <string>

#include "framework/core/textures/TextureBundle.h"
#include "game/consts/AppConsts.h"
#include "game/textures/LevelTextures.h"
#include "game/views/components/itemrenderers/CardParts.h"
#include "platform/runtime/Browser.h"

namespace corvath::games::brambletap::views::components::itemrenderers {

using emberlith::core::textures::TextureBundle;

RoomAdItemRenderer::RoomAdItemRenderer()
    : art(CardParts::image(TextureBundle::get<textures::LevelTextures>()->roomAd())) {
    addElement(art, CardParts::artRules());
    // Flattened once, after the art is added, as nothing changes later.
    flatten();
}

void RoomAdItemRenderer::tapped() {
    if (clickSound) clickSound->play();
    platform::runtime::Browser::open(std::string(consts::AppConsts::AD_ROOM_URL), "_blank");
}

}  // namespace corvath::games::brambletap::views::components::itemrenderers
