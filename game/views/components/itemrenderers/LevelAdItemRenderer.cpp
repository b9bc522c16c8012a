/*
 * Shows one advertising picture chosen by the level's adClass and opens a matching web page on a
 * tap.
 */
#include "game/views/components/itemrenderers/LevelAdItemRenderer.h"

#include <string>

#include "artwork/textures/Symbols.h"
#include "framework/core/textures/TextureBundle.h"
#include "game/consts/AppConsts.h"
#include "game/model/Level.h"
#include "game/textures/LevelTextures.h"
#include "game/views/components/itemrenderers/CardParts.h"
#include "platform/runtime/Browser.h"

namespace corvath::games::brambletap::views::components::itemrenderers {

using consts::AppConsts;
using emberlith::core::textures::TextureBundle;

void LevelAdItemRenderer::prepare(const Value& item) {
    level_ = item.as<model::Level>();
    // While art_ is empty, a prepare without a level draws nothing, and a later one with a level
    // can still make the picture.
    if (art_ || !level_) return;
    art_ = CardParts::image(TextureBundle::get<textures::LevelTextures>()->getTexture(level_->adClass));
    addElement(art_, CardParts::artRules());
    flatten();
}

void LevelAdItemRenderer::tapped() {
    if (clickSound) clickSound->play();
    // adClass is compared by address; with no level, first is false and the second page opens.
    const bool first = level_ && level_->adClass == &::textures::ad::LevelAd2;
    platform::runtime::Browser::open(
        std::string(first ? AppConsts::AD_LEVEL_1_URL : AppConsts::AD_LEVEL_2_URL), "_blank");
}

}  // namespace corvath::games::brambletap::views::components::itemrenderers
