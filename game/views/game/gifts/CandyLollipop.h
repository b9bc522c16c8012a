#pragma once
// CandyLollipop: the lollipop, one of the three kinds the pool hands out at random.
#include <string_view>

#include "game/views/game/gifts/Candy.h"

namespace corvath::games::brambletap::views::game::gifts {

class CandyLollipop : public Candy {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::CANDY_LOLLIPOP;
    static void describeClass(emberlith::core::utils::ClassBuilder<CandyLollipop>& c) {
        c.base<Candy>().constructor<GameView*>();
    }

    explicit CandyLollipop(GameView* game);
};

}  // namespace corvath::games::brambletap::views::game::gifts
