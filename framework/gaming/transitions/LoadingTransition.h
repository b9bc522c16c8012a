#pragma once
// LoadingTransition: a change through an intermediate view (a black or a
// loading screen) that waits for the incoming state's assets. The
// intermediate state is built by the application and not registered with the
// navigator; many loading transitions may share it (and so its one view).
//   auto loading = std::make_shared<ViewState>(viewClass<LoadingView>());
//   navigator->addTransition(std::make_shared<LoadingTransition>("switchToState", "rooms", "menu", loading));
//
// Lifecycle of one play (each phase is a new ParallelFadeTransition of
// `duration` ms):
//   | phase        | edge that enters it           | what happens                            |
//   |--------------|-------------------------------|-----------------------------------------|
//   | fading out   | play()                        | outgoing -> intermediate; the inter-    |
//   |              |                               | mediate state takes the outgoing        |
//   |              |                               | state's asset state, so this fade loads |
//   |              |                               | and releases nothing (without an        |
//   |              |                               | outgoing state it takes none: the whole |
//   |              |                               | current asset state is released)        |
//   | waiting      | the first fade completed      | the navigator switches to the incoming  |
//   |              |                               | state's assets (bundles it does not     |
//   |              |                               | share are released); no time limit      |
//   | fading in    | the switch's future completed | intermediate -> incoming                |
//   | idle         | the second fade completed     | the callback                            |
// ViewEvents: "removing" to the outgoing and "adding" to the intermediate view
// at the start, "removed" and "added" after the first fade, "removing" to the
// intermediate and "adding" to the incoming view once the assets are loaded,
// "removed" and "added" after the second fade. With the same asset state on
// both sides the switch completes on the next frame, so the whole change lasts
// about twice `duration` (the wait adds at most a frame). end() does nothing:
// both phases always run.
// Should the navigator move on meanwhile (or go), the next step takes the
// intermediate view off, switches nothing and calls back.
#include <memory>

#include "framework/gaming/transitions/BasicTransition.h"

namespace corvath::gaming::transitions {

class ParallelTransition;

class LoadingTransition : public BasicTransition {
public:
    // loadingViewState is required (std::logic_error without).
    LoadingTransition(std::string trigger, std::string fromState, std::string toState,
                      std::shared_ptr<ViewState> loadingViewState);

    bool isPlaying() const override { return _isPlaying; }
    void play(std::shared_ptr<ViewState> from, std::shared_ptr<ViewState> to, Callback callback = nullptr,
              Values params = {}) override;
    void end() override {}

    // ms, for each of the two cross-fades.
    double duration = 300;
    std::shared_ptr<ViewState> loadingViewState;

protected:
    virtual void fromTransitionComplete();
    virtual void textureLoaded();
    virtual void toTransitionComplete();

    bool _isPlaying = false;
    // The cross-fade of the current phase.
    std::shared_ptr<ParallelTransition> parallel;

private:
    // Plays one cross-fade; `next` runs when it completes, unless a newer play began.
    void fade(std::shared_ptr<ViewState> from, std::shared_ptr<ViewState> to,
              void (LoadingTransition::*next)());
    // The navigator moved on: the intermediate view goes, nothing else changes.
    void abandon();
    unsigned play_ = 0;
};

}  // namespace corvath::gaming::transitions
