#pragma once
// GameView: the play screen (state "game"). It plays the selected level of
// the selected room: the room's backdrop with the item layer inside it, the
// toy's placeholder picture that fills up with the collected parts, the candy
// counter, the countdown and the pause button. It hosts the level generator,
// the item pool, the particles and the hint layer, which reach it through its
// public members and pick operations. Made once (the navigator keeps it); a
// play begins when it is added to the stage and ends when it is removed.
//
// Clocks: `juggler`, the game juggler, runs the play (countdown, generator,
// items, hint delays, snowfall) and is in the main juggler only while the
// play runs; pause, a shown hint bubble and the end of the play take it out.
// The flights, pulses and the slow-motion envelope run on the main juggler.
//
// A play ends once. The last part collected before the countdown's 0
// completes it when the first part flight that finds the level complete lands
// (candies collected during the flight count; the countdown reaching 0 then
// fails nothing): the level's score and remaining time are recorded, the
// model is saved, the items are cleared and the toy pulses. Otherwise the
// countdown's 0 fails it: the countdown pulses and the items stand still. From
// the countdown's 0, and once the completion has begun, the item layer takes
// no touches; after the end, picks change nothing. Either way the screen then
// asks once for "score" (closing the pause pop-up first).
//
//   play state     entered by                            picks   clock
//   off            construction, removal from the stage  -       out
//   running        addition to the stage                 yes     in, unless paused or a bubble shows
//   last part      the last part collected               yes     as running
//   completed      the first flight finding it complete  no      out
//   failed         the countdown's 0 while running       no      out
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/utils/ClassInfo.h"
#include "framework/gaming/components/Sprite.h"
#include "platform/display/Texture.h"
#include "platform/events/ScopedListener.h"

namespace corvath::gaming::components {
class Button;
class Image;
class TextField;
class Timer;
}  // namespace corvath::gaming::components
namespace corvath::gaming::binding {
class IBinding;
}
namespace emberlith::core::audio {
class IAudio;
}
namespace corvath::games::brambletap::factories {
class GameFactory;
class LevelFactory;
class ParticleFactory;
}  // namespace corvath::games::brambletap::factories
namespace corvath::games::brambletap::model {
class Level;
class Model;
class Part;
class Room;
}  // namespace corvath::games::brambletap::model
namespace corvath::games::brambletap::textures {
class GameTextures;
class LevelCommonTextures;
class LevelTextureState;
}  // namespace corvath::games::brambletap::textures

namespace corvath::games::brambletap::views {

namespace game {
class GameItem;
class GameJuggler;
}  // namespace game
namespace help {
class IHelpBubble;
}

class GameView : public gaming::components::Sprite {
public:
    using Sprite = gaming::components::Sprite;
    static constexpr std::string_view QUALIFIED_NAME = "com.corvath.games.brambletap.views::GameView";

    enum class PlayState { Off, Running, LastPart, Completed, Failed };

    // Seconds a time item adds or takes; the slow motion's hold in ms.
    static constexpr double TIME_PLUS_SEC = 5;
    static constexpr double TIME_MINUS_SEC = -10;
    static constexpr double SLOW_TIME_HOLD_MS = 10000;
    static constexpr double PART_FLIGHT_MS = 300;

    // Needs the game model and the level texture state registered, and a
    // started framework root (for the sounds).
    GameView();
    ~GameView() override;

    const std::shared_ptr<game::GameJuggler> juggler;
    // The item layer, over the whole screen inside the backdrop.
    const std::shared_ptr<Sprite> gameContainer;
    // The hint layer, over the whole screen; its children take no touches.
    const std::shared_ptr<Sprite> helpContainer;
    std::shared_ptr<factories::ParticleFactory> particleFactory;
    std::shared_ptr<factories::GameFactory> factory;
    // The generator of the current play; replaced at every play start.
    std::shared_ptr<factories::LevelFactory> levelFactory;

    std::uint32_t candiesCount() const { return _candiesCount; }
    // Shows the count with at least two digits; above 0 also the jar's
    // particles and a pulse of the counter.
    void setCandiesCount(std::uint32_t count);

