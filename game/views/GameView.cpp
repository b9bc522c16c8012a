/*
 * Runs one play of the selected level, from arrival on the stage to the request for the result
 * screen. The constructor builds the elements and the lasting listeners once; an arrival then
 * resets the state, starts the countdown and the level's factory, and puts the play's own juggler
 * on the main one. Picked gift parts fly to the toy and may complete the level, while an emptied
 * countdown fails it; both endings play a pulse and then ask for "score". A play number that
 * changes at arrival and removal lets delayed callbacks notice that their play is over.
 */
#include "game/views/GameView.h"

#include <cmath>
#include <limits>
#include <string>

#include "framework/core/audio/AudioBundle.h"
#include "framework/core/textures/TextureBundle.h"
#include "framework/core/utils/Log.h"
#include "framework/gaming/binding/BindableBoolean.h"
#include "framework/gaming/binding/BindableObject.h"
#include "framework/gaming/components/Button.h"
#include "framework/gaming/components/Image.h"
#include "framework/gaming/components/TextField.h"
#include "framework/gaming/components/Timer.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/core/SingletonLocator.h"
#include "framework/gaming/core/SystemManager.h"
#include "framework/gaming/effects/Move.h"
#include "framework/gaming/effects/Parallel.h"
#include "framework/gaming/effects/Resize.h"
#include "framework/gaming/effects/Scale.h"
#include "framework/gaming/effects/Sequence.h"
#include "framework/gaming/events/SystemEvent.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "framework/gaming/layouts/Rules.h"
#include "framework/gaming/layouts/context/ILayoutContext.h"
#include "game/factories/GameFactory.h"
#include "game/factories/LevelFactory.h"
#include "game/factories/ParticleFactory.h"
#include "game/model/Level.h"
#include "game/model/Model.h"
#include "game/model/Part.h"
#include "game/model/Room.h"
#include "game/sounds/GameAudioBundle.h"
#include "game/sounds/GameItemSoundManager.h"
#include "game/textures/GameTextures.h"
#include "game/textures/LevelCommonTextures.h"
#include "game/textures/LevelTextureState.h"
#include "game/views/ViewUtil.h"
#include "game/views/components/CityLayer.h"
#include "game/views/game/GameItem.h"
#include "game/views/game/GameJuggler.h"
#include "game/views/help/IHelpBubble.h"
#include "game/views/twoDigits.h"
#include "platform/display/GpuList.h"

