#pragma once
// FadeBox: a green paper box by descent that falls at 0.15 of the stage
// height per second and keeps fading out, vanishing in a faint puff of smoke,
// and back in: out 500 ms, smoke, hidden 1 s, in 500 ms, shown 0.5 s; then
// out 700 ms, smoke, hidden 1 s, in 300 ms, shown 0.5 s, and so on. The fades
// run in game time, the pauses on the wall clock; only the alpha changes, so
// the box falls on and opens at any alpha, hidden or not. It may carry a
// frost trap, shows the paper box's hint (while due) and its own, and opens
// without the green box's particles. A release ends the cycle: no fade and no
// smoke follow it, also when the box falls again at once; the next fall
// starts afresh.
#include <functional>
#include <memory>

#include "game/views/game/boxes/GreenPaperBox.h"

namespace corvath::gaming::effects {
class Fade;
}

namespace corvath::games::brambletap::views::game::boxes {

class FadeBox : public GreenPaperBox {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::FADE_BOX;
    static void describeClass(emberlith::core::utils::ClassBuilder<FadeBox>& c) {
        c.base<GreenPaperBox>().constructor<GameView*>();
    }
    static constexpr double FIRST_FADE_MS = 500;

    explicit FadeBox(GameView* game);

    void start() override;
    void pick() override;

    // The fade of the box's alpha; made at its first start.
    std::shared_ptr<gaming::effects::Fade> fadeEffect;

protected:
    void onRelease() override;

private:
    void fadeComplete();
    void fadeStep();

    // What runs when a fade ends; present while the box is in play.
    std::function<void()> fadeCompleteFunc;
};

}  // namespace corvath::games::brambletap::views::game::boxes
