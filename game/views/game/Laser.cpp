/*
 * Takes a beam item from its fall to its line, widens it, fires it and puts it away, each motion's
 * completion callback starting the next stage. Motions and fades run on the game's juggler, while
 * checks, blinks and the end of life are timed through afterWallClock(). checkCollisionFunc and
 * fadeCompleteFunc are both callback and switch: onRelease() clears them to break the repeating
 * chains.
 */
#include "game/views/game/Laser.h"

#include <algorithm>
#include <utility>

#include "framework/core/async/Future.h"
#include "framework/gaming/components/FrameClip.h"
#include "framework/gaming/components/Image.h"
#include "framework/gaming/effects/Fade.h"
#include "framework/gaming/effects/Move2.h"
#include "framework/gaming/effects/Resize.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/factories/LevelFactory.h"
#include "game/sounds/GameItemSoundManager.h"
#include "game/textures/GameItemTextures.h"
#include "game/views/GameView.h"
#include "game/views/game/GameJuggler.h"
#include "game/views/help/HelpView.h"

namespace corvath::games::brambletap::views::game {

using namespace gaming::layouts;
using emberlith::core::async::Future;
using gaming::components::FrameClip;
using gaming::components::Image;
using gaming::effects::Fade;
using gaming::effects::Move2;
using gaming::effects::NaN;
using gaming::effects::Resize;

// The initialisers read the parameter and not kind_, which is declared last and so is not built
// yet.
Laser::Laser(GameView* game, const Kind& kind)
    : GameItem(game),
      laserLeftPart(std::make_shared<Image>((gameItemTextures().*kind.leftPart)())),
      laserRightPart(std::make_shared<Image>((gameItemTextures().*kind.rightPart)())),
      resizeEffect(std::make_shared<Resize>(nullptr, WIDEN_MS, 100.0, NaN, 1.0)),
      fadeEffect(std::make_shared<Fade>(nullptr, BLINK_MS, 0.0, 1.0)),
      laserAnim(std::make_shared<FrameClip>(*(gameItemTextures().*kind.beam)(), FPS)),
      vCenter($vCenter(kind.lineRcpx)->rcpx()),
      kind_(kind) {
    fadeEffect->setTarget(laserAnim);
    laserAnim->setTouchable(false);
    laserAnim->setVisible(false);
    addElement(laserAnim, {$left(0)->rcpx(), $right(0)->rcpx(), $vCenter(0)});
    // Each cap centred on its edge.
    addElement(laserLeftPart, {$pivotX(50)->pct(), $pivotY(50)->pct(), $x(0), $vCenter(0)});
    addElement(laserRightPart, {$pivotX(50)->pct(), $pivotY(50)->pct(), $x(100)->pct(), $vCenter(0)});
    resizeEffect->setTransition("linear");
    resizeEffect->setJuggler(game->juggler);
    fadeEffect->setTransition("linear");
    fadeEffect->setJuggler(game->juggler);
    addLayout({$pivotX(FALL_WIDTH_RCPX / 2)->rcpx()});
}

void Laser::drop(double tx, double ty, double ratio) {
    GameItem::drop(tx, ty, ratio);
    addLayout({$width(FALL_WIDTH_RCPX)->rcpx()});
    layout();
    fadeCompleteFunc = inThisFall([this] { blinkEnded(); });
    // blink() swaps these before it plays, so 1 to 0 here makes the first fade run from 0 to 1 and
    // the second from 1 to 0.
    fadeEffect->fromAlpha = 1;
    fadeEffect->toAlpha = 0;
    // Weak, because the laser owns the fade that holds this callback. The call goes through the
    // member, so clearing fadeCompleteFunc is enough to end the blinking.
    std::weak_ptr<Laser> weak = std::static_pointer_cast<Laser>(self());
    fadeEffect->setCompleteCallback([weak] {
        if (auto laser = weak.lock(); laser && laser->fadeCompleteFunc) laser->fadeCompleteFunc();
    });
    resizeEffect->setTarget(self());
    resizeEffect->setCompleteCallback(inThisFall([this] { fire(); }));
    // A fall that ended on a fade can leave the beam at 0, where pickWhere() would skip its
    // passes.
    laserAnim->setAlpha(1);
    help::HelpView::show(game(), kind_.hint, self(), 0.5);
}

void Laser::freeze() {
    const bool sent =
        laserAnim->isPlaying() || resizeEffect->isPlaying() || (moveEffect && moveEffect->isPlaying());
    if (!sent) GameItem::freeze();
}

void Laser::pick() {
    if (_isLaserState || !isActive()) return;
    // Off its fall without finishing it, so it is not counted as missed.
    if (auto fall = std::exchange(_move, nullptr)) fall->stop();
    moveEffect = std::make_shared<Move2>(self(), MOVE_MS, $x(50)->pct(), vCenter);
    moveEffect->setTransition("linear");
    moveEffect->setJuggler(game().juggler);
    moveEffect->setCompleteCallback(inThisFall([this] { widen(); }));
    moveEffect->play();
    _isLaserState = true;
}

void Laser::widen() {
    // The place reached by the move is restated as centring rules, so the beam grows evenly to
    // both sides; the 1 % gives the resize a percentage to start from.
    addLayout({$width(1)->pct(), $hCenter(0), vCenter});
    layout();
    resizeEffect->play();
}

void Laser::fire() {
    // Armed before the first timer is set, which needs it. The call inside is virtual, so a
    // subclass makes its pass first and the base then schedules the next check, about 0.3 s later.
    checkCollisionFunc = inThisFall([this] { checkCollision(); });
    game().juggler->add(laserAnim);
    laserAnim->setVisible(true);
    laserAnim->play();
    afterWallClock(FIRST_BLINK_SEC, [this] { blink(); });
    afterWallClock(LIFE_SEC, [this] { pickInternal(); });
    afterWallClock(CHECK_SEC, checkCollisionFunc);
    sound = sounds::GameItemSoundManager::getInstance()->playLaser();
    soundIsPlaying = true;
}

void Laser::checkCollision() {
    // Empty when the pass just made has released the laser; the chain then stops.
    if (checkCollisionFunc) afterWallClock(CHECK_SEC, checkCollisionFunc);
}

void Laser::pickWhere(const std::function<bool(GameItem& item)>& rule) {
    if (laserAnim->alpha() == 0) return;
    auto& layer = *game().gameContainer;
    // Each examined item once, in its fall of the moment: an item released
    // and dropped again during the pass is a new one.
    struct Examined {
        std::shared_ptr<GameItem> item;
        unsigned fall;
    };
    std::vector<Examined> queue;
    std::size_t added = 0;
    auto takeNew = [&](bool counted) {
        for (const auto& child : layer.childrenSnapshot()) {
            auto item = std::dynamic_pointer_cast<GameItem>(child);
            if (!item) continue;
            const bool known = std::any_of(queue.begin(), queue.end(), [&](const Examined& e) {
                return e.item == item && e.fall == item->fall();
            });
            if (known) continue;
            // The count runs over the whole pass: the first 64 additions see 0 to 63 and are
            // queued, the 65th sees 64 and ends the scan.
            if (counted && added++ >= MAX_ADDED_PER_PASS) return;
            queue.push_back({item, item->fall()});
        }
    };
    takeNew(false);
    const unsigned firing = fall();
    // By index, because takeNew() appends to the queue inside the loop, which can invalidate
    // iterators.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        GameItem& item = *queue[i].item;
        // An earlier pick may have removed this item, or released it and dropped it anew, since it
        // was queued.
        if (item.parent() != &layer || !item.isActive() || item.fall() != queue[i].fall) continue;
        if (!rule(item)) continue;
        item.pick();
        if (!isActive() || fall() != firing) return;  // released by what the pick set off
        takeNew(true);
    }
}

