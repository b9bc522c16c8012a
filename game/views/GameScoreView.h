#pragma once
// GameScoreView: the level result screen (state "score"), reached from the
// play screen when a level ends. It shows the selected level of the selected
// room as the play left it (completed, score, remainingTime), and is the only
// place where a best score is raised and the model's unlock rules run. Made
// once by the navigator and kept: everything that depends on the result runs
// at each arrival (addition to the stage), in this order:
//   1. the room's still backdrop (rebuilt only when the room's class changes);
//   2. the status "${level_completed}" in white or "${level_failed}" in red,
//      pulsing (scale 1.2 from 200 to 500 ms, back to 1 from 700 to 1200 ms);
//   3. the toy: finished after a completion, the placeholder after a failure;
//   4. after a completion only: the score panel with "${game_time} SS:t"
//      counting down to "${total_score}" and "x NN" counting up to the total
//      (candies + seconds left, rounded half up, x candiesPerSecond) in
//      2000 ms; the best score raised; the bonus rule; the stamps of a new best
//      score (above an earlier non-zero one) and of an unlocked bonus level,
//      one after the other, each with its sound 400 ms after it starts;
//   5. after every result: the next-level rule, the room rule, the save, and
//      an interstitial request for a level marked for one.
// The count, the pulse and the stamps run on the main juggler, the stamp
// sounds on wall-clock timeouts. Each arrival starts clean, and removal from
// the stage ends what the last one left running: both stamps hidden and their
// fly-ins and pending sounds stopped, the count and the pulse stopped. So a
// player who leaves early never finds a stamp, a sound or a count of an
// earlier result on the next one.
//
// Buttons: restart starts the level again ("game"); next goes to the level
// that the next-level rule opened ("game"), else to the room's level list;
// menu goes to the level list, placed on that next level when there is one.
// A room named "2013" has the list "roomOne", "2014" "roomTwo", any other
// room the room list "rooms". Requests are "switchToState" ViewStateEvents.
//
// Needs the game model registered and, to draw, LevelCommonTextures,
// GameTextures, CommonTextures and GameAudioBundle (the asset state
// "scoreState"). Arriving without a selected room or level logs an error
// and shows only the backdrop and the buttons.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/gaming/components/Sprite.h"
#include "platform/events/ScopedListener.h"
#include "platform/runtime/Timeout.h"

namespace corvath::gaming::components {
class Button;
class Image;
class TextField;
}  // namespace corvath::gaming::components
namespace corvath::gaming::effects {
class IAnimation;
}
namespace emberlith::core::audio {
class IAudio;
}
namespace corvath::games::brambletap::model {
class Level;
class Model;
class Room;
}  // namespace corvath::games::brambletap::model
namespace corvath::games::brambletap::views::components {
class CityLayer;
}

namespace corvath::games::brambletap::views {

class GameScoreView : public gaming::components::Sprite {
public:
    using Sprite = gaming::components::Sprite;
    using Image = gaming::components::Image;
    using TextField = gaming::components::TextField;
    using Button = gaming::components::Button;

    static constexpr std::string_view QUALIFIED_NAME = "com.corvath.games.brambletap.views::GameScoreView";

    static constexpr std::uint32_t COMPLETED_COLOR = 0xFFFFFF;
    static constexpr std::uint32_t FAILED_COLOR = 0xFF0000;
    static constexpr double COUNT_MS = 2000;
    // Where a stamp flies in from, relative to its resting place (acpx), and
    // how much larger it starts.
    static constexpr double STAMP_OFFSET_X = 80;
    static constexpr double STAMP_OFFSET_Y = -80;
    static constexpr double STAMP_START_SCALE = 2;
    static constexpr double STAMP_DELAY_MS = 300;
    static constexpr double STAMP_FLIGHT_MS = 300;
    static constexpr double STAMP_SOUND_MS = 400;
    // The stamps' resting places (their centres, acpx) and size (rcpx).
    static constexpr double BEST_SCORE_X = 560;
    static constexpr double BEST_SCORE_Y = 230;
    static constexpr double BONUS_LEVEL_X = BEST_SCORE_X + 40;
    static constexpr double BONUS_LEVEL_Y = BEST_SCORE_Y + 100;
    static constexpr double STAMP_WIDTH = 170;
    static constexpr double STAMP_HEIGHT = 168;

