#pragma once
// CandyBoy: the candy boy, one of the three kinds the pool hands out at random.
#include <string_view>

#include "game/views/game/gifts/Candy.h"

namespace corvath::games::brambletap::views::game::gifts {

class CandyBoy : public Candy {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::CANDY_BOY;
    static void describeClass(emberlith::core::utils::ClassBuilder<CandyBoy>& c) {
        c.base<Candy>().constructor<GameView*>();
    }

    explicit CandyBoy(GameView* game);
};

}  // namespace corvath::games::brambletap::views::game::gifts
