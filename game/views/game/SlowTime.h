#pragma once
// SlowTime: slow motion for the whole play, the game juggler at 0.4 for 10 s
// (with its ramps, in real time). Its picture is the time machine at its own
// size. It is collected as every time item is (TimeItem.h).
#include <string_view>

#include "game/views/game/ItemClasses.h"
#include "game/views/game/TimeItem.h"

namespace corvath::games::brambletap::views::game {

class SlowTime : public TimeItem {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::SLOW_TIME;
    static constexpr int HINT = 11;
    static void describeClass(emberlith::core::utils::ClassBuilder<SlowTime>& c) {
        c.base<TimeItem>().constructor<GameView*>();
    }

    explicit SlowTime(GameView* game);
};

}  // namespace corvath::games::brambletap::views::game