    GameScoreView();
    ~GameScoreView() override;

    // The total a completed play scores: its candies plus its remaining
    // seconds (rounded half up) times the level's candiesPerSecond.
    static std::uint32_t totalScore(const model::Level& level);

    // The displayed remaining time (ms) and score; -1 until first set. A
    // value is cut toward zero; a new one rewrites its label.
    std::int32_t remainingTime() const { return _remainingTime; }
    void setRemainingTime(double value);
    std::int32_t score() const { return _score; }
    void setScore(double value);

    // "remainingTime" and "score" for the counting animation.
    bool hasNumber(std::string_view name) const override;
    double getNumber(std::string_view name) const override;
    void setNumber(std::string_view name, double value) override;

    // The selected room, following the model's selection.
    const std::shared_ptr<model::Room>& room() const { return _room; }
    // What the latest arrival's next-level rule gave (the next and menu
    // buttons read it), and the latest completion's bonus rule.
    const std::shared_ptr<model::Level>& nextLevel() const { return _nextLevel; }
    const std::shared_ptr<model::Level>& nextBonusLevel() const { return _nextBonusLevel; }

    // The elements, back to front (the backdrop is made at arrival).
    const std::shared_ptr<components::CityLayer>& city() const { return _city; }
    const std::shared_ptr<Image> levelBackground;
    const std::shared_ptr<Image> levelScoreBackground;
    const std::shared_ptr<TextField> levelStatusTxt;
    const std::shared_ptr<Sprite> toyContainer;
    const std::shared_ptr<Image>& toy() const { return _toy; }
    const std::shared_ptr<Image> bestScore;
    const std::shared_ptr<Image> bonusLevel;
    const std::shared_ptr<TextField> remainingTimeTxt;
    const std::shared_ptr<Image> candyScore;
    const std::shared_ptr<TextField> levelScoreTxt;
    const std::shared_ptr<Button> restartButton;
    const std::shared_ptr<Button> menuButton;
    const std::shared_ptr<Button> nextButton;

private:
    void roomSelectedHandler();
    void addedToStageHandler();
    void removedFromStageHandler();
    void buildBackdrop();
    void showToy(const model::Level& level, bool completed);
    // Raises the level's best score and starts the count; whether the best
    // score was beaten (a first completion never is).
    bool updateBestScore(model::Level& level);
    std::shared_ptr<gaming::effects::IAnimation> animateBestScore();
    std::shared_ptr<gaming::effects::IAnimation> animateBonusLevelUnlocked();
    std::shared_ptr<gaming::effects::IAnimation> animateStamp(
        const std::shared_ptr<Image>& stamp, const std::shared_ptr<emberlith::core::audio::IAudio>& sound);
    // Stops what an arrival started and puts both stamps back, hidden, at rest.
    void stopResultAnimations();

    void replyHandler();
    void nextHandler();
    void menuHandler();
    void navigateToRoom();
    void switchToState(std::string_view state);
    std::shared_ptr<model::Level> selectedLevel() const;

    std::shared_ptr<model::Model> _model;
    std::shared_ptr<model::Room> _room;
    std::shared_ptr<model::Level> _nextLevel;
    std::shared_ptr<model::Level> _nextBonusLevel;
    std::int32_t _remainingTime = -1;
    std::int32_t _score = -1;
    std::shared_ptr<components::CityLayer> _city;
    std::shared_ptr<Image> _toy;
    std::shared_ptr<emberlith::core::audio::IAudio> bestScoreAudio;
    std::shared_ptr<emberlith::core::audio::IAudio> levelUnlockedAudio;

    std::shared_ptr<gaming::effects::IAnimation> pulse_;
    std::shared_ptr<gaming::effects::IAnimation> count_;
    std::vector<std::shared_ptr<gaming::effects::IAnimation>> stampAnimations_;
    std::vector<platform::runtime::Timeout> stampSounds_;

    platform::events::ScopedListener roomListener_, addedListener_, removedListener_;
    platform::events::ScopedListener restartListener_, menuListener_, nextListener_;
};

}  // namespace corvath::games::brambletap::views
