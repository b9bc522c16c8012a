#pragma once
// EnergyBox: an energy ball that jumps to the other half of the spawn band
// every second of game time (a box left of the screen's middle lands in
// [384, 618) "acpx", one right of it in [150, 384)), at once and only
// sideways, with an energy burst where it was. One tap opens it into up to
// five candies or one special item. While frozen the pending jump is held;
// a thaw puts it back with the time it had left.
#include <memory>

#include "game/views/game/boxes/Box.h"

namespace platform::display {
class DelayedCall;
}

namespace corvath::games::brambletap::views::game::boxes {

class EnergyBox : public Box {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::ENERGY_BOX;
    static void describeClass(emberlith::core::utils::ClassBuilder<EnergyBox>& c) {
        c.base<Box>().constructor<GameView*>();
    }
    static constexpr double JUMP_SEC = 1;

    explicit EnergyBox(GameView* game);

    void start() override;
    void pick() override;
    void freeze() override;

protected:
    void unfreeze() override;
    void onRelease() override;

private:
    void jump();
    void scheduleJump();

    std::shared_ptr<platform::display::DelayedCall> _delayCall;
};

}  // namespace corvath::games::brambletap::views::game::boxes
