#pragma once
// TimePlus: five more seconds on the countdown. Collecting it (a tap, or the
// blue laser, frozen or not), in this order: the generator counts the use, the
// play screen adds the seconds and pulses the clock, the item goes back to the
// pool, the time-plus sound. Its picture (72 x 90 "rcpx", centred) takes no
// touches. The first drop of an installation asks for its hint, 0.5 s of game
// time later.
#include <string_view>

#include "game/views/game/GameItem.h"
#include "game/views/game/ItemClasses.h"

namespace corvath::games::brambletap::views::game {

class TimePlus : public GameItem {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::TIME_PLUS;
    static constexpr int HINT = 9;
    static void describeClass(emberlith::core::utils::ClassBuilder<TimePlus>& c) {
        c.base<GameItem>().constructor<GameView*>();
    }

    explicit TimePlus(GameView* game);

    void drop(double tx, double ty, double ratio) override;
    void pick() override;
};

}  // namespace corvath::games::brambletap::views::game