namespace corvath::games::brambletap::views {

using namespace gaming::layouts;
using emberlith::core::audio::AudioBundle;
using emberlith::core::textures::TextureBundle;
using emberlith::core::utils::Log;
using gaming::binding::BindingEvent;
using gaming::components::Button;
using gaming::components::Image;
using gaming::components::TextField;
using gaming::components::Timer;
using gaming::core::GameGlobals;
using gaming::effects::Animations;
using gaming::effects::Move;
using gaming::effects::NaN;
using gaming::effects::Parallel;
using gaming::effects::Resize;
using gaming::effects::Scale;
using gaming::effects::Sequence;
using gaming::events::SystemEvent;
using gaming::events::ViewStateEvent;
using platform::display::Event;
using platform::display::Point;
using views::components::CityLayer;

namespace {

// The largest signed 32-bit value, passed to the music as its loop count.
constexpr std::int32_t LOOP_FOR_EVER = 2147483647;
constexpr const char* FONT = "Gabriela";

// Null while there is no current GPU list, so callers test the result before adding or removing
// the play's juggler.
std::shared_ptr<platform::display::Juggler> mainJuggler() {
    auto* gpu = platform::display::GpuList::current();
    return gpu ? gpu->jugglerPtr() : nullptr;
}

// A pulse of a display object's scale on the main juggler: to `scale` in
// `outMs`, then back to 1 in `backMs`, each with its easing.
std::shared_ptr<Sequence> pulse(const std::shared_ptr<platform::display::DisplayObject>& target, double scale,
                                double outMs, const char* outEasing, double backMs,
                                const char* backEasing = "linear") {
    // The target is given once, to the sequence, so both halves are built without one. They run
    // one after the other: 2000 ms out and 100 ms back make a pulse of 2100 ms, and a complete
    // callback set on the sequence comes after both.
    auto out = std::make_shared<Scale>(nullptr, outMs, scale);
    out->setTransition(outEasing);
    auto back = std::make_shared<Scale>(nullptr, backMs, 1.0);
    back->setTransition(backEasing);
    return std::make_shared<Sequence>(target, NaN, Animations{out, back});
}

}  // namespace

// Elements are added back to front, so the order of the addElement calls decides what covers what.
// The level, its factory and the backdrop are left to addedToStage, because they can differ from
// one play to the next.
GameView::GameView()
    : juggler(std::make_shared<game::GameJuggler>()),
      gameContainer(std::make_shared<Sprite>()),
      helpContainer(std::make_shared<Sprite>()),
      _model(model::Model::getInstance()),
      timer(std::make_shared<Timer>("ss:S")),
      toyContainer(std::make_shared<Sprite>()),
      candyJarBox(std::make_shared<Sprite>()),
      levelTextureState(gaming::core::SingletonLocator::getInstance<textures::LevelTextureState>()),
      levelCommonTextures(TextureBundle::get<textures::LevelCommonTextures>()),
      gameTextures(TextureBundle::get<textures::GameTextures>()) {
    sounds::GameItemSoundManager::getInstance();
    auto audio = AudioBundle::get<sounds::GameAudioBundle>();
    gameMusic = audio->gameMusic();

    // Touches anywhere reach the screen (the hints listen here); the
    // backdrop goes in just above this transparent area.
    setTouchableWhereTransparent(true);

    toyContainer->setTouchable(false);
    // $bottom does not count the pivot: the box's lower edge sits 20 above the screen's.
    addElement(toyContainer, {$width(150)->rcpx(), $height(150)->rcpx(), $pivotX(50)->pct(),
                              $pivotY(50)->pct(), $hCenter(20)->rcpx(), $bottom(-55)->rcpx()});

    candyJar = std::make_shared<Image>(gameTextures->candyJar());
    candyJarBox->setTouchable(false);
    candyJarBox->addElement(candyJar);
    candyJarTxt = std::make_shared<TextField>("00", FONT, 80, 0x000000);
    candyJarTxt->setAutoScale(true);
    candyJarTxt->setHAlign("center");
    candyJarTxt->setVAlign("center");
    candyJarBox->addElement(candyJarTxt, {$width(74)->rcpx(), $height(46)->rcpx(), $pivotX(50)->pct(),
                                          $pivotY(50)->pct(), $hCenter(0), $vCenter(0)});
    addElement(candyJarBox, {$left(30)->rcpx(), $bottom(20)->rcpx()});

    auto label = timer->label("${game_time}: ", FONT, 88, 0xFFFFFF, false, true);
    label->setHAlign("left");
    label->setVAlign("center");
    timer->countdownLabelFormat(FONT, 88, 0xFF0000);
    timer->setTouchable(false);
    addElement(timer, {$width(300)->rcpx(), $height(50)->rcpx(), $pivotX(50)->pct(), $pivotY(50)->pct(),
                       $x(220)->rcpx(), $y(50)->rcpx()});

    helpContainer->setTouchable(false);
    addElement(helpContainer, {$width(100)->pct(), $height(100)->pct()});

    pauseButton = std::make_shared<Button>(gameTextures->pauseUpButton(), "", gameTextures->pauseDownButton(),
                                           audio->clickSound());
    addElement(pauseButton, {$right(20)->rcpx(), $bottom(20)->rcpx()});
    pauseButtonListener_ = ViewUtil::onTriggered(
        *pauseButton, [this] { dispatchEvent(ViewStateEvent(ViewStateEvent::SWITCH_TO_STATE, "pause")); });

    particleFactory = std::make_shared<factories::ParticleFactory>();
    factory = std::make_shared<factories::GameFactory>(this);
    // The countdown runs on the play's juggler, not on the main one. Taking that juggler off the
    // main one therefore stops the time together with everything else it drives.
    juggler->add(timer);

    roomListener_ = _model->selectedRoom->scoped(
        _model->selectedRoom->bindListener([this](BindingEvent&) { roomChanged(); }));
    // This link follows the selected level of whichever room is selected, so the toy is rebuilt
    // when either the level or the room changes.
    selectedLevelLink_ = _model->selectedRoom->next("selectedLevel");
    levelListener_ =
        selectedLevelLink_->scoped(selectedLevelLink_->bindListener([this](BindingEvent&) { rebuildToy(); }));
    pauseListener_ = _model->pause->scoped(
        _model->pause->bindListener([this](BindingEvent& e) { pauseChanged(e.value().boolean()); }));

    addedListener_ = ViewUtil::onAddedToStage(*this, [this] { addedToStage(); });
    removedListener_ = ViewUtil::onRemovedFromStage(*this, [this] { removedFromStage(); });
}

// The level factory holds a plain pointer to this view and the main juggler may still hold the
// play's juggler, so both are stopped before the members go away.
GameView::~GameView() {
    if (levelFactory) levelFactory->stop();
    juggler->stopSlowMotion();
    stopClock();
}

std::shared_ptr<model::Level> GameView::selectedLevel() const {
    // Read from the model: the link to the selected level tells of a room
    // change before the room's own listeners hear of it.
    const auto current = _model->selectedRoom->valueAs<model::Room>();
    return current ? current->selectedLevel->valueAs<model::Level>() : nullptr;
}

void GameView::roomChanged() {
    room = _model->selectedRoom->valueAs<model::Room>();
}

void GameView::addedToStage() {
    // Voids the callbacks of earlier plays: each keeps the number it was made under and does
    // nothing once play_ differs. A countdown started under number 5 finds 6 after the removal and
    // 7 after the next arrival.
    ++play_;
    state_ = PlayState::Running;
    touchesEnded_ = false;
    // A slow motion of the last play does not reach into this one.
    juggler->stopSlowMotion();
    toyContainer->unflatten();
    buildBackdrop();
    // The state is already Running here, so a pause left from the last play is lifted through
    // pauseChanged and resumeClock like one the player ends.
    _model->pause->setValue(false);
    setCandiesCount(0);
    playMusic();
    auto level = selectedLevel();
    // The old factory is stopped before its pointer is replaced; afterwards this view could no
    // longer reach it.
    if (levelFactory) levelFactory->stop();
    levelFactory = level ? level->createLevelFactory() : nullptr;
    if (!level) Log::error("GameView: a play starts without a selected level");
    // A plain back pointer, set before start() so that the factory knows its view from the first
    // item on.
    if (levelFactory) levelFactory->game = this;
    clear();
    const unsigned play = play_;
    // Milliseconds to seconds: a limit of 45000 gives 45. A limit that is not a number counts as
    // 0, and so does a missing level.
    const double limitSec = level ? level->timeLimit / 1000 : 0;
    timer->start(std::isnan(limitSec) ? 0 : limitSec, true)->then([this, play] {
        if (play == play_) failureSequence();
    });
    rebuildToy();
    auto* manager = GameGlobals::systemManager();
    if (manager) {
        // Assigned at each arrival and reset at removal, so the music reacts to the application's
        // state only while this screen is on the stage.
        activateListener_ = platform::events::ScopedListener(
            *manager, manager->addEventListener(SystemEvent::ACTIVATE, [this](Event&) { playMusic(); }));
        deactivateListener_ = platform::events::ScopedListener(
            *manager, manager->addEventListener(SystemEvent::DEACTIVATE, [this](Event&) {
                if (gameMusic) gameMusic->stop();
            }));
        // Back without the GPU context, the screen's sounds are loaded again
        // with it; the music starts once they are.
        contextListener_ = platform::events::ScopedListener(
            *manager, manager->addEventListener(SystemEvent::CONTEXT_CREATE, [this](Event&) {
                // Loading ends later, when the player may have left or begun another play; the
                // number and the state are both checked before the music starts.
                const unsigned current = play_;
                AudioBundle::get<sounds::GameAudioBundle>()->load()->then([this, current] {
                    if (current == play_ && state_ != PlayState::Off) playMusic();
                });
            }));
    }
    // The play's own requests and the pop-up's bubble through the container.
    if (auto* container = parent())
        requestListener_ = platform::events::ScopedListener(
            *container, container->addEventListener(ViewStateEvent::SWITCH_TO_STATE,
                                                    [this](Event& e) { screenRequested(e); }));
    // Started only after clear() has emptied the containers and the toy is in place; an earlier
    // start would let clear() release the new play's first items.
    if (levelFactory) levelFactory->start();
    updateItemTouches();
    if (auto main = mainJuggler()) main->add(juggler);
}

// Clears the field and cuts every tie of this play to the outside. Raising play_ as well as
// setting Off matters: a pulse or flight still running on the main juggler may complete after
// this, and its callback must find another number.
void GameView::removedFromStage() {
    clear();
    if (levelFactory) levelFactory->stop();
    if (gameMusic) gameMusic->stop();
    activateListener_.reset();
    deactivateListener_.reset();
    contextListener_.reset();
    requestListener_.reset();
    state_ = PlayState::Off;
    ++play_;
    stopClock();
}

void GameView::buildBackdrop() {
    const auto cityClass = room ? room->cityLayerClass : nullptr;
    auto current = std::dynamic_pointer_cast<CityLayer>(city);
    // A replay in a room with the same backdrop class keeps the layer that already holds
    // gameContainer.
    if (cityClass && current && current->isInstanceOf(cityClass)) return;
    if (city) removeElement(city);
    city = nullptr;
    // Just above the screen's own touch area, behind everything else.
    if (!cityClass) {
        Log::error("GameView: the room has no backdrop class; the items fall on a bare screen");
        addElementAt(gameContainer, 1, {$width(100)->pct(), $height(100)->pct()});
        return;
    }
    city = CityLayer::create(cityClass, false, false, gameContainer);
    addElementAt(city, 1, {$width(100)->pct(), $height(100)->pct(), $hCenter(0), $vCenter(0)});
}

// Removes everything in the container, including the part images that pickGiftPart added to it.
// That is why addedToStage calls it too: a second play of the same level must start with a toy
// without parts.
void GameView::rebuildToy() {
    toyContainer->unflatten();
    toyContainer->removeChildren();
    toy = nullptr;
    auto level = selectedLevel();
    if (!level) return;
    toy = std::make_shared<Image>(levelCommonTextures->getLevelTextureById(level->uid, false));
    toyContainer->addElement(toy, {$fit(0), $hCenter(0), $vCenter(0)});
}

void GameView::setCandiesCount(std::uint32_t count) {
    _candiesCount = count;
    candyJarTxt->setText(twoDigits(count));
    // The reset to 0 at arrival only rewrites the label; particles and pulse belong to a picked
    // candy.
    if (count == 0) return;
    const Point middle =
        globalToLocal(candyJarTxt->localToGlobal({candyJarTxt->pivotX(), candyJarTxt->pivotY()}));
    particleFactory->playPickCandyJar(*this, middle.x, middle.y);
    pulse(candyJarTxt, 0.65, 300, "linear", 300, "easeOutBack")->play();
}

void GameView::pickCandy(game::GameItem&) {
    if (!isPlaying()) return;
    setCandiesCount(_candiesCount + 1);
}

// Opens the part in the model at once and shows it afterwards: an image starts where the gift is
// and flies to its place on the toy. The image is a child of toyContainer, so it stays there after
// landing and shares the toy's pulse.
void GameView::pickGiftPart(game::GameItem& gift, const std::shared_ptr<model::Part>& part) {
    auto level = selectedLevel();
    if (!isPlaying() || !part || !level) return;
    toyContainer->unflatten();
    const auto* layer = gift.parent();
    // Both branches give the gift's pivot point. x and y are measured in the parent's coordinates,
    // while the pivot is measured in the gift's own, which serves when it has no parent. The
    // result is turned into toyContainer's coordinates, where the image will live.
    const Point start =
        toyContainer->globalToLocal(layer ? layer->localToGlobal({gift.x(), gift.y()})
                                          : gift.localToGlobal({gift.pivotX(), gift.pivotY()}));
    level->openPart(part);
    // Set before the flight begins, so that a countdown which empties while the last part is in
    // the air finds LastPart and does not fail the play.
    if (level->completed->value() && state_ == PlayState::Running) state_ = PlayState::LastPart;

    std::shared_ptr<platform::display::Texture> texture;
    if (part->level) texture = partTexture(part->level->uid, static_cast<int>(part->index));
    auto image = std::make_shared<Image>(texture);
    auto context = layoutContext();
    const double startWidth = context->getValueWidth(*$width(76)->acpx());
    const double startHeight = context->getValueHeight(*$height(80)->acpx());
    toyContainer->addElement(image, {$x(start.x), $y(start.y), $width(startWidth), $height(startHeight)});

    const double csf = GameGlobals::contentScaleFactor();
    // The size of one rcpx in layout units, which partLanding needs because a part's x and y are
    // scaled by it.
    const double unit = toyContainer->layoutContext()->getValueWidth(*$width(100)->rcpx()) / 100;
    const double toyTextureWidth = toy && toy->baseTexture ? toy->baseTexture->width() : 0;
    const Landing landing =
        partLanding(toy ? toy->x() : 0, toy ? toy->y() : 0, toy ? toy->width() : 0, toyTextureWidth, csf,
                    unit, *part, texture ? texture->width() : 0, texture ? texture->height() : 0);
    auto flight = std::make_shared<Parallel>(
        image, PART_FLIGHT_MS,
        Animations{std::make_shared<Move>(nullptr, NaN, landing.x, landing.y),
                   std::make_shared<Resize>(nullptr, NaN, landing.width, landing.height)});
    flight->setTransition("linear");
    // The flight may outlast the play, so its landing carries the play number along.
    const unsigned play = play_;
    flight->setCompleteCallback([this, play] { partLanded(play); });
    flight->play();
}

GameView::Landing GameView::partLanding(double toyX, double toyY, double toyWidth, double toyTextureWidth,
                                        double contentScale, double unit, const model::Part& part,
                                        double partWidth, double partHeight) {
    // sc is the toy's shown width over its texture's width times the content scale. With toyX 75,
    // a shown width of 150, a texture width of 150 and a content scale of 2, sc is 0.5; at unit 2
    // a part with x 40 lands at 75 + 40 * 0.5 * 2 = 115, and a part texture 60 wide is shown 60 *
    // 0.5 * 2 = 60 wide. Without a toy texture sc is 0: the part shrinks to nothing at the toy's
    // position.
    const double sc = toyTextureWidth > 0 ? toyWidth / (toyTextureWidth * contentScale) : 0;
    return {toyX + part.x * sc * unit, toyY + part.y * sc * unit, partWidth * sc * contentScale,
            partHeight * sc * contentScale};
}

void GameView::partLanded(unsigned play) {
    if (play != play_) return;
    auto level = selectedLevel();
    if (state_ == PlayState::LastPart && level && level->completed->value()) {
        // This moves the state on to Completed, so a further landing in the same play matches
        // neither branch and cannot start the sequence twice.
        completionSequence();
    } else if (state_ == PlayState::Running) {
        toyContainer->flatten();
    }
}

void GameView::completionSequence() {
    state_ = PlayState::Completed;
    touchesEnded_ = true;
    updateItemTouches();
    if (auto level = selectedLevel()) {
        level->score = _candiesCount;
        // The clock keeps whole microseconds; the nudge keeps a decimal time
        // from losing its last millisecond to the conversion.
        level->remainingTime = static_cast<std::uint32_t>(std::floor(timer->currentTime() * 1000 + 1e-6));
    }
    // Saved after score and remainingTime are written and before the pulse, so the result is kept
    // even if the player leaves during the animation.
    if (auto* manager = GameGlobals::systemManager()) manager->saveModel(*_model);
    clear();
    if (levelFactory) levelFactory->stop();
    stopClock();
    // The pulse runs on the main juggler, so it goes on although the play's clock has just been
    // stopped.
    auto toyPulse = pulse(toyContainer, 1.2, 2000, "easeOutElastic", 100);
    const unsigned play = play_;
    toyPulse->setCompleteCallback([this, play] {
        if (play == play_) switchToScore();
    });
    toyPulse->play();
}

// Reached when the countdown runs out. Touches on the items end in either case, but only a Running
// play fails; the level's score and remainingTime are not written here.
void GameView::failureSequence() {
    touchesEnded_ = true;
    updateItemTouches();
    // The last part is on its way to the toy: the play completes all the same.
    if (state_ != PlayState::Running) return;
    state_ = PlayState::Failed;
    auto timerPulse = pulse(timer, 1.1, 2000, "easeOutElastic", 100);
    const unsigned play = play_;
    timerPulse->setCompleteCallback([this, play] {
        if (play == play_) switchToScore();
    });
    timerPulse->play();
    stopClock();
}

void GameView::pickTimePlus() {
    if (!isPlaying()) return;
    timer->appendTime(TIME_PLUS_SEC);
    pulse(timer, 1.2, 1500, "easeInElastic", 200)->play();
}

// The penalty can end the play before appendTime returns, so the state is asked again afterwards:
// failureSequence has then started its own pulse of the timer, and a second one would work on the
// same scale.
void GameView::pickTimeMinus() {
    if (!isPlaying()) return;
    // Emptying the countdown fails the play inside this call.
    timer->appendTime(TIME_MINUS_SEC);
    if (isPlaying()) pulse(timer, 1.2, 1500, "easeInElastic", 200)->play();
}

void GameView::pickSlowTime() {
    if (!isPlaying()) return;
    // Slows only what runs on the play's juggler, the countdown included; pulses and the flights
    // of parts keep their speed if they are on the main one.
    juggler->slowMotion(SLOW_TIME_HOLD_MS);
}

void GameView::clear() {
    // Counts down because a release may take the item out of the container, which shifts the
    // children after it but not those still to be visited. Children that are not game items stay.
    for (int i = gameContainer->numChildren() - 1; i >= 0; --i) {
        if (i >= gameContainer->numChildren()) continue;  // emptied by an earlier release
        if (auto item = std::dynamic_pointer_cast<game::GameItem>(gameContainer->getChildAt(i)))
            item->release();
    }
    for (int i = helpContainer->numChildren() - 1; i >= 0; --i) {
        if (i >= helpContainer->numChildren()) continue;
        if (auto bubble = std::dynamic_pointer_cast<help::IHelpBubble>(helpContainer->getChildAt(i)))
            bubble->release();
    }
    // The list is moved to a local first, so a release that changes pendingHints_ cannot disturb
    // the loop. Hints go newest first, and those that no longer exist are skipped.
    auto pending = std::move(pendingHints_);
    pendingHints_.clear();
    for (auto it = pending.rbegin(); it != pending.rend(); ++it)
        if (auto hint = it->lock()) hint->release();
    particleFactory->clearSnow();
}

void GameView::switchToScore() {
    // The pause pop-up may have been opened during the closing pulse, so it is asked to close
    // before the result is requested.
    dispatchEvent(ViewStateEvent(ViewStateEvent::CLOSE_POPUP, "pause"));
    dispatchEvent(ViewStateEvent(ViewStateEvent::SWITCH_TO_STATE, "score"));
}

void GameView::screenRequested(Event& event) {
    const auto* request = dynamic_cast<const ViewStateEvent*>(&event);
    // "pause" does not end the play, and "score" is the play's own request from switchToScore;
    // neither may void the pending callback.
    if (!request || request->state() == "pause" || request->state() == "score") return;
    // Leaving during the completion's or the failure's pulse: the change is
    // under way (this screen leaves once it has faded out), and a result asked
    // for now would follow it and cut the next screen short.
    if (state_ == PlayState::Completed || state_ == PlayState::Failed) ++play_;
}

void GameView::stopClock() {
    // Takes the whole play juggler off, leaving its contents in place, so adding it again
    // continues the countdown and the items where they stood.
    if (auto main = mainJuggler()) main->remove(juggler.get());
}

void GameView::resumeClock() {
    // Three things can hold the clock: a play that is over, the pause and an open hint. Lifting
    // one of them is not enough, so ending a pause while a bubble is shown leaves the clock
    // stopped.
    if (!isPlaying() || _model->pause->value() || hasHelpBubble()) return;
    if (auto main = mainJuggler()) main->add(juggler);
}

void GameView::pauseChanged(bool paused) {
    if (paused)
        stopClock();
    else
        resumeClock();
}

void GameView::holdPendingHint(std::weak_ptr<help::IHelpBubble> hint) {
    // Drops entries whose hints are gone, so the list does not grow with each hint of a long play.
    // The pointers are weak: being listed here does not keep a hint alive.
    std::erase_if(pendingHints_, [](const auto& held) { return held.expired(); });
    pendingHints_.push_back(std::move(hint));
}

bool GameView::hasHelpBubble() const {
    for (int i = 0; i < helpContainer->numChildren(); ++i)
        if (std::dynamic_pointer_cast<help::IHelpBubble>(helpContainer->getChildAt(i))) return true;
    return false;
}

void GameView::blockItemTouches() {
    // Counted, so that blocks may overlap: after two blocks and one unblock the count is 1 and the
    // items still ignore touches.
    ++touchBlocks_;
    updateItemTouches();
}

void GameView::unblockItemTouches() {
    // An unblock without a matching block leaves the count at 0, so it cannot cancel a later
    // block.
    if (touchBlocks_ > 0) --touchBlocks_;
    updateItemTouches();
}

// Items take touches only with no block open and the play not yet ended. An arrival resets
// touchesEnded_ but not the count, so whoever blocks must also unblock, even across plays.
void GameView::updateItemTouches() {
    gameContainer->setTouchable(touchBlocks_ == 0 && !touchesEnded_);
}

void GameView::playMusic() {
    if (gameMusic) gameMusic->play(LOOP_FOR_EVER);
}

std::shared_ptr<platform::display::Texture> GameView::partTexture(const std::string& levelId,
                                                                  int index) const {
    return levelTextureState->getLevelTexturePartById(levelId, index);
}

}  // namespace corvath::games::brambletap::views
