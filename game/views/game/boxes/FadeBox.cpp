/*
 * Drives an endless fade cycle through callbacks. start plays the first fade; its end calls
 * fadeComplete, which waits and then calls fadeStep, which turns the fade round and plays it
 * again. fadeCompleteFunc is the switch for the whole cycle: start fills it and onRelease empties
 * it.
 */
#include "game/views/game/boxes/FadeBox.h"

#include <utility>

#include "framework/core/async/Future.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/effects/Fade.h"
#include "game/factories/LevelFactory.h"
#include "game/factories/ParticleFactory.h"
#include "game/sounds/GameItemSoundManager.h"
#include "game/views/GameView.h"
#include "game/views/game/GameJuggler.h"

namespace corvath::games::brambletap::views::game::boxes {

using emberlith::core::async::Future;
using gaming::effects::Fade;

namespace {

constexpr double HIDDEN_SEC = 1;
constexpr double SHOWN_SEC = 0.5;
constexpr double FADE_OUT_MS = 700;
constexpr double FADE_IN_MS = 300;

}  // namespace

FadeBox::FadeBox(GameView* game) : GreenPaperBox(game) {
    moveSpeed = 0.15 * gaming::core::GameGlobals::stageSize().y;
}

void FadeBox::start() {
    GreenPaperBox::start();
    if (!fadeEffect) {
        fadeEffect = std::make_shared<Fade>(self());
        fadeEffect->setTransition("easeIn");
        fadeEffect->setJuggler(game().juggler);
        // The box owns the effect and the effect owns this callback, so the callback holds the box
        // only weakly.
        std::weak_ptr<GameItem> weak = self();
        fadeEffect->setCompleteCallback([weak] {
            auto box = std::static_pointer_cast<FadeBox>(weak.lock());
            if (box && box->fadeCompleteFunc) box->fadeCompleteFunc();
        });
    }
    // Bound afresh at each start, because inThisFall ties it to the current fall. The effect's
    // callback reads the member, so it can stay the same.
    fadeCompleteFunc = inThisFall([this] { fadeComplete(); });
    fadeEffect->fromAlpha = 1;
    fadeEffect->toAlpha = 0;
    fadeEffect->setDuration(FIRST_FADE_MS);
    fadeEffect->play();
    showHint(help::HelpView::FADE_BOX);
}

void FadeBox::fadeComplete() {
    const bool hidden = alpha() == 0;
    if (hidden) burst(&factories::ParticleFactory::playSmoke);
    if (!fadeCompleteFunc) return;
    Future::delay(hidden ? HIDDEN_SEC : SHOWN_SEC)->then(inThisFall([this] { fadeStep(); }));
}

void FadeBox::fadeStep() {
    // The first step plays 0 to 1 with the 500 ms set by start, then sets 700; the second plays 1
    // to 0 in 700 ms, then sets 300. The duration must therefore be set after play.
    std::swap(fadeEffect->fromAlpha, fadeEffect->toAlpha);
    fadeEffect->play();
    // The fade after this one: out when this one fades in, and the other way.
    fadeEffect->setDuration(fadeEffect->fromAlpha == 0 ? FADE_OUT_MS : FADE_IN_MS);
}

void FadeBox::pick() {
    openWith(&factories::LevelFactory::pickFadeBox);
}

void FadeBox::onRelease() {
    GreenPaperBox::onRelease();
    // Emptied before stop(), so a completion reported by stopping would find nothing to run.
    fadeCompleteFunc = nullptr;
    if (fadeEffect) fadeEffect->stop();
}

}  // namespace corvath::games::brambletap::views::game::boxes
