#pragma once
// CandyHorn: the horn, one of the three kinds the pool hands out at random.
#include <string_view>

#include "game/views/game/gifts/Candy.h"

namespace corvath::games::brambletap::views::game::gifts {

class CandyHorn : public Candy {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::CANDY_HORN;
    static void describeClass(emberlith::core::utils::ClassBuilder<CandyHorn>& c) {
        c.base<Candy>().constructor<GameView*>();
    }

    explicit CandyHorn(GameView* game);
};

}  // namespace corvath::games::brambletap::views::game::gifts
