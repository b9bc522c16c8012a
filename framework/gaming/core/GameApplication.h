#pragma once
// GameApplication: the application shell, the classic container that the
// runtime makes first and keeps for the whole process; the game's main class
// derives from it. The constructor, in this order: sets the stage to no
// scaling, top-left alignment and best quality; switches on the GPU layer's
// lost-context handling; fills GameGlobals (preinitialize); makes and starts
// the Emberlith root over this object (not awaited); listens for stage resizes
// and for the stage's first "added"; and takes the stage size as its own size
// (the platform sends no resize at start-up). The derived constructor then
// sets the design size, queues its splashes and listens on itself for
// "lumoraInitialized":
//   class Game : public GameApplication {
//   public:
//       Game() {
//           setDesignSize(768, 1024);
//           addSplash(std::make_shared<LogoSplash>());
//           addSplash(puzzle, 1000);   // made with readyToRemove false
//           lumora_ = ScopedListener(*this, addEventListener(LumoraEvent::LUMORA_INITIALIZED, ...));
//       }
//   };
//
// Splash chain: on the first "added" the first splash is added on top at
// 100% x 100% and a timer of its duration (ms) is armed, then splashAdded(i)
// runs. When the timer ticks and the splash is readyToRemove, it is removed,
// splashRemoved(i) runs and the next one is shown the same way; a splash that
// is not ready stays (no new timer) until readyToRemoveSplash(splash), which
// then removes it at once. readyToRemoveSplash while the time still runs, or
// for a splash not on show, only sets the flag. Without splashes there is one
// 1000 ms wait, then the GPU start, and no hook runs.
//
// Hook defaults (an override calls the base first):
//   splashAdded(1)         initLumora()
//   splashRemoved(0)       GameGlobals' stage size read again; initLumora()
//                          when fewer than two splashes are queued
//   splashRemoved(last)    splashChainComplete(), which empties the list
// initLumora() makes the GPU display list (root RootView, viewport the stage
// size, kept for the process) and starts it; its root is made on a later
// frame, never inside the call. When the root exists the main view (if set)
// is placed in it and "lumoraInitialized" is dispatched on this object.
//
// Stage resizes: GameGlobals' stage size, the content scale factor (once a
// design size is set) and, for a non-empty stage, this object's size (which
// lays out the splash on show) follow; the GPU viewport and the main view do not.
// Writing width or height throws std::logic_error("Forbidden, use
// setActualSize method instead."), x or y "Forbidden, use setActualPosition
// method instead.".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/gaming/components/classic/Splash.h"
#include "framework/gaming/components/classic/Sprite.h"
#include "platform/events/ScopedListener.h"

namespace emberlith::core {
class Emberlith;
}
namespace platform::display {
class GpuList;
}
namespace platform::runtime {
class Timer;
}
namespace corvath::gaming::components {
class Sprite;
}

namespace corvath::gaming::core {

class GameApplication : public components::classic::Sprite {
public:
    using Splash = components::classic::Splash;

    // Needs the runtime (platform::runtime::Runtime::current()) and its stage.
    GameApplication();
    ~GameApplication() override;

    // Stores the design size in GameGlobals, gives it to the Emberlith root's
    // layout context (note the order: vertical alignment first) and updates
    // the content scale factor.
    void setDesignSize(double w, double h, std::string vAlign = "center", std::string hAlign = "center");
    void setDesignDPI(double dpi);
    // Placed in the root view at 100% x 100% now if the GPU root exists, else
    // when it is made; a later call replaces the view.
    void setMainView(std::shared_ptr<components::Sprite> view);
    // Queues a splash (before the chain starts) with its display time.
    void addSplash(std::shared_ptr<Splash> splash, double durationMs = 1000);
    // Null before initLumora.
    platform::display::GpuList* lumoraInstance() const { return _lumoraInstance.get(); }
    void readyToRemoveSplash(const std::shared_ptr<Splash>& splash);

    void setX(double) override;
    void setY(double) override;
    void setWidth(double) override;
    void setHeight(double) override;

protected:
    virtual void splashAdded(int index);
    virtual void splashRemoved(int index);
    virtual void splashChainComplete();
    // Starts the GPU display list; later calls do nothing.
    virtual void initLumora();
    virtual void resizeHandler(platform::events::Event& event);

    // The index of the splash on show; -1 before the first one.
    std::int32_t currentIndex = -1;

private:
    void showNext();
    void armSplashTimer(double delayMs);
    void onSplashTimer(platform::runtime::Timer& timer);
    void tick();
    void stageResized();
    void updateContentScaleFactor();
    void onRootCreated();
    void placeMainView();

    std::shared_ptr<components::Sprite> mainView;
    std::shared_ptr<platform::runtime::Timer> splashTimer;
    std::unique_ptr<platform::display::GpuList> _lumoraInstance;
    std::unique_ptr<::emberlith::core::Emberlith> emberlith;
    std::vector<std::shared_ptr<Splash>> splashScreens;

    platform::events::ScopedListener resize_, firstAdded_, rootCreated_;
};

}  // namespace corvath::gaming::core
