/*
 * Runs the puzzle splash on events from the stage, the piece timer, touches and frames, with
 * state_ deciding which of them still count. createChildren() fills partsOriginal, the first
 * arrival on the stage copies it to parts, and each tick takes one piece out of parts until none
 * is left. The pieces must therefore be built before that arrival: with parts empty, the first
 * tick would end the splash. A tick and a touch both finish through end(), which lets only the
 * first of them call the callback.
 */
#include "game/views/splash/GameSplashPuzzle.h"

#include <algorithm>
#include <cmath>

#include "artwork/textures/Symbols.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/views/ViewUtil.h"
#include "game/views/splash/ScaleBox.h"
#include "platform/runtime/Clock.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Timer.h"
#include "platform/vector/classic/Broadcast.h"
#include "platform/vector/classic/MouseEvent.h"

namespace corvath::games::brambletap::views::splash {

using namespace gaming::layouts;
using platform::events::Event;
using platform::events::ScopedListener;
using platform::runtime::Timer;
using platform::vector::SymbolInfo;
using platform::vector::classic::Broadcast;
using platform::vector::classic::MouseEvent;

namespace {

// The order here is the order in which the pieces are stacked in the box and listed in
// partsOriginal.
const SymbolInfo* const PIECES[GameSplashPuzzle::PIECE_COUNT] = {
    &textures::splash::PuzzlePart1,  &textures::splash::PuzzlePart2,  &textures::splash::PuzzlePart3,
    &textures::splash::PuzzlePart4,  &textures::splash::PuzzlePart5,  &textures::splash::PuzzlePart6,
    &textures::splash::PuzzlePart7,  &textures::splash::PuzzlePart8,  &textures::splash::PuzzlePart9,
    &textures::splash::PuzzlePart10, &textures::splash::PuzzlePart11, &textures::splash::PuzzlePart12,
    &textures::splash::PuzzlePart13, &textures::splash::PuzzlePart14, &textures::splash::PuzzlePart15,
    &textures::splash::PuzzlePart16,
};

std::shared_ptr<gaming::components::classic::SymbolElement> symbol(const SymbolInfo& info) {
    return std::make_shared<gaming::components::classic::SymbolElement>(info);
}

double nowMs() {
    return platform::runtime::processMillis();
}

}  // namespace

GameSplashPuzzle::GameSplashPuzzle(std::function<void()> removeCallback)
    : Splash(false),
      removeCallback(std::move(removeCallback)),
      timer(std::make_shared<Timer>(PIECE_DELAY_MS, PIECE_REPEAT_COUNT)) {
    // The handlers capture a bare this, so their listeners are kept in members of the splash and
    // must not outlive it.
    timerTick_ =
        ScopedListener(*timer, timer->addEventListener(Timer::TIMER, [this](Event&) { timerHandler(); }));
    addedToStage_ = ViewUtil::onAddedToStage(*this, [this] { addedToStageHandler(); });
    removedFromStage_ = ViewUtil::onRemovedFromStage(*this, [this] { removedFromStageHandler(); });
}

GameSplashPuzzle::~GameSplashPuzzle() = default;

std::size_t GameSplashPuzzle::pieceIndex(double r, std::size_t count) {
    // Returns before count - 1 is formed, which would wrap round for an unsigned zero.
    if (count == 0) return 0;
    // lround rounds halves away from zero: r = 0.5 with 16 pieces gives 7.5 and so index 8, while
    // r = 0.2 gives 3. With one piece left the result is 0 for any r in range.
    const auto index = static_cast<std::size_t>(std::lround(r * static_cast<double>(count - 1)));
    return std::min(index, count - 1);
}

void GameSplashPuzzle::createChildren() {
    Splash::createChildren();
    addElement(symbol(textures::SplashScreenBackground), {$width(100)->pct(), $height(100)->pct()});
    addElement(symbol(textures::GameName), {$hRatio(58)->pct(), $hCenter(0), $top(36)->rcpx()});
    loadingMessage = symbol(textures::SplashScreenLoading);
    addElement(loadingMessage, {$hRatio(42)->pct(), $right(40)->rcpx(), $bottom(36)->rcpx()});

    scaleBox = std::make_shared<ScaleBox>();
    scaleBox->setViewWidth(PUZZLE_VIEW_SIZE);
    scaleBox->setViewHeight(PUZZLE_VIEW_SIZE);
    // The pieces and the grid share the picture's frame, each at its place.
    scaleBox->addElement(symbol(textures::splash::Puzzle1));
    for (const SymbolInfo* info : PIECES) {
        auto piece = symbol(*info);
        scaleBox->addElement(piece);
        // The list shares the very objects shown in the box, so hiding one through parts hides it
        // on the screen.
        partsOriginal.push_back(piece);
    }
    // Added last, so the grid stays above the pieces and above the picture that they uncover.
    scaleBox->addElement(symbol(textures::splash::PuzzleGrid));
    addElement(scaleBox, {$hRatio(85)->pct(), $hCenter(0), $vCenter(56)->rcpx()});
}

void GameSplashPuzzle::setActualSize(double w, double h) {
    Splash::setActualSize(w, h);
    // With either value not a number there is no rectangle to draw, and the former fill stays as
    // it is.
    if (std::isnan(w) || std::isnan(h)) return;
    // Without this, each new size would add a rectangle to the earlier ones, and a smaller size
    // would leave the larger fill showing.
    graphics().clear();
    graphics().beginFill(FILL_COLOR);
    graphics().drawRect(0, 0, w, h);
    graphics().endFill();
}

void GameSplashPuzzle::readyToRemoveSplash() {
    if (state_ != State::Showing) return;
    state_ = State::Prompting;
    if (loadingMessage && loadingMessage->parent() == this) removeElement(loadingMessage);
    loadingMessage = symbol(textures::SplashScreenTapToRemove);
    addElement(loadingMessage, {$hRatio(70)->pct(), $hCenter(0), $bottom(36)->rcpx()});
    touch_ = ScopedListener(*this, addEventListener(MouseEvent::MOUSE_DOWN, [this](Event& e) {
        e.stopImmediatePropagation();
        end();
    }));
    enterFrame_ =
        ScopedListener(*this, addEventListener(Broadcast::ENTER_FRAME, [this](Event&) { blink(); }));
    // The first blink step measures from here. Left at 0, it would take the whole running time of
    // the process as one step.
    lastTime = nowMs();
}

void GameSplashPuzzle::addedToStageHandler() {
    // Only the first arrival starts the puzzle. Moving the splash to the top
    // (the shell shows the pre-added splash once more) must neither restart
    // the timer nor bring hidden pieces back.
    if (state_ != State::Waiting) return;
    state_ = State::Showing;
    parts = partsOriginal;
    timer->start();
}

// Leaving the stage is final whatever the state was: the stage listeners go too, so a later return
// does not start the puzzle again.
void GameSplashPuzzle::removedFromStageHandler() {
    state_ = State::Gone;
    timer->stop();
    addedToStage_.reset();
    removedFromStage_.reset();
    touch_.reset();
    enterFrame_.reset();
}

void GameSplashPuzzle::timerHandler() {
    if (state_ != State::Showing && state_ != State::Prompting) return;
    // Tested before a piece is hidden, so the tick that takes the last piece does not end the
    // splash and the full picture stays for one more interval.
    if (parts.empty()) {
        end();
        return;
    }
    const auto index = pieceIndex(platform::runtime::random(), parts.size());
    parts[index]->setVisible(false);
    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(index));
}

void GameSplashPuzzle::blink() {
    const double now = nowMs();
    const double d = (now - lastTime) / 1000;
    // Alpha changes by 1 per second, so a full fade takes one second: from 1, a frame of 40 ms
    // leads to 0.96. The clamp lands exactly on 0 or 1, which is what makes the equality test
    // below work as the turning point.
    const double alpha = std::clamp(loadingMessage->alpha() + (forward ? d : -d), 0.0, 1.0);
    loadingMessage->setAlpha(alpha);
    if (alpha == 0 || alpha == 1) forward = !forward;
    lastTime = now;
}

void GameSplashPuzzle::end() {
    if (state_ != State::Showing && state_ != State::Prompting) return;
    // Changed before the callback runs, so a tap or tick that arrives during it finds the splash
    // ended.
    state_ = State::Ended;
    timer->stop();
    touch_.reset();
    // The callback may complete the splash chain, which lets go of this splash.
    const auto keepAlive = weak_from_this().lock();
    // Calling an empty std::function would throw, hence the test.
    if (removeCallback) removeCallback();
}

}  // namespace corvath::games::brambletap::views::splash
