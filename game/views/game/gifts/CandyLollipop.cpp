/*
 * Binds the lollipop's picture and burst to Candy, which does the collecting; GameItemTextures
 * must be obtainable from the bundle when one is constructed.
 */
#include "game/views/game/gifts/CandyLollipop.h"

#include "framework/core/textures/TextureBundle.h"
#include "game/factories/ParticleFactory.h"
#include "game/textures/GameItemTextures.h"

namespace corvath::games::brambletap::views::game::gifts {

CandyLollipop::CandyLollipop(GameView* game)
    : Candy(game,
            emberlith::core::textures::TextureBundle::get<textures::GameItemTextures>()->candyLollipop(),
            &factories::ParticleFactory::playPickLollipop) {}

}  // namespace corvath::games::brambletap::views::game::gifts
