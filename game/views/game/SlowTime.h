#pragma once
// SlowTime: slow motion for the whole play. Collecting it (a tap, or the blue
// laser, frozen or not), in this order: the generator counts the use, the play
// screen runs the game juggler at 0.4 for 10 s (with its ramps, in real time),
// the item goes back to the pool, the slow-time sound. Its picture (the time
// machine at its own size, centred) takes no touches. The first drop of an
// installation asks for its hint, 0.5 s of game time later.
#include <memory>
#include <string_view>

#include "game/views/game/GameItem.h"
#include "game/views/game/ItemClasses.h"

namespace corvath::games::brambletap::views::game {

class SlowTime : public GameItem {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::SLOW_TIME;
    static constexpr int HINT = 11;
    static void describeClass(emberlith::core::utils::ClassBuilder<SlowTime>& c) {
        c.base<GameItem>().constructor<GameView*>();
    }

    explicit SlowTime(GameView* game);

    void drop(double tx, double ty, double ratio) override;
    void pick() override;

private:
    std::shared_ptr<gaming::components::Image> _image;
};

}  // namespace corvath::games::brambletap::views::game
