#pragma once
// GameSplashPuzzle: the second start-up splash, shown while the first loads
// run. Over an opaque white fill (it hides the GPU layer on which the menu is
// built) it shows the splash background, the title, the loading caption and,
// in a 538 x 538 ScaleBox 85% of the splash wide, a picture covered by sixteen
// puzzle pieces under a grid. One piece vanishes every 1500 ms of wall-clock
// time from the first addition to the stage (alpha does not stop it). When the
// game is ready, readyToRemoveSplash() swaps the caption for a blinking tap
// prompt. The splash ends by calling its end callback on a touch-down on the
// prompt, or on the piece tick after the last piece (the seventeenth, 25 500 ms
// after the first addition). It is made not removable: the application
// releases it from the end callback.
//
//   state      added to stage        piece tick                 readyToRemoveSplash  touch-down  removed
//   waiting    built, all pieces in  -                          -                    -           -
//              parts, timer started:
//              showing
//   showing    nothing (a re-add)    hides one piece of parts;  prompting            -           gone
//                                    none left: ended
//   prompting  nothing               as showing                 -                    ended       gone
//   ended      nothing               -                          -                    -           gone
//   gone       nothing               -                          -                    -           -
// Entering "ended" stops the piece timer and the touch listener, then calls
// the end callback: once, however many taps and ticks follow. The prompt goes
// on blinking until the splash leaves the stage; "gone" stops the timer and
// drops every listener of the splash (stage, touch, frame).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/gaming/components/classic/Splash.h"
#include "framework/gaming/components/classic/SymbolElement.h"
#include "platform/events/ScopedListener.h"

namespace platform::runtime {
class Timer;
}

namespace corvath::games::brambletap::views::splash {

class ScaleBox;

class GameSplashPuzzle : public gaming::components::classic::Splash {
public:
    static constexpr double PIECE_DELAY_MS = 1500;
    static constexpr std::int32_t PIECE_REPEAT_COUNT = 2147483647;
    static constexpr int PIECE_COUNT = 16;
    static constexpr double PUZZLE_VIEW_SIZE = 538;
    static constexpr std::uint32_t FILL_COLOR = 0xFFFFFF;

    enum class State { Waiting, Showing, Prompting, Ended, Gone };

    // removeCallback: the end of the splash (the application's removePuzzleSplash).
    explicit GameSplashPuzzle(std::function<void()> removeCallback);
    ~GameSplashPuzzle() override;

    // Replaces the loading caption by the blinking tap prompt, from which a
    // touch-down ends the splash; only while showing (before its first
    // addition, once prompting or ended it does nothing). The piece timer runs on.
    void readyToRemoveSplash();
    // Lays the children out, then, with both values numbers, fills w x h white
    // beneath them.
    void setActualSize(double w, double h) override;

    State state() const { return state_; }

    // The index of the piece that a tick hides, for r in [0, 1) and count
    // pieces left: the nearest whole number to r x (count - 1).
    static std::size_t pieceIndex(double r, std::size_t count);

protected:
    void createChildren() override;

    using Symbol = gaming::components::classic::SymbolElement;

    std::function<void()> removeCallback;
    std::shared_ptr<platform::runtime::Timer> timer;
    // PuzzlePart1 to PuzzlePart16, and those of them not hidden yet.
    std::vector<std::shared_ptr<Symbol>> partsOriginal;
    std::vector<std::shared_ptr<Symbol>> parts;
    std::shared_ptr<ScaleBox> scaleBox;
    // The loading caption, then the tap caption.
    std::shared_ptr<Symbol> loadingMessage;
    double lastTime = 0;  // milliseconds of the runtime's clock at the last blink step
    bool forward = false;

private:
    void addedToStageHandler();
    void removedFromStageHandler();
    void timerHandler();
    void blink();
    void end();

    State state_ = State::Waiting;
    platform::events::ScopedListener addedToStage_, removedFromStage_, timerTick_, touch_, enterFrame_;
};

}  // namespace corvath::games::brambletap::views::splash
