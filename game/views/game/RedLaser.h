#pragma once
// RedLaser: the red laser, on a line 200 "rcpx" above the middle of the item
// layer. Each check opens every box that crosses its beam (the box's lower
// half reaches below the laser's line and its centre lies above the laser's
// lower edge), whatever taps it still needs, frozen or trapped. Hint 12; the
// generator hears of its use through pickRedLaser.
#include <string_view>

#include "game/views/game/Laser.h"

namespace corvath::games::brambletap::views::game {

class RedLaser : public Laser {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::RED_LASER;
    static constexpr double LINE_RCPX = -200;
    static constexpr int HINT = 12;
    static void describeClass(emberlith::core::utils::ClassBuilder<RedLaser>& c) {
        c.base<Laser>().constructor<GameView*>();
    }

    explicit RedLaser(GameView* game);

protected:
    void checkCollision() override;
};

}  // namespace corvath::games::brambletap::views::game
