#pragma once
// The play screen's world for tests: the screens' start (ScreenWorld.h) on a
// headless stage (768 x 1024, screen DPI 160, the virtual clock at 64 frames
// per second by default), the common textures loaded (the particles' images
// and the backdrop's), the English locale, a model with one room of the
// levels a test adds (showing the 2013 backdrop), the level texture state
// (made, not loaded), and the play screen, made on first use with the
// fixture items registered in its pool. It records the bubbling screen
// requests the play screen sends ("closePoPup pause", "switchToState score").
// Process-wide state is reset around it.
//   PlayWorld w;
//   auto level = w.addLevel(90000, 3, w.generator({{"paperBoxRandomizer", {1, 1, 1, 1, UNLIMITED, 1}}}));
//   w.startPlay(level);
//   w.advance(500);                           // the first tick spawns a box
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ScreenWorld.h"
#include "framework/core/async/Future.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/utils/ClassFactory.h"
#include "game/model/Model.h"
#include "game/views/GameView.h"
#include "platform/display/GpuList.h"
#include "platform/runtime/Input.h"
#include "support/FrameworkRoot.h"
#include "support/ScopedEnv.h"

namespace corvath::gaming::components {
class Timer;
}
namespace corvath::games::brambletap::model {
class Level;
class Room;
}  // namespace corvath::games::brambletap::model

namespace corvath::games::brambletap::views::test {

// A model with one room, "roomOne" with the 2013 backdrop, selected; it
// counts its saves.
class PlayModel : public model::Model {
public:
    PlayModel();
    void save(StoreData& data) override;

    const std::shared_ptr<model::Room> room;
    int saves = 0;
};

struct PlayWorldOptions {
    bool loadSounds = false;  // the game's sound catalogue, from the packaged files
    // The game's own item classes in the pool; without them it starts empty.
    bool gameItems = false;
    // The fixture box, gift and candy registered in the pool under the paper
    // box, toy part and candy getters, each where no game class is.
    bool fixtures = true;
    double frameRate = 64;  // 50 makes 300 ms a whole number of frames
    int width = 768;        // the stage's size; 384 x 512 keeps screenshots small
    int height = 1024;
};

class PlayWorld {
public:
    // A randomizer's six settings, in its constructor's order.
    struct Chance {
        double initialValue, minValue, maxValue, repeatValue;
        std::uint32_t totalCount;
        double speed;
    };
    static constexpr std::uint32_t UNLIMITED = 0xFFFFFFFF;
    static constexpr double FRAME_MS = 1000.0 / 64;

    explicit PlayWorld(const PlayWorldOptions& options = {});
    ~PlayWorld();
    PlayWorld(const PlayWorld&) = delete;
    PlayWorld& operator=(const PlayWorld&) = delete;

    // A generator template with these slots.
    static std::shared_ptr<gaming::utils::ClassFactory> generator(
        const std::vector<std::pair<std::string, Chance>>& slots);
    // A toy level of the room ("levelTank" by default) with `parts` parts at
    // (10 i, 20 i) and the generator.
    std::shared_ptr<model::Level> addLevel(double timeLimitMs, int parts,
                                           std::shared_ptr<gaming::utils::ClassFactory> generator,
                                           std::string uid = "levelTank");

    GameView& view();
    const std::shared_ptr<GameView>& viewPtr();
    PlayModel& model() { return *model_; }
    // The play screen's countdown.
    gaming::components::Timer& countdown();
    platform::display::Juggler& main() { return gpu.juggler(); }
    bool clockRuns();

    // Selects and starts the level (as its card does), then puts the play
    // screen on the stage (its backdrop's pictures hidden, to draw frames
    // fast); endPlay takes it off.
    void startPlay(const std::shared_ptr<model::Level>& level);
    void endPlay();

    // Runs the loop until the future completes; whether it did within maxMs.
    bool complete(const std::shared_ptr<emberlith::core::async::Future>& future, double maxMs = 10000);
    // Runs the virtual clock (frames, timers, timeouts).
    void advance(double ms) { f.rt.advance(ms); }
    double frameMs() const { return frameMs_; }
    // A touch at a stage point, delivered at the next frame.
    void touch(platform::runtime::PointerPhase phase, double x, double y, int id = 0);
    void tap(double x, double y);

    // The screen requests so far, as "type state".
    std::vector<std::string> requests;

private:
    ScreenStateReset reset_;
    support::ScopedEnv system_{"PLATFORM_SYSTEM", "desktop"};

public:
    support::FrameworkRoot f;
    platform::display::GpuList gpu;

private:
    bool gameItems_;
    bool fixtures_;
    double frameMs_;
    std::shared_ptr<PlayModel> model_;
    std::shared_ptr<GameView> view_;
    platform::events::ScopedListener switchListener_, closeListener_;
};

}  // namespace corvath::games::brambletap::views::test
