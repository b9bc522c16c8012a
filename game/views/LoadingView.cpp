/*
 * Shows a black background and a centred caption whose dots advance while the view is on the
 * stage. Entering the stage writes the caption and starts the timer, each tick moves the dots on
 * and writes it again, and leaving stops the timer. The dots string is the only state carried
 * between ticks, and both paths write it through updateLoadingText().
 */
#include "game/views/LoadingView.h"

#include "framework/gaming/layouts/Rules.h"
#include "game/views/ViewUtil.h"
#include "platform/runtime/Timer.h"

namespace corvath::games::brambletap::views {

using namespace gaming::layouts;
using platform::events::Event;
using platform::events::ScopedListener;
using platform::runtime::Timer;

namespace {
constexpr double FONT_SIZE = 60;
constexpr std::uint32_t COLOR = 0xFFFFFF;
// The caption's box; the word is left-aligned in it so that it stays in place
// while the dots change.
constexpr double BOX_WIDTH = 480, BOX_HEIGHT = 80;
}  // namespace

LoadingView::LoadingView()
    : background(std::make_shared<gaming::components::Quad>(0x000000)),
      timer(std::make_shared<Timer>(DOTS_DELAY_MS, DOTS_REPEAT_COUNT)) {
    addElement(background, {$width(100)->pct(), $height(100)->pct()});
    timerTick_ =
        ScopedListener(*timer, timer->addEventListener(Timer::TIMER, [this](Event&) { timerHandler(); }));
    addedToStage_ = ViewUtil::onAddedToStage(*this, [this] { addedToStageHandler(); });
    removedFromStage_ = ViewUtil::onRemovedFromStage(*this, [this] { removedFromStageHandler(); });
}

LoadingView::~LoadingView() = default;

// The length alone decides the result: "." has size 1 and gives two dots, "..." has size 3 and
// gives an empty string, from which the next tick gives one dot.
std::string LoadingView::nextDots(const std::string& dots) {
    const std::size_t count = dots.size() > 2 ? 0 : dots.size() + 1;
    return std::string("...").substr(0, count);
}

void LoadingView::updateLoadingText() {
    if (!loadingMessage) {
        loadingMessage =
            std::make_shared<gaming::components::TextField>("", ViewUtil::FONT, FONT_SIZE, COLOR);
        loadingMessage->setAutoScale(true);
        loadingMessage->setHAlign("left");
        loadingMessage->setTouchable(false);
        addElement(loadingMessage,
                   {$width(BOX_WIDTH)->rcpx(), $height(BOX_HEIGHT)->rcpx(), $hCenter(0), $vCenter(0)});
    }
    // The placeholder stays in the text on every write, with the dots appended after it, so the
    // field is never given an already translated word.
    loadingMessage->setText(LOADING_TEXT + dots);
}

void LoadingView::addedToStageHandler() {
    // Writing before the timer starts puts the caption up at once instead of after the first 500
    // ms.
    updateLoadingText();
    timer->start();
}

void LoadingView::removedFromStageHandler() {
    timer->stop();
}

void LoadingView::timerHandler() {
    dots = nextDots(dots);
    updateLoadingText();
}

}  // namespace corvath::games::brambletap::views
