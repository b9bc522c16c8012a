#pragma once
// LoadingView: the black screen with a loading caption, shown while slow
// screen changes load their assets and, as the navigator's hibernate view,
// while the assets are loaded again after a return from the background. The
// caption is "${loading}" (localised, following language changes) followed by
// dots that cycle ".", "..", "...", "" every 500 ms of wall-clock time while
// the view is on the stage:
//
//   edge                the caption                        the dots timer
//   added to the stage  made on the first showing; shows   started
//                       "${loading}" + dots
//   a tick              dots: one more, or none after      runs on
//                       three; shown again
//   removed             kept                               stopped (the dots are
//                                                          kept, so the next showing
//                                                          goes on with the cycle)
#include <cstdint>
#include <memory>
#include <string>

#include "framework/gaming/components/Quad.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/components/TextField.h"
#include "platform/events/ScopedListener.h"

namespace platform::runtime {
class Timer;
}

namespace corvath::games::brambletap::views {

class LoadingView : public gaming::components::Sprite {
public:
    static constexpr double DOTS_DELAY_MS = 500;
    static constexpr std::int32_t DOTS_REPEAT_COUNT = 2147483647;
    static constexpr const char* LOADING_TEXT = "${loading}";

    LoadingView();
    ~LoadingView() override;

    // The dots after a tick that found `dots`: one more, or none after three.
    static std::string nextDots(const std::string& dots);

protected:
    // Shows the caption with the current dots, making the text field first.
    void updateLoadingText();

    std::shared_ptr<gaming::components::Quad> background;
    std::string dots = ".";
    std::shared_ptr<platform::runtime::Timer> timer;
    std::shared_ptr<gaming::components::TextField> loadingMessage;  // none before the first showing

private:
    void addedToStageHandler();
    void removedFromStageHandler();
    void timerHandler();

    platform::events::ScopedListener addedToStage_, removedFromStage_, timerTick_;
};

}  // namespace corvath::games::brambletap::views
