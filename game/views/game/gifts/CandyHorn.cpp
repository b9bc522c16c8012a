/*
 * Binds the horn's picture and burst to Candy; GameItemTextures must be obtainable from the bundle
 * when one is constructed.
 */
#include "game/views/game/gifts/CandyHorn.h"

#include "framework/core/textures/TextureBundle.h"
#include "game/factories/ParticleFactory.h"
#include "game/textures/GameItemTextures.h"

namespace corvath::games::brambletap::views::game::gifts {

CandyHorn::CandyHorn(GameView* game)
    : Candy(game, emberlith::core::textures::TextureBundle::get<textures::GameItemTextures>()->candyHorn(),
            &factories::ParticleFactory::playPickCandyHorn) {}

}  // namespace corvath::games::brambletap::views::game::gifts
