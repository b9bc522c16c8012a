/*
 * Shows how the level just played ended and leads on from there. The constructor lays out the
 * fixed parts; whatever depends on the level is done again each time the view reaches the stage:
 * addedToStageHandler clears leftovers, picks the backdrop and the toy, records a new best score,
 * unlocks what follows and saves the model. A completed level also starts a count that turns
 * remaining time into score, and may stamp badges on the card. The level unlocked next is kept in
 * _nextLevel for the buttons. Running effects are stopped when the view leaves the stage or is
 * destroyed.
 */
#include "game/views/GameScoreView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <tuple>

#include "framework/core/audio/AudioBundle.h"
#include "framework/core/audio/IAudio.h"
#include "framework/core/textures/TextureBundle.h"
#include "framework/core/utils/Log.h"
#include "framework/gaming/binding/BindableBoolean.h"
#include "framework/gaming/binding/BindableObject.h"
#include "framework/gaming/binding/BindableUint.h"
#include "framework/gaming/components/Button.h"
#include "framework/gaming/components/Image.h"
#include "framework/gaming/components/TextField.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/core/SystemManager.h"
#include "framework/gaming/effects/Animate.h"
#include "framework/gaming/effects/Move.h"
#include "framework/gaming/effects/Parallel.h"
#include "framework/gaming/effects/Resize.h"
#include "framework/gaming/effects/Scale.h"
#include "framework/gaming/effects/Sequence.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/Brambletap.h"
#include "game/consts/ViewStates.h"
#include "game/model/Level.h"
#include "game/model/Model.h"
#include "game/model/Room.h"
#include "game/sounds/GameAudioBundle.h"
#include "game/textures/GameTextures.h"
#include "game/textures/LevelCommonTextures.h"
#include "game/views/ViewUtil.h"
#include "game/views/components/CityLayer.h"
#include "game/views/twoDigits.h"
#include "platform/ads/IInterstitialAds.h"