void Laser::pickInternal() {
    if (auto generator = game().levelFactory) ((*generator).*kind_.reportUse)();
    release();
}

void Laser::blink() {
    std::swap(fadeEffect->fromAlpha, fadeEffect->toAlpha);
    fadeEffect->play();
    // Still set from fire() at the first blink, so the volume is restored only after blinkEnded()
    // has muted the hum.
    if (!soundIsPlaying) {
        if (sound) sound->setVolume(1);
        soundIsPlaying = true;
    }
}

void Laser::blinkEnded() {
    if (sound) sound->setVolume(0);
    soundIsPlaying = false;
    // With the game at full speed, a fade begun at 5 s ends near 5.05 s and the next begins near
    // 5.55 s.
    afterWallClock(BLINK_GAP_SEC, [this] { blink(); });
}

void Laser::afterWallClock(double delaySec, std::function<void()> fn) {
    Future::delay(delaySec)->then(inThisFall(std::move(fn)));
}

void Laser::onRelease() {
    // The hum is shared: only a laser that fired in this fall stops it, so a
    // pooled laser that leaves the screen unfired does not silence another.
    if (sound && checkCollisionFunc) sound->stop();
    // Left in place, the centring rules from widen() would still bind the pooled laser in its next
    // fall.
    removeLayout($hCenter);
    removeLayout($vCenter);
    game().juggler->remove(laserAnim.get());
    laserAnim->setVisible(false);
    laserAnim->stop();
    // Cleared before end(), so that a completion it sets off cannot schedule another blink.
    fadeCompleteFunc = nullptr;
    fadeEffect->end();
    _isLaserState = false;
    checkCollisionFunc = nullptr;
    if (moveEffect) moveEffect->stop();
    resizeEffect->stop();
    moveEffect = nullptr;
    GameItem::onRelease();
}

}  // namespace corvath::games::brambletap::views::game
