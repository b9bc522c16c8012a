/*
 * Adds a clock-driven unlock to the level card. update() picks the look from the lock and the
 * clock, and starts the timer while the moment is ahead; tick() then rewrites the countdown each
 * second until it clears the level's lock. The base class listens to that lock, so the change
 * leads back into update(), which draws the open card.
 */
#include "game/views/components/itemrenderers/LevelHolidayItemRenderer.h"

#include <cmath>

#include "framework/gaming/layouts/Rules.h"
#include "game/model/Level.h"
#include "game/views/ViewUtil.h"
#include "game/views/twoDigits.h"
#include "platform/runtime/Clock.h"

namespace corvath::games::brambletap::views::components::itemrenderers {

using namespace gaming::layouts;

namespace {

constexpr double TICK_MS = 1000;
constexpr std::int32_t FOREVER = 2147483647;

std::string atLeastTwo(double value) {
    return twoDigits(static_cast<std::uint32_t>(value));
}

double nowMs() {
    return platform::runtime::Clock::current().epochMillis();
}

}  // namespace

LevelHolidayItemRenderer::LevelHolidayItemRenderer()
    : countdownText(std::make_shared<TextField>("", "Gabriela", 60, 0xFFFFFF)),
      timer(std::make_shared<platform::runtime::Timer>(TICK_MS, FOREVER)) {
    countdownText->setTouchable(false);
    countdownText->setAutoScale(true);
    countdownText->setHAlign("left");
    countdownText->setVAlign("center");
    addElement(countdownText, {$width(360)->rcpx(), $height(30)->rcpx(), $hCenter(0), $top(420)->rcpx()});
    countdownText->setVisible(false);
    (void)timer->addEventListener(platform::runtime::Timer::TIMER,
                                  [this](platform::events::Event&) { tick(); });
    addedToStage_ = ViewUtil::onAddedToStage(*this, [this] { addedToStage(); });
    removedFromStage_ = ViewUtil::onRemovedFromStage(*this, [this] { timer->stop(); });
}

LevelHolidayItemRenderer::~LevelHolidayItemRenderer() = default;

// For r = 93784: 93784 / 86400 floors to 1 day, 26.05 hours modulo 24 to 2, 1563.07 minutes modulo
// 60 to 3, and 4 seconds remain, giving "01 days 02h 03m 04s".
std::string LevelHolidayItemRenderer::countdown(double r) {
    return atLeastTwo(std::floor(r / 86400)) + " days " + atLeastTwo(std::floor(std::fmod(r / 3600, 24))) +
           "h " + atLeastTwo(std::floor(std::fmod(r / 60, 60))) + "m " +
           atLeastTwo(std::floor(std::fmod(r, 60))) + "s";
}

void LevelHolidayItemRenderer::update() {
    if (!level_) return;
    showPicture();
    const bool locked = level_->locked->value();
    const bool pending = level_->timeToUnlock > nowMs();
    if (!locked) {
        applyLook({.band = true, .figures = true, .description = true, .stamp = true});
        scoreText->setText("x " + twoDigits(level_->bestScore->value()));
        description->setText("${best_score}");
    } else if (pending) {
        applyLook({.locked = true, .band = true, .description = true});
        description->setText("${to_unlock}");
        timer->start();
    } else {
        applyLook({.locked = true});
    }
    // Look has no flag for the countdown, so its visibility is set here for all three states.
    countdownText->setVisible(locked && pending);
}

void LevelHolidayItemRenderer::addedToStage() {
    // The moment is not tested here: if it has passed, the first tick unlocks the level, which
    // update() does not do itself.
    if (level_ && level_->locked->value()) timer->start();
}

void LevelHolidayItemRenderer::tick() {
    if (!level_) return;
    const double now = nowMs();
    if (level_->timeToUnlock > now) {
        countdownText->setText(countdown((level_->timeToUnlock - now) / 1000));
        return;
    }
    // The timer stops first, so no later tick repeats the unlock and start().
    timer->stop();
    level_->locked->setValue(false);
    level_->start();
}

}  // namespace corvath::games::brambletap::views::components::itemrenderers
