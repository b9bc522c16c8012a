#pragma once
// TimeMinus: the trap among the time items, ten seconds off the countdown;
// with ten seconds or less left it empties the countdown and the play fails
// at once. Collecting it (a tap, or the blue laser, frozen or not), in this
// order: the generator counts the use, the play screen takes the seconds and
// pulses the clock, the item goes back to the pool, the time-minus sound. Its
// picture (72 x 90 "rcpx", centred) takes no touches. The first drop of an
// installation asks for its hint, 0.5 s of game time later.
#include <string_view>

#include "game/views/game/GameItem.h"
#include "game/views/game/ItemClasses.h"

namespace corvath::games::brambletap::views::game {

class TimeMinus : public GameItem {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::TIME_MINUS;
    static constexpr int HINT = 10;
    static void describeClass(emberlith::core::utils::ClassBuilder<TimeMinus>& c) {
        c.base<GameItem>().constructor<GameView*>();
    }

    explicit TimeMinus(GameView* game);

    void drop(double tx, double ty, double ratio) override;
    void pick() override;
};

}  // namespace corvath::games::brambletap::views::game
