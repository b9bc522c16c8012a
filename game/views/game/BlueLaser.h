#pragma once
// BlueLaser: the blue laser (the tractor beam), on a line 150 "rcpx" below
// the middle of the item layer. Each check collects every item that is not a
// box and whose lower edge is below the laser's line, frozen or not; a falling
// laser so collected goes to its own line. Hint 13; the generator hears of its
// use through pickBlueLaser.
#include <string_view>

#include "game/views/game/Laser.h"

namespace corvath::games::brambletap::views::game {

class BlueLaser : public Laser {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::BLUE_LASER;
    static constexpr double LINE_RCPX = 150;
    static constexpr int HINT = 13;
    static void describeClass(emberlith::core::utils::ClassBuilder<BlueLaser>& c) {
        c.base<Laser>().constructor<GameView*>();
    }

    explicit BlueLaser(GameView* game);

protected:
    void checkCollision() override;
};

}  // namespace corvath::games::brambletap::views::game
