#pragma once
// A headless runtime whose stage holds a classic container of the stage's
// size with the design canvas set, where a splash is shown at 100% x 100% as
// the application shell shows it. The globals are reset when it goes.
//   SplashStage s;
//   s.show(splash);
//   s.tap(10, 10);
#include <memory>

#include "framework/gaming/components/classic/Sprite.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/layouts/Rules.h"
#include "platform/runtime/Input.h"
#include "support/HeadlessRuntime.h"

namespace corvath::games::brambletap::views::splash::test {

class SplashStage {
public:
    explicit SplashStage(int width = 576, int height = 768)
        : rt({.width = width, .height = height}),
          host(std::make_shared<gaming::components::classic::Sprite>()) {
        resize(width, height);
        rt.stage().addChild(host);
    }
    ~SplashStage() { gaming::core::GameGlobals::gp_internal::resetForTests(); }
    SplashStage(const SplashStage&) = delete;
    SplashStage& operator=(const SplashStage&) = delete;

    // What the shell does on a stage resize: new globals, the host's new size.
    void resize(double width, double height) {
        gaming::core::GameGlobals::gp_internal::setDesignSize({768, 1024});
        gaming::core::GameGlobals::gp_internal::setStageSize({width, height});
        host->setActualSize(width, height);
    }
    void show(const std::shared_ptr<gaming::components::classic::Sprite>& splash) {
        using namespace gaming::layouts;
        host->addElement(splash, {$width(100)->pct(), $height(100)->pct()});
    }
    // A press and its release, handled at once.
    void tap(double x, double y) {
        using platform::runtime::PointerPhase;
        rt.runtime().injectPointer({.id = 0, .phase = PointerPhase::Began, .x = x, .y = y});
        rt.runtime().injectPointer({.id = 0, .phase = PointerPhase::Ended, .x = x, .y = y});
        rt.advance(0);
    }

    support::HeadlessRuntime rt;
    std::shared_ptr<gaming::components::classic::Sprite> host;
};

}  // namespace corvath::games::brambletap::views::splash::test
