/*
 * Binds the candy boy's picture and burst to Candy; GameItemTextures must be obtainable from the
 * bundle when one is constructed.
 */
#include "game/views/game/gifts/CandyBoy.h"

#include "framework/core/textures/TextureBundle.h"
#include "game/factories/ParticleFactory.h"
#include "game/textures/GameItemTextures.h"

namespace corvath::games::brambletap::views::game::gifts {

CandyBoy::CandyBoy(GameView* game)
    : Candy(game, emberlith::core::textures::TextureBundle::get<textures::GameItemTextures>()->candyBoy(),
            &factories::ParticleFactory::playPickCandyBoy) {}

}  // namespace corvath::games::brambletap::views::game::gifts
