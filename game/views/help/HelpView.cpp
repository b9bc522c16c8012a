/*
 * Runs one hint from the test of its flag to its dismissal. The static show() filters out hints
 * already seen, the member show() takes the hold on the items' touches and schedules bubbleStep(),
 * and that step puts the bubble up and schedules arm(). The delays are not cancelled, so both
 * scheduled steps test state_ first and do nothing when they come too late. The hold taken in
 * show() is given back once, by withdraw() or by release().
 */
#include "game/views/help/HelpView.h"

#include <cmath>
#include <string>

#include "framework/core/async/Future.h"
#include "framework/core/textures/TextureBundle.h"
#include "framework/core/utils/Log.h"
#include "framework/gaming/components/Image.h"
#include "framework/gaming/components/TextField.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/model/Model.h"
#include "game/textures/GameTextures.h"
#include "game/views/GameView.h"
#include "game/views/game/GameJuggler.h"
#include "game/views/help/HelpFocus.h"
#include "platform/display/TouchEvent.h"

namespace corvath::games::brambletap::views::help {

using namespace gaming::layouts;
using emberlith::core::async::Future;
using emberlith::core::textures::TextureBundle;
using emberlith::core::utils::Log;
using gaming::components::Image;
using gaming::components::TextField;
using platform::display::Event;
using platform::display::TouchEvent;
using platform::display::TouchPhase;

namespace {

constexpr const char* FONT = "Gabriela";
constexpr double FONT_SIZE = 60;
constexpr std::uint32_t TEXT_COLOR = 0x814A00;

std::shared_ptr<textures::GameTextures> gameTextures() {
    return TextureBundle::get<textures::GameTextures>();
}

bool knownIndex(int index) {
    return index >= 0 && index < HelpView::COUNT;
}

}  // namespace

std::shared_ptr<HelpView> HelpView::show(GameView& game, int index, std::shared_ptr<DisplayObject> target,
                                         double delaySec) {
    if (!knownIndex(index)) {
        Log::error("HelpView: there is no hint {0}", index);
        return nullptr;
    }
    auto model = model::Model::getInstance();
    // The index is known to be non-negative here, so the cast cannot wrap. A flag list too short
    // for the index counts as a hint already shown.
    if (!model || std::size_t(index) >= model->showHelp.size() || !model->showHelp[index]) return nullptr;
    auto hint = std::make_shared<HelpView>(game, index);
    // NaN compares unequal even to itself, hence isnan: index 4 with NaN waits DELAYS[4], which is
    // 0.5 s.
    hint->show(std::move(target), std::isnan(delaySec) ? delayOf(index) : delaySec);
    return hint;
}

std::shared_ptr<platform::display::DisplayObject> HelpView::freezeTarget(GameView& game) {
    const int n = game.gameContainer->numChildren();
    // Whole-number division: five children give position 2, a single child position 0.
    return n > 0 ? game.gameContainer->getChildAt(n / 2) : nullptr;
}

double HelpView::delayOf(int index) {
    return knownIndex(index) ? DELAYS[index] : DEFAULT_DELAY_SEC;
}

HelpView::HelpView(GameView& game, int index)
    : game(&game),
      index(index),
      hand(std::make_shared<Image>(gameTextures()->helpHand())),
      helpLabel(
          std::make_shared<TextField>("${help" + std::to_string(index) + "}", FONT, FONT_SIZE, TEXT_COLOR)),
      focus(std::make_shared<HelpFocus>(game)),
      _model(model::Model::getInstance()),
      bubble_(std::make_shared<Image>(gameTextures()->helpBackground())) {
    setTouchable(false);
    hand->setTouchable(false);
    bubble_->setTouchable(false);
    addElement(bubble_);
    helpLabel->setTouchable(false);
    helpLabel->setHAlign("center");
    helpLabel->setVAlign("center");
    helpLabel->setAutoScale(true);
    // Added after the bubble picture, so the text is drawn over it.
    addElement(helpLabel, {$width(350)->rcpx(), $height(100)->rcpx(), $left(50)->rcpx(), $vCenter(0)});
}

HelpView::~HelpView() = default;

std::shared_ptr<HelpView> HelpView::self() {
    // Needs a shared_ptr owner already, so the constructor must not call it: shared_from_this()
    // would throw there.
    return std::static_pointer_cast<HelpView>(shared_from_this());
}

void HelpView::show(std::shared_ptr<DisplayObject> target, double delaySec) {
    if (state_ != State::Created) {
        Log::warn("HelpView: hint {0} has been started already", index);
        return;
    }
    state_ = State::Pending;
    focus->show(std::move(target));
    game->blockItemTouches();
    // The delay stands while the game juggler does (pause, another bubble)
    // and keeps the hint alive until it ends.
    auto hint = self();
    game->holdPendingHint(hint);
    Future::delay(delaySec, game->juggler.get())->then([hint] { hint->bubbleStep(); });
}

void HelpView::bubbleStep() {
    if (state_ != State::Pending) return;
    if (std::size_t(index) >= _model->showHelp.size() || !_model->showHelp[index]) return withdraw();
    // Cleared only now, not in show(): a hint released while pending leaves its flag set and can
    // come up another time.
    _model->showHelp[index] = false;
    state_ = State::Shown;

    // Weak, so this timer does not keep a dismissed hint alive. It is given no juggler, because
    // stopClock() below halts the game's juggler and the hint would then not be armed.
    std::weak_ptr<HelpView> weak = self();
    Future::delay(ARMING_SEC)->then([weak] {
        if (auto hint = weak.lock()) hint->arm();
    });
    auto& layer = *game->helpContainer;
    layer.addElement(self(), {$left(10)->rcpx(), $bottom(10)->rcpx()});
    if (auto at = focus->targetPosition(layer))
        layer.addElement(hand, {$x(at->x), $y(at->y), $pivotX(15)->rcpx()});
    game->stopClock();
}

// Undoes only what show() did: in the pending state no bubble or hand has been added and the clock
// has not been stopped.
void HelpView::withdraw() {
    state_ = State::Released;
    focus->release();
    game->unblockItemTouches();
}

void HelpView::arm() {
    if (state_ != State::Shown) return;
    std::weak_ptr<HelpView> weak = self();
    touchListener_ =
        platform::events::ScopedListener(*game, game->addEventListener(TouchEvent::kType, [weak](Event& e) {
            auto hint = weak.lock();
            if (hint && e.as<TouchEvent>().getTouch(hint->game, TouchPhase::Began)) hint->release();
        }));
}

void HelpView::release() {
    switch (state_) {
        case State::Created:
            state_ = State::Released;
            return;
        case State::Pending:
            return withdraw();
        case State::Released:
            return;
        case State::Shown:
            break;
    }
    auto keep = self();  // the help layer may hold the last reference
    // Set before anything is removed, so that a nested release() returns at once.
    state_ = State::Released;
    hand->removeFromParent();
    focus->release();
    // The bubble has to leave the layer before resumeClock(), since a bubble still found there
    // keeps the clock stopped.
    if (parent() == game->helpContainer.get()) game->helpContainer->removeElement(keep);
    // Only back into a play that still runs, unpaused, with no other bubble.
    game->resumeClock();
    touchListener_.reset();
    game->unblockItemTouches();
}

}  // namespace corvath::games::brambletap::views::help