    // What the items report when they are collected (nothing once the play
    // has ended). The gift is still in the item layer, where its part's
    // picture starts its flight to the toy.
    void pickCandy(game::GameItem& candy);
    void pickGiftPart(game::GameItem& gift, const std::shared_ptr<model::Part>& part);
    void pickTimePlus();
    void pickTimeMinus();
    void pickSlowTime();

    // Releases every item of the item layer and every hint bubble of the help
    // layer (each from the last child to the first), withdraws the hints still
    // waiting for their bubble, and takes a snowfall away.
    void clear();
    // Closes the pause pop-up and asks for the result screen.
    void switchToScore();
    // A change of screen asked for by another view (the pause pop-up's restart
    // or menu) leaves an ended play: its ending no longer asks for the result.
    void screenRequested(platform::events::Event& event);

    // For the hints: the game juggler out of the main juggler, and back in
    // when the play runs, is not paused and no hint bubble is shown.
    void stopClock();
    void resumeClock();
    // For the hints: while at least one block is held the item layer takes no
    // touches (nor does it after the countdown's 0 or the completion).
    void blockItemTouches();
    void unblockItemTouches();
    // For the hints: a hint waiting for its bubble, withdrawn by clear() so
    // that it never darkens the next play or keeps its items untouchable.
    void holdPendingHint(std::weak_ptr<help::IHelpBubble> hint);

    PlayState playState() const { return state_; }
    bool isPlaying() const { return state_ == PlayState::Running || state_ == PlayState::LastPart; }

    // Where a collected part lands in the toy box: the toy picture shown at
    // (toyX, toyY), toyWidth wide, drawn from a texture toyTextureWidth wide
    // at the content scale; unit is one "rcpx" in the toy box's pixels; the
    // part's offset is in the drawing's design units and its texture is
    // partWidth x partHeight.
    struct Landing {
        double x, y, width, height;
    };
    static Landing partLanding(double toyX, double toyY, double toyWidth, double toyTextureWidth,
                               double contentScale, double unit, const model::Part& part, double partWidth,
                               double partHeight);

private:
    void addedToStage();
    void removedFromStage();
    void buildBackdrop();
    void rebuildToy();
    void roomChanged();
    void pauseChanged(bool paused);
    std::shared_ptr<model::Level> selectedLevel() const;
    void partLanded(unsigned play);
    void completionSequence();
    void failureSequence();
    void updateItemTouches();
    bool hasHelpBubble() const;
    void playMusic();
    // A part's texture by level id and part index (none until its catalogue has loaded).
    std::shared_ptr<platform::display::Texture> partTexture(const std::string& levelId, int index) const;

    std::shared_ptr<model::Model> _model;
    std::vector<std::weak_ptr<help::IHelpBubble>> pendingHints_;
    std::shared_ptr<model::Room> room;
    std::shared_ptr<Sprite> city;
    std::shared_ptr<gaming::components::Timer> timer;
    std::shared_ptr<Sprite> toyContainer;
    std::shared_ptr<gaming::components::Image> toy;
    std::shared_ptr<Sprite> candyJarBox;
    std::shared_ptr<gaming::components::Image> candyJar;
    std::shared_ptr<gaming::components::TextField> candyJarTxt;
    std::shared_ptr<gaming::components::Button> pauseButton;
    std::shared_ptr<emberlith::core::audio::IAudio> gameMusic;
    std::shared_ptr<textures::LevelTextureState> levelTextureState;
    std::shared_ptr<textures::LevelCommonTextures> levelCommonTextures;
    std::shared_ptr<textures::GameTextures> gameTextures;

    std::uint32_t _candiesCount = 0;
    PlayState state_ = PlayState::Off;
    unsigned play_ = 0;  // numbers the plays, so that a late callback of an earlier one does nothing
    int touchBlocks_ = 0;
    bool touchesEnded_ = false;  // the countdown's 0 or the completion: no more touches this play

    std::shared_ptr<gaming::binding::IBinding> selectedLevelLink_;
    platform::events::ScopedListener roomListener_, levelListener_, pauseListener_;
    platform::events::ScopedListener addedListener_, removedListener_, pauseButtonListener_;
    platform::events::ScopedListener activateListener_, deactivateListener_, contextListener_;
    // Screen requests that pass the screen's container while it is on the stage.
    platform::events::ScopedListener requestListener_;
};

}  // namespace corvath::games::brambletap::views
