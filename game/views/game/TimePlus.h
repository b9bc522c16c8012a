#pragma once
// TimePlus: five more seconds on the countdown, which leaves the countdown
// colour when it rises above 5 s. Its picture is 72 x 90 "rcpx". It is
// collected as every time item is (TimeItem.h).
#include <string_view>

#include "game/views/game/ItemClasses.h"
#include "game/views/game/TimeItem.h"

namespace corvath::games::brambletap::views::game {

class TimePlus : public TimeItem {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::TIME_PLUS;
    static constexpr int HINT = 9;
    static void describeClass(emberlith::core::utils::ClassBuilder<TimePlus>& c) {
        c.base<TimeItem>().constructor<GameView*>();
    }

    explicit TimePlus(GameView* game);
};

}  // namespace corvath::games::brambletap::views::game
