/*
 * Ties the model's pause flag to the time this pop-up spends on the stage and offers the ways out
 * of a paused game. Adding it sets the flag and removing it clears the flag, unless restart or
 * menu has first raised leavingPlay_ to keep the game held during the change of screen. Navigation
 * goes out as view state events, with the switch dispatched before the close.
 */
#include "game/views/dialogs/PausePopUpView.h"

#include <string>

#include "framework/core/audio/AudioBundle.h"
#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/binding/BindableBoolean.h"
#include "framework/gaming/binding/BindableObject.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "framework/gaming/layouts/Rules.h"
#include "game/consts/AppConsts.h"
#include "game/consts/ViewStates.h"
#include "game/model/Level.h"
#include "game/model/Model.h"
#include "game/model/Room.h"
#include "game/sounds/GameAudioBundle.h"
#include "game/textures/GameTextures.h"
#include "game/views/ViewUtil.h"
#include "platform/display/TouchEvent.h"
#include "platform/runtime/Browser.h"

namespace corvath::games::brambletap::views::dialogs {

using namespace gaming::layouts;
using consts::ViewStates;
using gaming::events::ViewStateEvent;
using platform::display::TouchEvent;
using platform::display::TouchPhase;
using platform::events::Event;
using platform::events::ScopedListener;

namespace {
constexpr double AD_TOP = 180, BUTTONS_BELOW_CENTRE = 100, BUTTON_STEP = 100;
}  // namespace

PausePopUpView::PausePopUpView()
    : gameTextureBundle(emberlith::core::textures::TextureBundle::get<textures::GameTextures>()),
      audioBundle(emberlith::core::audio::AudioBundle::get<sounds::GameAudioBundle>()),
      model(model::Model::getInstance()),
      background(std::make_shared<gaming::components::Quad>(0x000000)) {
    auto& game = *gameTextureBundle;
    background->setAlpha(DIM_ALPHA);
    background->setTouchable(false);
    addElement(background, {$width(100)->pct(), $height(100)->pct()});

    pauseAd = std::make_shared<gaming::components::Image>(game.pauseAd());
    addElement(pauseAd, {$hCenter(0), $top(AD_TOP)->acpx()});
    // The Ended phase alone counts, so the press and any movement before it open nothing.
    listeners_.push_back(
        ScopedListener(*pauseAd, pauseAd->addEventListener(TouchEvent::kType, [this](Event& e) {
            if (e.as<TouchEvent>().getTouch(pauseAd.get(), TouchPhase::Ended)) onAdTouch();
        })));

    continueButton = ViewUtil::button(game.continueUpButton(), game.continueDownButton());
    restartButton = ViewUtil::button(game.restartUpButton(), game.restartDownButton());
    menuButton = ViewUtil::button(game.menuUpButton(), game.menuDownButton());
    // With a step of 100 the buttons sit at -100, 0 and +100 from the middle.
    addElement(continueButton, {$hCenter(-BUTTON_STEP)->rcpx(), $vCenter(BUTTONS_BELOW_CENTRE)->rcpx()});
    addElement(restartButton, {$hCenter(0), $vCenter(BUTTONS_BELOW_CENTRE)->rcpx()});
    addElement(menuButton, {$hCenter(BUTTON_STEP)->rcpx(), $vCenter(BUTTONS_BELOW_CENTRE)->rcpx()});
    listeners_.push_back(ViewUtil::onTriggered(*continueButton, [this] { continueHandler(); }));
    listeners_.push_back(ViewUtil::onTriggered(*restartButton, [this] { replyHandler(); }));
    listeners_.push_back(ViewUtil::onTriggered(*menuButton, [this] { menuHandler(); }));

    listeners_.push_back(ViewUtil::onAddedToStage(*this, [this] { addedToStageHandler(); }));
    listeners_.push_back(ViewUtil::onRemovedFromStage(*this, [this] { removedFromStageHandler(); }));
}

PausePopUpView::~PausePopUpView() = default;

// The comparison is exact: "2014" gives ROOM_TWO, while an empty or unknown name falls through to
// ROOMS.
std::string_view PausePopUpView::roomState(std::string_view roomName) {
    if (roomName == "2013") return ViewStates::ROOM_ONE;
    if (roomName == "2014") return ViewStates::ROOM_TWO;
    return ViewStates::ROOMS;
}

void PausePopUpView::addedToStageHandler() {
    // Cleared on each showing, since an earlier restart or menu choice leaves it true; otherwise a
    // later back key would not lift the pause.
    leavingPlay_ = false;
    model->pause->setValue(true);
}

void PausePopUpView::removedFromStageHandler() {
    if (!leavingPlay_) model->pause->setValue(false);
}

void PausePopUpView::continueHandler() {
    // Lifted here without waiting for the removal, which writes false once more.
    model->pause->setValue(false);
    close();
}

void PausePopUpView::replyHandler() {
    // Set before the dispatches, because the removal they lead to reads it; set later, the pause
    // could be lifted while the screen is still changing.
    leavingPlay_ = true;
    // The level starts before the switch to the game state. With no selected room or level nothing
    // starts, but the switch and the close still happen.
    if (auto room = model->selectedRoom->valueAs<model::Room>())
        if (auto level = room->selectedLevel->valueAs<model::Level>()) level->start();
    ViewUtil::dispatchViewState(*this, ViewStateEvent::SWITCH_TO_STATE, ViewStates::GAME);
    close();
}

void PausePopUpView::menuHandler() {
    leavingPlay_ = true;
    navigateToRoom();
    close();
}

void PausePopUpView::navigateToRoom() {
    const auto room = model->selectedRoom->valueAs<model::Room>();
    // Without a selected room the empty name leads to the room list.
    ViewUtil::dispatchViewState(*this, ViewStateEvent::SWITCH_TO_STATE, roomState(room ? room->name : ""));
}

void PausePopUpView::onAdTouch() {
    audioBundle->clickSound()->play();
    platform::runtime::Browser::open(std::string(consts::AppConsts::AD_PAUSE_URL), "_blank");
}

void PausePopUpView::close() {
    ViewUtil::dispatchViewState(*this, ViewStateEvent::CLOSE_POPUP, ViewStates::PAUSE);
}

}  // namespace corvath::games::brambletap::views::dialogs
