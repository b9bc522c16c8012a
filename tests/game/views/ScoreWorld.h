#pragma once
// The result screen's world for tests: a started framework root and GPU list
// on a 384 x 512 headless stage (the design canvas at half size; frames at 64
// per second on the virtual clock), the game's system manager, the English
// locale, the font "Gabriela", the catalogues of "scoreState" loaded, a
// recording advertising extension, and a model of two rooms, "2013"
// (roomOne, open) and "2014" (roomTwo, locked), each with the levels a test
// gives it. It records the screen requests ("switchToState" states) and the
// stamp sounds played. Process-wide state is reset around it.
//   ScoreWorld w;
//   auto [tank, ufo] = w.levels(w.model().roomOne, "levelTank", "levelUfo");
//   w.arrive(tank, {.completed = true, .score = 12, .remainingTimeMs = 2500});
//   w.advance(2000);
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ScreenWorld.h"
#include "framework/gaming/components/Sprite.h"
#include "game/model/Model.h"
#include "game/views/GameScoreView.h"
#include "platform/ads/RecordingAds.h"
#include "platform/display/GpuList.h"
#include "platform/runtime/KeyValueStore.h"
#include "platform/vector/Bitmap.h"
#include "support/FrameworkRoot.h"
#include "support/ScopedEnv.h"

namespace corvath::games::brambletap::model {
class Level;
class Room;
}  // namespace corvath::games::brambletap::model

namespace corvath::games::brambletap::views::test {

// Two playable rooms, "2013" selected.
class ScoreModel : public model::Model {
public:
    ScoreModel();
    const std::shared_ptr<model::Room> roomOne;
    const std::shared_ptr<model::Room> roomTwo;
};

// What a play leaves in its level.
struct PlayResult {
    bool completed = false;
    std::uint32_t score = 0;
    std::uint32_t remainingTimeMs = 0;
};

class ScoreWorld {
public:
    static constexpr int WIDTH = 384;
    static constexpr int HEIGHT = 512;

    ScoreWorld();
    ~ScoreWorld();
    ScoreWorld(const ScoreWorld&) = delete;
    ScoreWorld& operator=(const ScoreWorld&) = delete;

    // Appends levels of these ids to the room (an advert level heads each
    // room already), locked as declared, the room's first toy level open.
    std::vector<std::shared_ptr<model::Level>> addLevels(const std::shared_ptr<model::Room>& room,
                                                         const std::vector<std::string>& uids);

    ScoreModel& model() { return *model_; }
    GameScoreView& view();

    // Selects the level and its room, leaves the play's result in it, and
    // puts the result screen on the stage, right after a frame.
    void arrive(const std::shared_ptr<model::Level>& level, const PlayResult& result);
    // Puts the result screen on the stage as it is; leave() takes it off.
    void show();
    void leave();
    void advance(double ms) { f.rt.advance(ms); }

    // The screen requests so far (their states), and the stamp sounds played.
    std::vector<std::string> requests;
    int stampSounds();
    // What the store "brambletap2013" holds.
    const nlohmann::ordered_json& stored();
    // The whole stage as it is drawn now.
    std::shared_ptr<platform::vector::Bitmap> shot();

    const std::shared_ptr<platform::ads::RecordingAds> ads = std::make_shared<platform::ads::RecordingAds>();

private:
    ScreenStateReset reset_;
    support::ScopedEnv system_{"PLATFORM_SYSTEM", "desktop"};

public:
    support::FrameworkRoot f{{.width = WIDTH, .height = HEIGHT}};
    platform::display::GpuList gpu{[] { return std::make_shared<gaming::components::Sprite>(); },
                                   {0, 0, double(WIDTH), double(HEIGHT)}};

private:
    std::shared_ptr<ScoreModel> model_;
    std::shared_ptr<GameScoreView> view_;
    platform::events::ScopedListener switchListener_;
};

}  // namespace corvath::games::brambletap::views::test
