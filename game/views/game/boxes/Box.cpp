/*
 * Runs the stage animations and the tap logic on which the box kinds build. A kind adds its clips
 * in its constructor; start or drop then plays stage 0, and touchHandler steps _clipIndex forward
 * until a tap reaches the virtual pick or snowBlust. stopClip works on the clip at _clipIndex, so
 * it has to run before that index changes.
 */
#include "game/views/game/boxes/Box.h"

#include <algorithm>
#include <functional>

#include "framework/gaming/components/FrameClip.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/factories/LevelFactory.h"
#include "game/factories/ParticleFactory.h"
#include "game/sounds/GameItemSoundManager.h"
#include "game/views/GameView.h"
#include "game/views/game/GameJuggler.h"
#include "game/views/help/HelpView.h"

namespace corvath::games::brambletap::views::game::boxes {

using namespace gaming::layouts;
using gaming::components::FrameClip;
using platform::display::Touch;
using platform::display::TouchPhase;

namespace {

constexpr double CLIP_WIDTH_RCPX = 76;
constexpr double CLIP_HEIGHT_RCPX = 80;
constexpr double SNOW_DELAY_SEC = 0.3;
constexpr double SNOW_DURATION_SEC = 5;

}  // namespace

Box::Box(GameView* game) : GameItem(game) {}

void Box::addClip(const std::shared_ptr<TextureList>& frames) {
    auto clip = std::make_shared<FrameClip>(frames ? *frames : TextureList{}, FPS);
    clip->setTouchable(false);
    clip->setVisible(false);
    // Child index 0 puts the clip beneath everything added before it, which also keeps it under an
    // overlay such as the shield that ShieldBox adds before its subclass calls addClip.
    addElementAt(
        clip, 0,
        {$width(CLIP_WIDTH_RCPX)->rcpx(), $height(CLIP_HEIGHT_RCPX)->rcpx(), $hCenter(0), $vCenter(0)});
    _clips.push_back(std::move(clip));
}

void Box::playClip(std::uint32_t index) {
    if (_clips.empty()) return;
    const int frame = stopClip(false);
    // The empty check above keeps this unsigned subtraction from wrapping round. With 5 clips,
    // index 5 becomes 4, so damage can ask for the next stage without a check of its own.
    _clipIndex = std::min(numClips() - 1, index);
    const auto& clip = _clips[_clipIndex];
    game().juggler->add(clip);
    clip->setVisible(true);
    clip->setCurrentFrame(frame);
    clip->play();
}

int Box::stopClip(bool visible) {
    if (_clips.empty()) return 0;
    const auto& clip = _clips[_clipIndex];
    const int frame = clip->currentFrame();
    game().juggler->remove(clip.get());
    clip->stop();
    clip->setVisible(visible);
    return frame;
}

void Box::damage() {
    playClip(_clipIndex + 1);
    if (tapFeedback_) (sounds::GameItemSoundManager::getInstance().get()->*tapFeedback_->damageSound)();
}

void Box::start() {
    GameItem::start();
    playClip(0);
}

void Box::drop(double tx, double ty, double ratio) {
    GameItem::drop(tx, ty, ratio);
    playClip(0);
}

void Box::onRelease() {
    stopClip();
    snowBlastActivated = false;
    GameItem::onRelease();
}

void Box::touchHandler(Touch& touch) {
    if (touch.phase() != TouchPhase::Began) return;
    if (isFrozen()) {
        unfreeze();
    } else if (_clipIndex + 1 < numClips()) {
        // With 5 stages, taps at index 0 to 3 land here and the fifth, at index 4, goes on to open
        // the box.
        damage();
    } else {
        stopClip();
        if (snowBlastActivated)
            snowBlust();
        else
            pick();
    }
    if (tapFeedback_) {
        sounds::GameItemSoundManager::getInstance()->playPaperBox();
        burst(tapFeedback_->burst);
    }
}

void Box::freeze() {
    GameItem::freeze();
    // The default argument leaves the stopped picture on screen, and _clipIndex stays as it is, so
    // unfreeze can play the same stage.
    stopClip();
}

void Box::unfreeze() {
    GameItem::unfreeze();
    playClip(_clipIndex);
}

void Box::blow() {
    if (!isActive()) return;
    GameItem::blow();
    pick();
}

void Box::snowBlust() {
    auto& view = game();
    auto& layer = *view.gameContainer;
    burst(&factories::ParticleFactory::playSnowBlast);
    if (_particleFactor) _particleFactor->playSnow(view, view.juggler, SNOW_DELAY_SEC, SNOW_DURATION_SEC);
    for (const auto& child : layer.childrenSnapshot()) {
        auto item = std::dynamic_pointer_cast<GameItem>(child);
        // An item may have left the layer since the snapshot was taken; the parent check skips it.
        if (item && item->parent() == &layer) item->freeze();
    }
    // The middle child, counted with this box still on the layer (it may be
    // this box, whose last position the hint then shows).
    help::HelpView::show(view, help::HelpView::FREEZE, help::HelpView::freezeTarget(view));
    if (auto generator = view.levelFactory) generator->unuseItem(*this);
    release();
    sounds::GameItemSoundManager::getInstance()->playFreeze();
}

void Box::burst(Burst effect) {
    if (!_particleFactor) return;
    const double px = x(), py = y();
    std::invoke(effect, *_particleFactor, game(), px, py);
}

void Box::openWith(Pick pick, Burst effect) {
    if (!isActive()) return;
    if (auto generator = game().levelFactory) (generator.get()->*pick)(*this);
    // The qualified call is needed: the kinds' own pick overrides call openWith, so a virtual call
    // here would come straight back while the box is still active.
    GameItem::pick();
    if (effect) burst(effect);
    sounds::GameItemSoundManager::getInstance()->playPaperBox();
}

void Box::showHint(int index) {
    help::HelpView::show(game(), index, self());
}

}  // namespace corvath::games::brambletap::views::game::boxes
