#pragma once
// HelpRequest: how the falling items ask for a one-time hint. The caller
// names the hint (its index in the model's showHelp flags), what the hint
// points at (any display object, or none) and the delay in seconds of game
// time before it shows. While the hint is still due the request goes to the
// handler, which shows it (and checks the flag again when its delay ends);
// once the hint has been shown, or without a handler, a request does nothing.
// An index outside the flags is logged and ignored.
//   HelpRequest::show(game(), 2, self());          // the wooden box's hint after 1.5 s
//   HelpRequest::show(game(), 4, target, 0.5);
#include <functional>
#include <memory>

namespace platform::display {
class DisplayObject;
}

namespace corvath::games::brambletap::views {
class GameView;
}

namespace corvath::games::brambletap::views::help {

class HelpRequest {
public:
    using Target = std::shared_ptr<platform::display::DisplayObject>;
    using Handler = std::function<void(GameView& game, int index, Target target, double delaySec)>;

    static constexpr double DEFAULT_DELAY_SEC = 1.5;

    static void show(GameView& game, int index, Target target, double delaySec = DEFAULT_DELAY_SEC);

    // The handler that shows the hints (the hint view sets it; tests record
    // with it). None: requests do nothing.
    static void setHandler(Handler handler);

private:
    static Handler& handler();
};

}  // namespace corvath::games::brambletap::views::help
