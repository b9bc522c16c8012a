/*
 * Runs the application's start-up: it prepares the stage and the global values, shows the queued
 * splashes one after another, and starts the GPU display list. The stage's first "added" enters
 * showNext(), which arms a timer; the timer or a late release enters tick(), which removes the
 * splash and calls showNext() for the next one. currentIndex and splashTimer hold the state of the
 * chain, and a splash on show without a timer is waiting for its release. The main view and the
 * GPU root may come in either order, so placeMainView() is tried after each.
 */
#include "framework/gaming/core/GameApplication.h"

#include <algorithm>
#include <stdexcept>

#include "framework/core/Emberlith.h"
#include "framework/gaming/components/RootView.h"
#include "framework/gaming/consts/TextureConsts.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/events/LumoraEvent.h"
#include "framework/gaming/layouts/Rules.h"
#include "platform/display/GpuList.h"
#include "platform/display/GpuSurface.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Timer.h"

namespace corvath::gaming::core {

using layouts::$height;
using layouts::$width;
using platform::events::Event;
using platform::events::ScopedListener;
using platform::runtime::Runtime;
using platform::runtime::Timer;

GameApplication::GameApplication() {
    auto& stage = Runtime::current().stage();
    stage.scaleMode = "noScale";
    stage.align = "TL";
    stage.quality = "best";
    platform::display::GpuSurface::instance().setHandleLostContext(true);
    GameGlobals::gp_internal::preinitialize(this);
    emberlith = std::make_unique<::emberlith::core::Emberlith>(*this);
    emberlith->start();
    resize_ = ScopedListener(stage, stage.addEventListener("resize", [this](Event& e) { resizeHandler(e); }));
    firstAdded_ = ScopedListener(stage, stage.addEventListener("added", [this](Event&) {
        // Listens once only: a later "added" would call showNext() again and move the chain on
        // before its time.
        firstAdded_.reset();
        showNext();
    }));
    // The runtime the shell was written for reports the stage size once at
    // start-up; ours does not, and the splashes need a size to fill.
    stageResized();
}

// Defined here because the unique_ptr members need the complete types, which the header only
// declares.
GameApplication::~GameApplication() = default;

void GameApplication::setDesignSize(double w, double h, std::string vAlign, std::string hAlign) {
    GameGlobals::gp_internal::setDesignSize({w, h});
    emberlith->setLayoutContext(w, h, std::move(vAlign), std::move(hAlign));
    // The resize made by the base constructor comes before the derived class sets a design size,
    // so the factor is brought up to date here.
    updateContentScaleFactor();
}

void GameApplication::setDesignDPI(double dpi) {
    GameGlobals::gp_internal::setDesignDPI(dpi);
}

void GameApplication::setMainView(std::shared_ptr<components::Sprite> view) {
    mainView = std::move(view);
    placeMainView();
}

void GameApplication::addSplash(std::shared_ptr<Splash> splash, double durationMs) {
    splash->duration = durationMs;
    splashScreens.push_back(std::move(splash));
}

void GameApplication::readyToRemoveSplash(const std::shared_ptr<Splash>& splash) {
    splash->setReadyToRemove(true);
    const bool onShow = currentIndex >= 0 && currentIndex < std::ssize(splashScreens) &&
                        splashScreens[currentIndex] == splash;
    // No timer means that the display time has already run out and no tick will come, so the
    // removal has to start from here.
    if (onShow && !splashTimer) tick();
}

void GameApplication::setX(double) {
    throw std::logic_error("Forbidden, use setActualPosition method instead.");
}
void GameApplication::setY(double) {
    throw std::logic_error("Forbidden, use setActualPosition method instead.");
}
void GameApplication::setWidth(double) {
    throw std::logic_error("Forbidden, use setActualSize method instead.");
}
void GameApplication::setHeight(double) {
    throw std::logic_error("Forbidden, use setActualSize method instead.");
}

void GameApplication::splashAdded(int index) {
    if (index == 1) initLumora();
}

void GameApplication::splashRemoved(int index) {
    if (index == 0) GameGlobals::gp_internal::init(this);
    // A single splash passes all three tests at index 0: the globals are refreshed, the GPU list
    // starts, then the chain completes. With two splashes, index 0 passes only the first test and
    // index 1 only the last, as the GPU list was started when the second splash was added.
    if (index == 0 && splashScreens.size() < 2) initLumora();
    if (index == std::ssize(splashScreens) - 1) splashChainComplete();
}

void GameApplication::splashChainComplete() {
    splashScreens.clear();
}

void GameApplication::initLumora() {
    // Several paths lead here, from the splash hooks and from tick() when nothing was queued; the
    // first one makes the list.
    if (_lumoraInstance) return;
    const auto size = GameGlobals::stageSize();
    _lumoraInstance =
        std::make_unique<platform::display::GpuList>([] { return std::make_shared<components::RootView>(); },
                                                     platform::display::Rect{0, 0, size.x, size.y});
    // Subscribed before start(), so that the creation of the root cannot be missed.
    rootCreated_ = ScopedListener(*_lumoraInstance, _lumoraInstance->addEventListener(
                                                        "rootCreated", [this](Event&) { onRootCreated(); }));
    _lumoraInstance->start();
}

void GameApplication::resizeHandler(Event&) {
    stageResized();
}

void GameApplication::showNext() {
    // This default is used when the queue is empty. currentIndex then stays -1, which tells tick()
    // to start the GPU list instead of removing a splash.
    double waitMs = 1000;
    if (currentIndex + 1 < std::ssize(splashScreens)) {
        ++currentIndex;
        auto splash = splashScreens[currentIndex];  // a copy: hooks may queue more
        addElement(splash, {$width(100)->pct(), $height(100)->pct()});
        waitMs = splash->duration;
        // Armed before the hook, so a hook that releases the splash finds its
        // time running and only sets the flag.
        armSplashTimer(waitMs);
        splashAdded(currentIndex);
        return;
    }
    armSplashTimer(waitMs);
}

// The listener holds the timer weakly, since a shared pointer stored in the timer's own listener
// would keep the timer alive for good.
void GameApplication::armSplashTimer(double delayMs) {
    splashTimer = std::make_shared<Timer>(delayMs);
    (void)splashTimer->addEventListener(Timer::TIMER,
                                        [this, timer = std::weak_ptr<Timer>(splashTimer)](Event&) {
                                            // Holds the timer while its own tick runs: tick() lets go of it.
                                            if (auto held = timer.lock()) onSplashTimer(*held);
                                        });
    splashTimer->start();
}

void GameApplication::onSplashTimer(Timer& timer) {
    if (&timer != splashTimer.get()) {
        timer.stop();  // a timer that is no longer the chain's
        return;
    }
    tick();
}

void GameApplication::tick() {
    // The timer is let go before the splash is looked at. If the splash has to stay, the empty
    // splashTimer lets readyToRemoveSplash() call tick() directly.
    if (splashTimer) {
        splashTimer->removeEventListeners(Timer::TIMER);
        splashTimer->stop();
        splashTimer.reset();
    }
    if (currentIndex < 0) {
        initLumora();  // no splash was queued
        return;
    }
    // Once the chain is complete the list is empty and nothing is on show.
    if (currentIndex >= std::ssize(splashScreens)) return;
    // This copy keeps the splash alive through its removal and the hook, which may empty the list.
    auto splash = splashScreens[currentIndex];
    if (!splash->readyToRemove()) return;  // it stays until readyToRemoveSplash
    // A splash that has already left this container is not removed again, but its hook still runs
    // and the chain goes on.
    if (splash->parent() == this) removeElement(splash);
    splashRemoved(currentIndex);
    if (currentIndex + 1 < std::ssize(splashScreens)) showNext();
}

void GameApplication::stageResized() {
    const auto& stage = Runtime::current().stage();
    const double w = stage.stageWidth(), h = stage.stageHeight();
    // Stored first, because updateContentScaleFactor() reads the size back from GameGlobals.
    GameGlobals::gp_internal::setStageSize({w, h});
    updateContentScaleFactor();
    // With a stage of 0 on either side this object keeps its last size, although GameGlobals
    // already holds the new one.
    if (w > 0 && h > 0) setActualSize(w, h);
}

void GameApplication::updateContentScaleFactor() {
    // The content scale follows the design size; before the game sets one
    // (its constructor does, before any resize can come) it stays as it is.
    if (!GameGlobals::hasDesignSize()) return;
    const auto size = GameGlobals::stageSize();
    // A stage of 4096 x 1536 gives the ratios 2 and 0.75, so the factor is 2; one of 1024 x 768
    // stays at 1.
    GameGlobals::gp_internal::setContentScaleFactor(std::max(
        {1.0, size.x / consts::TextureConsts::MAX_WIDTH, size.y / consts::TextureConsts::MAX_HEIGHT}));
}

void GameApplication::onRootCreated() {
    // Placed before the event, so that listeners find a main view that was set earlier already in
    // the root.
    placeMainView();
    events::LumoraEvent event(events::LumoraEvent::LUMORA_INITIALIZED);
    dispatchEvent(event);
}

void GameApplication::placeMainView() {
    if (!_lumoraInstance || !mainView) return;
    // The list can exist before its root does. The cast then gives null and the call does nothing,
    // and onRootCreated() tries again.
    auto* root = dynamic_cast<components::RootView*>(_lumoraInstance->root().get());
    if (!root) return;
    // Emptied first, so a view set by an earlier call does not stay beside the new one.
    root->removeChildren();
    root->addElement(mainView, {$width(100)->pct(), $height(100)->pct()});
}

}  // namespace corvath::gaming::core