namespace corvath::games::brambletap::views {

using namespace gaming::layouts;
using consts::ViewStates;
using emberlith::core::audio::AudioBundle;
using emberlith::core::textures::TextureBundle;
using emberlith::core::utils::Log;
using gaming::binding::BindingEvent;
using gaming::core::GameGlobals;
using gaming::effects::Animate;
using gaming::effects::Animations;
using gaming::effects::IAnimation;
using gaming::effects::Move;
using gaming::effects::NaN;
using gaming::effects::Parallel;
using gaming::effects::Resize;
using gaming::effects::Scale;
using gaming::effects::Sequence;

namespace {

constexpr const char* FONT = "Gabriela";
// The status text waits 200 ms, grows for 300 ms to 1.2 times its size and shrinks for 500 ms back
// to 1.0, so the pulse is over one second after it was started.
constexpr double STATUS_PULSE_DELAY_MS = 200;
constexpr double STATUS_GROW_MS = 300;
constexpr double STATUS_SHRINK_MS = 500;
constexpr double STATUS_PULSE_SCALE = 1.2;

// A value written by the count, cut toward zero and kept in range.
std::int32_t wholeValue(double value) {
    // NaN has to go first: it fails both comparisons below and would reach the cast, which is
    // undefined for it. The two limits do the same service for infinities and for values an int32
    // cannot hold.
    if (std::isnan(value)) return 0;
    const double cut = std::trunc(value);
    if (cut >= double(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (cut <= double(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(cut);
}

// All texts start in the completed colour; only the status text gets another one later, when a
// level has failed.
std::shared_ptr<gaming::components::TextField> label(std::string text, double fontSize, const char* hAlign) {
    auto field = std::make_shared<gaming::components::TextField>(std::move(text), FONT, fontSize,
                                                                 GameScoreView::COMPLETED_COLOR);
    field->setAutoScale(true);
    field->setHAlign(hAlign);
    field->setVAlign("center");
    field->setTouchable(false);
    return field;
}

// With the pivot in the middle, x and y name the stamp's centre, so a stamp that changes size
// while it flies stays centred on its path. The constructor and stopResultAnimations both use
// these rules, which keeps the resting place the same in both.
Layouts stampRules(double x, double y) {
    return {$width(GameScoreView::STAMP_WIDTH)->rcpx(),
            $height(GameScoreView::STAMP_HEIGHT)->rcpx(),
            $pivotX(50)->pct(),
            $pivotY(50)->pct(),
            $x(x)->acpx(),
            $y(y)->acpx()};
}

}  // namespace

// The pictures and button sounds are read from the shared bundles once, here. The toy's picture is
// the exception: showToy fetches it for every showing.
GameScoreView::GameScoreView()
    : levelBackground(
          std::make_shared<Image>(TextureBundle::get<textures::LevelCommonTextures>()->levelBackground())),
      levelScoreBackground(std::make_shared<Image>(
          TextureBundle::get<textures::LevelCommonTextures>()->levelScoreBackground())),
      levelStatusTxt(label("", 108, "center")),
      toyContainer(std::make_shared<Sprite>()),
      bestScore(std::make_shared<Image>(TextureBundle::get<textures::GameTextures>()->bestScore())),
      bonusLevel(
          std::make_shared<Image>(TextureBundle::get<textures::LevelCommonTextures>()->bonusLevelUnlocked())),
      remainingTimeTxt(label("", 60, "left")),
      candyScore(std::make_shared<Image>(TextureBundle::get<textures::LevelCommonTextures>()->candyScore())),
      levelScoreTxt(label("", 80, "left")),
      restartButton(
          std::make_shared<Button>(TextureBundle::get<textures::GameTextures>()->restartUpButton(), "",
                                   TextureBundle::get<textures::GameTextures>()->restartDownButton(),
                                   AudioBundle::get<sounds::GameAudioBundle>()->clickSound())),
      menuButton(std::make_shared<Button>(TextureBundle::get<textures::GameTextures>()->menuUpButton(), "",
                                          TextureBundle::get<textures::GameTextures>()->menuDownButton(),
                                          AudioBundle::get<sounds::GameAudioBundle>()->clickSound())),
      nextButton(std::make_shared<Button>(TextureBundle::get<textures::GameTextures>()->nextUpButton(), "",
                                          TextureBundle::get<textures::GameTextures>()->nextDownButton(),
                                          AudioBundle::get<sounds::GameAudioBundle>()->clickSound())),
      _model(model::Model::getInstance()) {
    auto audio = AudioBundle::get<sounds::GameAudioBundle>();
    bestScoreAudio = audio->stampSound();
    levelUnlockedAudio = audio->stampSound();

    // Placed on the 768 x 1024 design canvas: the card a little above the
    // middle, the toy in its upper part, the score panel below the toy, the
    // stamps at the card's upper right, the buttons in a row at the bottom.
    for (const auto& picture : {levelBackground, levelScoreBackground, bestScore, bonusLevel, candyScore})
        picture->setTouchable(false);
    addElement(levelBackground,
               {$width(400)->rcpx(), $height(520)->rcpx(), $hCenter(0), $vCenter(-50)->rcpx()});
    addElement(levelScoreBackground,
               {$width(384)->rcpx(), $height(103)->rcpx(), $hCenter(0), $vCenter(140)->rcpx()});
    // The pivot is in the middle so that the pulse grows the text evenly to all sides.
    addElement(levelStatusTxt, {$width(500)->rcpx(), $height(100)->rcpx(), $pivotX(50)->pct(),
                                $pivotY(50)->pct(), $hCenter(0), $y(120)->acpx()});
    toyContainer->setTouchable(false);
    addElement(toyContainer,
               {$width(360)->rcpx(), $height(360)->rcpx(), $hCenter(0), $vCenter(-110)->rcpx()});
    // Stamps stay hidden until their fly-in switches them on.
    bestScore->setVisible(false);
    addElement(bestScore, stampRules(BEST_SCORE_X, BEST_SCORE_Y));
    bonusLevel->setVisible(false);
    addElement(bonusLevel, stampRules(BONUS_LEVEL_X, BONUS_LEVEL_Y));
    addElement(remainingTimeTxt,
               {$x(212)->acpx(), $y(606)->acpx(), $width(344)->rcpx(), $height(44)->rcpx()});
    addElement(candyScore, {$x(214)->acpx(), $y(654)->acpx(), $width(42)->rcpx(), $height(42)->rcpx()});
    addElement(levelScoreTxt, {$x(266)->acpx(), $y(652)->acpx(), $width(290)->rcpx(), $height(46)->rcpx()});
    addElement(restartButton, {$hCenter(-130)->rcpx(), $bottom(60)->rcpx()});
    addElement(menuButton, {$hCenter(0)->rcpx(), $bottom(60)->rcpx()});
    addElement(nextButton, {$hCenter(130)->rcpx(), $bottom(60)->rcpx()});

    restartListener_ = ViewUtil::onTriggered(*restartButton, [this] { replyHandler(); });
    menuListener_ = ViewUtil::onTriggered(*menuButton, [this] { menuHandler(); });
    nextListener_ = ViewUtil::onTriggered(*nextButton, [this] { nextHandler(); });

    // Called once by hand so that _room is set even if the selection never changes after this view
    // is built.
    roomSelectedHandler();
    roomListener_ = _model->selectedRoom->scoped(
        _model->selectedRoom->bindListener([this](BindingEvent&) { roomSelectedHandler(); }));
    // Results are worked out on arrival on the stage and not here, so one instance can show any
    // number of results in turn.
    addedListener_ = ViewUtil::onAddedToStage(*this, [this] { addedToStageHandler(); });
    removedListener_ = ViewUtil::onRemovedFromStage(*this, [this] { removedFromStageHandler(); });
}

// The view may die without having been shown, so pulse_ and count_ can still be null. The entries
// of stampAnimations_ need no such test, as animateStamp stores only effects it has just made.
GameScoreView::~GameScoreView() {
    // The effects and timeouts call back into this view.
    for (auto* animation : {&pulse_, &count_})
        if (*animation) (*animation)->dispose();
    for (auto& animation : stampAnimations_) animation->dispose();
}

std::uint32_t GameScoreView::totalScore(const model::Level& level) {
    // Counting half seconds, adding one and halving rounds to the nearest second: 1499 ms gives (2
    // + 1) / 2 = 1, and 1500 ms gives (3 + 1) / 2 = 2. Less than 500 ms earns nothing.
    const std::uint32_t seconds = (level.remainingTime / 500 + 1) / 2;  // halves go up
    return level.score + seconds * level.candiesPerSecond;
}

// The count writes many fractional values; text is rebuilt only when the whole millisecond
// changes.
void GameScoreView::setRemainingTime(double value) {
    const std::int32_t time = wholeValue(value);
    if (time == _remainingTime) return;
    _remainingTime = time;
    // Tenths are cut, not rounded: 12345 ms shows 12 seconds and 3 tenths. At zero the time has
    // been used up by the count, so the label changes to announce the total that the score beside
    // it has then reached.
    if (time > 0) {
        remainingTimeTxt->setText("${game_time} " + twoDigits(std::uint32_t(time / 1000)) + ":" +
                                  std::to_string(time % 1000 / 100));
    } else {
        remainingTimeTxt->setText("${total_score}");
    }
}

void GameScoreView::setScore(double value) {
    const std::int32_t score = wholeValue(value);
    if (score == _score) return;
    _score = score;
    // A negative score is shown as 0, since the cast to unsigned would turn it into a huge number.
    levelScoreTxt->setText("x " + twoDigits(std::uint32_t(std::max(score, 0))));
}

// The count addresses its two values by name, so hasNumber, getNumber and setNumber must know the
// same names. A further animated value needs a branch in all three; other names go on to Sprite.
bool GameScoreView::hasNumber(std::string_view name) const {
    return name == "remainingTime" || name == "score" || Sprite::hasNumber(name);
}

double GameScoreView::getNumber(std::string_view name) const {
    if (name == "remainingTime") return _remainingTime;
    if (name == "score") return _score;
    return Sprite::getNumber(name);
}

void GameScoreView::setNumber(std::string_view name, double value) {
    if (name == "remainingTime") {
        setRemainingTime(value);
    } else if (name == "score") {
        setScore(value);
    } else {
        Sprite::setNumber(name, value);
    }
}

void GameScoreView::roomSelectedHandler() {
    _room = _model->selectedRoom->valueAs<model::Room>();
}

// Null when no room is selected, so callers test the result before using it.
std::shared_ptr<model::Level> GameScoreView::selectedLevel() const {
    return _room ? _room->selectedLevel->valueAs<model::Level>() : nullptr;
}

// The order matters: old effects are stopped and the stamps put back before new ones start, and
// saving comes after the best score and the unlocks so that the saved model holds them.
void GameScoreView::addedToStageHandler() {
    stopResultAnimations();
    buildBackdrop();

    auto level = selectedLevel();
    const bool completed = level && level->completed->value();
    levelScoreBackground->setVisible(completed);
    remainingTimeTxt->setVisible(completed);
    candyScore->setVisible(completed);
    levelScoreTxt->setVisible(completed);
    if (!level) {
        Log::error("The result screen has no level to show: no room or level is selected.");
        levelStatusTxt->setText("");
        toyContainer->removeChildren();
        _toy = nullptr;
        // Without a level nothing is unlocked or saved, and no effect is started.
        return;
    }

    levelStatusTxt->setText(completed ? "${level_completed}" : "${level_failed}");
    levelStatusTxt->setColor(completed ? COMPLETED_COLOR : FAILED_COLOR);
    pulse_ = std::make_shared<Sequence>(
        levelStatusTxt, NaN,
        Animations{std::make_shared<Scale>(nullptr, STATUS_GROW_MS, STATUS_PULSE_SCALE),
                   std::make_shared<Scale>(nullptr, STATUS_SHRINK_MS, 1.0)});
    pulse_->setDelay(STATUS_PULSE_DELAY_MS);
    pulse_->setTransition("linear");
    pulse_->setDisposeOnComplete(true);
    pulse_->play();

    showToy(*level, completed);

    if (completed) {
        // The level's own figures are shown first; the count started by updateBestScore sets out
        // from them.
        setRemainingTime(level->remainingTime);
        setScore(level->score);
        const bool improved = updateBestScore(*level);
        // After the new best score, so that the room total already holds it.
        _nextBonusLevel = _room->unlockNextBonusLevel();
        // With both stamps due, the bonus stamp is created only inside the callback of the first.
        // animateStamp starts its sound timer as soon as it is called, so creating both here would
        // let the second sound run ahead of its stamp.
        if (improved) {
            auto best = animateBestScore();
            if (_nextBonusLevel) best->setCompleteCallback([this] { animateBonusLevelUnlocked()->play(); });
            best->play();
        } else if (_nextBonusLevel) {
            animateBonusLevelUnlocked()->play();
        }
    }

    // Asked for after a failed level too. A null result means there is no level to go on to, and
    // the next button then leads back to the room.
    _nextLevel = _room->unlockNextGameLevel();
    _model->unlockNextGameRoom();
    // Without a system manager the results stay in memory only.
    if (auto* manager = GameGlobals::systemManager()) manager->saveModel(*_model);

    if (level->adRequired && platform::ads::interstitialAds().isSupported())
        Brambletap::loadAdnetInterstitial();
}

// Stops callbacks and pending sounds from going on behind the next screen.
void GameScoreView::removedFromStageHandler() {
    stopResultAnimations();
}

void GameScoreView::buildBackdrop() {
    const auto cityLayerClass = _room ? _room->cityLayerClass : nullptr;
    // A city of the right class is kept from the previous showing; only a room with another class
    // makes a new one.
    if (_city && cityLayerClass && _city->isInstanceOf(cityLayerClass)) return;
    if (_city) {
        removeElement(_city);
        _city = nullptr;
    }
    if (!cityLayerClass) {
        if (_room)
            Log::error("The room {0} names no backdrop class; the result screen shows none.", _room->uid);
        return;
    }
    _city = components::CityLayer::create(cityLayerClass, false, false);
    _city->setTouchable(false);
    // Index 0 puts the city behind the card and everything else the constructor added.
    addElementAt(_city, 0, {$width(100)->pct(), $height(100)->pct(), $hCenter(0), $bottom(0)});
}

void GameScoreView::showToy(const model::Level& level, bool completed) {
    toyContainer->removeChildren();
    _toy = std::make_shared<Image>(
        TextureBundle::get<textures::LevelCommonTextures>()->getLevelTextureById(level.uid, completed));
    _toy->setTouchable(false);
    toyContainer->addElement(_toy, {$fit(0), $hCenter(0), $vCenter(0)});
}

// Stores a higher total, starts the count, and returns whether an earlier best was beaten. With a
// best of 100, a total of 130 is stored and returns true, while 100 returns false. With a best of
// 0 the total is stored but returns false, so a first result gets no stamp.
bool GameScoreView::updateBestScore(model::Level& level) {
    const std::uint32_t total = totalScore(level);
    const std::uint32_t best = level.bestScore->value();
    const bool improved = total > best && best > 0;
    if (total > best) level.bestScore->setValue(total);

    // Time runs down to 0 while the score climbs to the total. With score 12, 8600 ms left and 2
    // candies per second, the score goes from 12 to 12 + 9 * 2 = 30. The view is its own target
    // through shared_from_this, so it has to be owned by a shared_ptr by now.
    count_ = std::make_shared<Parallel>(
        shared_from_this(), COUNT_MS,
        Animations{std::make_shared<Animate>(nullptr, NaN, "remainingTime", 0.0, double(level.remainingTime)),
                   std::make_shared<Animate>(nullptr, NaN, "score", double(total), double(level.score))});
    count_->setTransition("linear");
    count_->setDisposeOnComplete(true);
    count_->play();
    return improved;
}

std::shared_ptr<IAnimation> GameScoreView::animateBestScore() {
    return animateStamp(bestScore, bestScoreAudio);
}

std::shared_ptr<IAnimation> GameScoreView::animateBonusLevelUnlocked() {
    return animateStamp(bonusLevel, levelUnlockedAudio);
}

// Takes the stamp's present layout as the place to land, moves it to the enlarged, shifted start
// and returns an effect that brings it back. The caller must play that effect at once, because the
// sound's timer is already running. The stamp has to be at rest when this is called, or the
// shifted values would become its landing place.
std::shared_ptr<IAnimation> GameScoreView::animateStamp(
    const std::shared_ptr<Image>& stamp, const std::shared_ptr<emberlith::core::audio::IAudio>& sound) {
    const double x = stamp->getLayout($x)->value();
    const double y = stamp->getLayout($y)->value();
    const double w = stamp->getLayout($width)->value();
    const double h = stamp->getLayout($height)->value();
    stamp->setLayoutValue($x, x + STAMP_OFFSET_X);
    stamp->setLayoutValue($y, y + STAMP_OFFSET_Y);
    stamp->setLayoutValue($width, w * STAMP_START_SCALE);
    stamp->setLayoutValue($height, h * STAMP_START_SCALE);

    stampSounds_.emplace_back(
        [sound] {
            if (sound) sound->play();
        },
        STAMP_SOUND_MS);

    // The stamp becomes visible in no time at the start of the flight, so it stays hidden during
    // the delay although its layout has already moved.
    auto flyIn = std::make_shared<Parallel>(
        stamp, STAMP_FLIGHT_MS,
        Animations{std::make_shared<Animate>(nullptr, 0, "visible", 1.0),
                   std::make_shared<Move>(nullptr, NaN, x, y), std::make_shared<Resize>(nullptr, NaN, w, h)});
    flyIn->setDelay(STAMP_DELAY_MS);
    flyIn->setTransition("linear");
    flyIn->setDisposeOnComplete(true);
    // Kept so that stopResultAnimations and the destructor can dispose it in mid-flight.
    stampAnimations_.push_back(flyIn);
    return flyIn;
}

// Can be called at any time, also before the first showing and twice in a row: null effects are
// skipped and the lists are simply empty.
void GameScoreView::stopResultAnimations() {
    for (auto* animation : {&pulse_, &count_}) {
        if (*animation) (*animation)->dispose();
        *animation = nullptr;
    }
    for (auto& animation : stampAnimations_) animation->dispose();
    stampAnimations_.clear();
    stampSounds_.clear();  // cancels the sounds still pending

    // A pulse stopped halfway leaves the text enlarged, and the next pulse would start from that
    // size.
    levelStatusTxt->setScaleX(1);
    levelStatusTxt->setScaleY(1);
    // Back at rest, so that the next fly-in starts from the resting place.
    for (const auto& [stamp, x, y] : {std::tuple{bestScore, BEST_SCORE_X, BEST_SCORE_Y},
                                      std::tuple{bonusLevel, BONUS_LEVEL_X, BONUS_LEVEL_Y}}) {
        stamp->setVisible(false);
        stamp->addLayout(stampRules(x, y));
        // Applies the restored rules now, before animateStamp reads the layout values again.
        stamp->layout();
    }
}

// Restarts the same level, whether it was completed or failed; the selection stays as it is.
void GameScoreView::replyHandler() {
    if (auto level = selectedLevel()) level->start();
    switchToState(ViewStates::GAME);
}

void GameScoreView::nextHandler() {
    if (!_nextLevel) {
        navigateToRoom();
        return;
    }
    _room->selectedLevel->setValue(_nextLevel);
    switchToState(ViewStates::GAME);
}

// Moves the selection on to the unlocked level as the next button does, but shows the room instead
// of starting the game.
void GameScoreView::menuHandler() {
    if (_nextLevel) _room->selectedLevel->setValue(_nextLevel);
    navigateToRoom();
}

// Rooms are told apart by name. Without a room the name is empty and, like an unknown one, leads
// to the list of rooms.
void GameScoreView::navigateToRoom() {
    const std::string name = _room ? _room->name : "";
    if (name == "2013") {
        switchToState(ViewStates::ROOM_ONE);
    } else if (name == "2014") {
        switchToState(ViewStates::ROOM_TWO);
    } else {
        switchToState(ViewStates::ROOMS);
    }
}

void GameScoreView::switchToState(std::string_view state) {
    dispatchEvent(
        gaming::events::ViewStateEvent(gaming::events::ViewStateEvent::SWITCH_TO_STATE, std::string(state)));
}

}  // namespace corvath::games::brambletap::views
