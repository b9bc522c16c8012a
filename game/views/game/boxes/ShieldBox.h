#pragma once
// ShieldBox: a paper box behind a blinking energy shield (the colours are
// RedShieldBox, GreenShieldBox and YellowShieldBox). It falls at 0.15 of the
// stage height per second, and is never frozen: a trap leaves it alone and a
// touch never thaws it. A touch opens it only while the shield's alpha is
// 0.3 or less; otherwise every touch event that reaches it (its start, moves
// and end) only plays the shield sound. A blast opens it whatever its shield.
//
// The shield: shown when the box starts, then after 0.5 s of wall-clock time
// it fades out over 800 ms of game time, stays down 0.5 s (wall clock), fades
// back in over 800 ms, and so on. A pause left by an earlier fall starts
// nothing. Release stops the fade and leaves the shield at the end value of
// the fade last started (0 before any), and the next fall goes on from there.
#include <memory>

#include "game/views/game/boxes/Box.h"

namespace corvath::gaming::components {
class Image;
}
namespace corvath::gaming::effects {
class Fade;
}

namespace corvath::games::brambletap::views::game::boxes {

class ShieldBox : public Box {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::SHIELD_BOX;
    static void describeClass(emberlith::core::utils::ClassBuilder<ShieldBox>& c) {
        c.base<Box>().constructor<GameView*>();
    }
    static constexpr double OPEN_ALPHA = 0.3;
    static constexpr double FADE_MS = 800;
    static constexpr double PAUSE_SEC = 0.5;

    explicit ShieldBox(GameView* game);

    void start() override;
    void pick() override;
    void freeze() override {}

    const std::shared_ptr<gaming::components::Image>& shield() const { return _shield; }

protected:
    void unfreeze() override {}
    void touchHandler(platform::display::Touch& touch) override;
    void onRelease() override;

private:
    // The next fade, the other way from the last one.
    void shieldStep();
    void afterPause();

    std::shared_ptr<gaming::components::Image> _shield;
    std::shared_ptr<gaming::effects::Fade> _fadeEffect;
    bool _fadeDownState = false;
};

}  // namespace corvath::games::brambletap::views::game::boxes
