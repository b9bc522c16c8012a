#pragma once
// TimeMinus: the trap among the time items, ten seconds off the countdown;
// with ten seconds or less left it empties the countdown and the play fails
// at once. Its picture is 72 x 90 "rcpx". It is collected as every time item
// is (TimeItem.h).
#include <string_view>

#include "game/views/game/ItemClasses.h"
#include "game/views/game/TimeItem.h"

namespace corvath::games::brambletap::views::game {

class TimeMinus : public TimeItem {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::TIME_MINUS;
    static constexpr int HINT = 10;
    static void describeClass(emberlith::core::utils::ClassBuilder<TimeMinus>& c) {
        c.base<TimeItem>().constructor<GameView*>();
    }

    explicit TimeMinus(GameView* game);
};

}  // namespace corvath::games::brambletap::views::game
