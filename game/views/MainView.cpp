/*
 * Sets up the game's navigation and runs the menu music around it. The constructor groups the
 * assets into states, registers the screens and the transition table with the navigator, and once
 * the menu's assets have loaded dispatches the switch that opens the menu. That same event reaches
 * switchToStateHandler(), so the first music start takes the same path as later ones. The playing
 * flag says whether the music is wanted, not whether it sounds: background handling stops and
 * restarts the music without changing the flag, and each delayed start checks it again.
 */
#include "game/views/MainView.h"

#include <string>

#include "framework/core/async/Future.h"
#include "framework/core/audio/AudioBundle.h"
#include "framework/core/textures/TextureBundle.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/core/SystemManager.h"
#include "framework/gaming/events/SystemEvent.h"
#include "framework/gaming/events/ViewStateEvent.h"
#include "framework/gaming/navigation/ViewNavigator.h"
#include "framework/gaming/transitions/BasicTransition.h"
#include "framework/gaming/transitions/LoadingTransition.h"
#include "framework/gaming/transitions/PopUpTransition.h"
#include "game/consts/ViewStates.h"
#include "game/sounds/GameAudioBundle.h"
#include "game/textures/CommonTextures.h"
#include "game/textures/GameItemTextures.h"
#include "game/textures/GameTextures.h"
#include "game/textures/LevelCommonTextures.h"
#include "game/textures/LevelTextureState.h"
#include "game/textures/LevelTextures.h"
#include "game/textures/MenuTextures.h"
#include "game/views/BlackView.h"
#include "game/views/CreditsView.h"
#include "game/views/GameScoreView.h"
#include "game/views/GameView.h"
#include "game/views/LevelsView.h"
#include "game/views/LoadingView.h"
#include "game/views/LostContextView.h"
#include "game/views/MenuView.h"
#include "game/views/RoomsView.h"
#include "game/views/SettingsView.h"
#include "game/views/dialogs/ExitPopupView.h"
#include "game/views/dialogs/PausePopUpView.h"
#include "game/views/dialogs/RateDialog.h"
#include "platform/runtime/Runtime.h"

namespace corvath::games::brambletap::views {

using consts::ViewStates;
using emberlith::core::assets::IAssetBundle;
using emberlith::core::audio::AudioBundle;
using emberlith::core::textures::TextureBundle;
using gaming::events::SystemEvent;
using gaming::events::ViewStateEvent;
using gaming::navigation::viewClass;
using gaming::navigation::ViewNavigator;
using gaming::navigation::ViewState;
using platform::events::Event;
using platform::events::ScopedListener;
namespace transitions = gaming::transitions;

namespace {

using Bundles = MainView::AssetState::Bundles;

// Returns the catalogue's bundle as the plain IAssetBundle pointer that the Bundles lists hold
// next to the sound bundle.
template <class Catalogue>
std::shared_ptr<IAssetBundle> textures() {
    return TextureBundle::get<Catalogue>();
}

std::shared_ptr<IAssetBundle> sounds() {
    return AudioBundle::get<sounds::GameAudioBundle>();
}

// The kinds of change of the table: a cross-fade through the black view or
// through the loading view, a pop-up zooming in, or an instant change.
enum class Kind { Black, Loading, PopUp, Basic };

// One line of the table. The trigger counts as much as the two states: going from roomOne to rooms
// fades through black on a switch request but through the loading view on BACK.
struct Row {
    const char* trigger;
    std::string_view from;
    std::string_view to;
    Kind kind;
};

constexpr const char* SWITCH = ViewStateEvent::SWITCH_TO_STATE;
constexpr const char* BACK = ViewStateEvent::BACK;
constexpr const char* OPEN = ViewStateEvent::OPEN_POPUP;
constexpr const char* DEACTIVATE = ViewStateEvent::DEACTIVATE;
// Stands in for the from state in the rows of the exit and rate pop-ups, which can be opened over
// whichever screen is showing.
constexpr std::string_view ANY = "*";

// In registration order: the navigator takes the first row that matches.
constexpr Row TRANSITIONS[] = {
    {SWITCH, ViewStates::MENU, ViewStates::SETTINGS, Kind::Black},
    {SWITCH, ViewStates::MENU, ViewStates::ROOMS, Kind::Loading},
    {SWITCH, ViewStates::SETTINGS, ViewStates::MENU, Kind::Black},
    {SWITCH, ViewStates::SETTINGS, ViewStates::CREDITS, Kind::Black},
    {SWITCH, ViewStates::CREDITS, ViewStates::SETTINGS, Kind::Black},
    {SWITCH, ViewStates::ROOMS, ViewStates::MENU, Kind::Loading},
    {SWITCH, ViewStates::ROOMS, ViewStates::ROOM_ONE, Kind::Black},
    {SWITCH, ViewStates::ROOMS, ViewStates::ROOM_TWO, Kind::Black},
    {SWITCH, ViewStates::ROOM_ONE, ViewStates::ROOMS, Kind::Black},
    {SWITCH, ViewStates::ROOM_ONE, ViewStates::GAME, Kind::Loading},
    {SWITCH, ViewStates::ROOM_TWO, ViewStates::ROOMS, Kind::Black},
    {SWITCH, ViewStates::ROOM_TWO, ViewStates::GAME, Kind::Loading},
    {SWITCH, ViewStates::GAME, ViewStates::SCORE, Kind::Black},
    {SWITCH, ViewStates::GAME, ViewStates::GAME, Kind::Black},
    {SWITCH, ViewStates::GAME, ViewStates::ROOM_ONE, Kind::Loading},
    {SWITCH, ViewStates::GAME, ViewStates::ROOM_TWO, Kind::Loading},
    {SWITCH, ViewStates::SCORE, ViewStates::GAME, Kind::Loading},
    {SWITCH, ViewStates::SCORE, ViewStates::ROOM_ONE, Kind::Loading},
    {SWITCH, ViewStates::SCORE, ViewStates::ROOM_TWO, Kind::Loading},
    {BACK, ViewStates::SETTINGS, ViewStates::MENU, Kind::Black},
    {BACK, ViewStates::CREDITS, ViewStates::SETTINGS, Kind::Black},
    {BACK, ViewStates::ROOMS, ViewStates::MENU, Kind::Loading},
    {BACK, ViewStates::ROOM_ONE, ViewStates::ROOMS, Kind::Loading},
    {BACK, ViewStates::ROOM_TWO, ViewStates::ROOMS, Kind::Loading},
    {BACK, ViewStates::SCORE, ViewStates::MENU, Kind::Loading},
    {OPEN, ANY, ViewStates::EXIT, Kind::PopUp},
    {BACK, ViewStates::MENU, ViewStates::EXIT, Kind::PopUp},
    {OPEN, ANY, ViewStates::RATE, Kind::PopUp},
    {DEACTIVATE, ViewStates::GAME, ViewStates::PAUSE, Kind::Basic},
    {BACK, ViewStates::GAME, ViewStates::PAUSE, Kind::Basic},
};

}  // namespace

// The screens of the running game. Both room entries name the same class; they become separate
// views because registerStates() adds them under different state names.
MainView::Screens MainView::Screens::standard() {
    Screens s;
    s.menu = viewClass<MenuView>();
    s.credits = viewClass<CreditsView>();
    s.settings = viewClass<SettingsView>();
    s.rooms = viewClass<RoomsView>();
    s.roomOne = viewClass<LevelsView>();
    s.roomTwo = viewClass<LevelsView>();
    s.game = viewClass<GameView>();
    s.score = viewClass<GameScoreView>();
    s.rate = viewClass<dialogs::RateDialog>();
    s.exit = viewClass<dialogs::ExitPopupView>();
    s.pause = viewClass<dialogs::PausePopUpView>();
    return s;
}

MainView::MainView() : MainView(Screens::standard()) {}

// Screens that share an asset state need no other bundles between them, so a bundle used by a
// screen must be listed in the state that registerStates() pairs it with. CommonTextures and the
// sounds appear in the menu, rooms and score lists alike. The game state is built by
// LevelTextureState instead of from a list here.
MainView::MainView(const Screens& screens)
    : menuState(std::make_shared<AssetState>(
          "menuState",
          Bundles{textures<textures::MenuTextures>(), textures<textures::CommonTextures>(), sounds()})),
      roomsState(std::make_shared<AssetState>(
          "roomsState",
          Bundles{textures<textures::LevelCommonTextures>(), textures<textures::CommonTextures>(),
                  textures<textures::LevelTextures>(), sounds()})),
      gameState(textures::LevelTextureState::create("gameState")),
      scoreState(std::make_shared<AssetState>(
          "scoreState",
          Bundles{textures<textures::LevelCommonTextures>(), textures<textures::CommonTextures>(),
                  textures<textures::GameItemTextures>(), textures<textures::GameTextures>(), sounds()})),
      audioEffect(AudioBundle::get<sounds::GameAudioBundle>()->menuMusic()),
      loadingViewState(std::make_shared<ViewState>(viewClass<LoadingView>())),
      blackViewState(std::make_shared<ViewState>(viewClass<BlackView>())) {
    // The asset states and both in-between view states exist by now, which the two registration
    // calls rely on: the first passes the asset states on, the second gives each fading transition
    // one of the view states.
    navigator = std::make_shared<ViewNavigator>(this);
    registerStates(screens);
    registerTransitions();
    navigator->hibernateView = std::make_shared<LoadingView>();
    navigator->lostContextView = std::make_shared<LostContextView>();

    listeners_.emplace_back(*this, addEventListener(ViewStateEvent::SWITCH_TO_STATE,
                                                    [this](Event& e) { switchToStateHandler(e); }));
    // Without a system manager the screens still work, but the music then follows screen changes
    // only and hears nothing of background, return or context events.
    if (auto* manager = gaming::core::GameGlobals::systemManager()) {
        listeners_.emplace_back(*manager, manager->addEventListener(SystemEvent::DEACTIVATE,
                                                                    [this](Event&) { deactivateHandler(); }));
        listeners_.emplace_back(*manager, manager->addEventListener(SystemEvent::ACTIVATE,
                                                                    [this](Event&) { activateHandler(); }));
        listeners_.emplace_back(*manager,
                                manager->addEventListener(SystemEvent::CONTEXT_CREATE,
                                                          [this](Event&) { contextCreateHandler(); }));
    }

    // The navigator listens once this view is on the stage, which it is by the
    // time the load completes (a frame later at the soonest).
    menuState->load()->then([this, alive = std::weak_ptr<bool>(alive_)] {
        // The load may finish after this view has gone, so the weak pointer is tested before
        // anything is reached through this.
        if (alive.expired()) return;
        dispatchEvent(ViewStateEvent(ViewStateEvent::SWITCH_TO_STATE, std::string(ViewStates::MENU)));
    });
}

MainView::~MainView() = default;

void MainView::registerStates(const Screens& screens) {
    // The members are references into the screens argument and this view's own fields, so an entry
    // is good only during this call.
    struct Entry {
        const ViewClass& viewClass;
        std::string_view name;
        const std::shared_ptr<AssetState>& assetState;
        bool popUp;
    };
    // The pause pop-up is paired with the game's own asset state, so it asks for the same assets
    // as the level beneath it; the rate and exit pop-ups are paired with the menu's.
    const Entry entries[] = {
        {screens.menu, ViewStates::MENU, menuState, false},
        {screens.credits, ViewStates::CREDITS, menuState, false},
        {screens.settings, ViewStates::SETTINGS, menuState, false},
        {screens.rooms, ViewStates::ROOMS, roomsState, false},
        {screens.roomOne, ViewStates::ROOM_ONE, roomsState, false},
        {screens.roomTwo, ViewStates::ROOM_TWO, roomsState, false},
        {screens.game, ViewStates::GAME, gameState, false},
        {screens.score, ViewStates::SCORE, scoreState, false},
        {screens.rate, ViewStates::RATE, menuState, true},
        {screens.exit, ViewStates::EXIT, menuState, true},
        {screens.pause, ViewStates::PAUSE, gameState, true},
    };
    for (const Entry& e : entries) {
        // A screen left empty in Screens is simply not registered, which lets a caller supply only
        // some of them. The transitions that name it are added all the same.
        if (!e.viewClass) continue;
        if (e.popUp)
            navigator->addPopUpView(e.viewClass, std::string(e.name), e.assetState);
        else
            navigator->addView(e.viewClass, std::string(e.name), e.assetState);
    }
}

void MainView::registerTransitions() {
    // The table's order is kept when adding, because it decides which row wins when several match.
    for (const Row& row : TRANSITIONS) {
        std::string trigger = row.trigger, from(row.from), to(row.to);
        std::shared_ptr<transitions::ITransition> transition;
        switch (row.kind) {
            case Kind::Black:
                // Black and Loading use the same transition class and differ only in the view
                // shown between the two screens. All rows of a kind share one view state.
                transition =
                    std::make_shared<transitions::LoadingTransition>(trigger, from, to, blackViewState);
                break;
            case Kind::Loading:
                transition =
                    std::make_shared<transitions::LoadingTransition>(trigger, from, to, loadingViewState);
                break;
            case Kind::PopUp:
                transition = std::make_shared<transitions::PopUpTransition>(trigger, from, to);
                break;
            case Kind::Basic:
                transition = std::make_shared<transitions::BasicTransition>(trigger, from, to);
                break;
        }
        navigator->addTransition(std::move(transition));
    }
}

// Turns screen requests into music changes. From menu to settings the flag is already true, so the
// tune runs on unbroken; a request for game stops it and clears the flag; the later request for
// score finds the flag false, sets it and starts the delay again.
void MainView::switchToStateHandler(Event& event) {
    const auto* request = dynamic_cast<const ViewStateEvent*>(&event);
    if (!request) return;
    if (request->state() == ViewStates::GAME || request->state() == ViewStates::PAUSE) {
        // The flag guards the stop, so restarting a level, a request from game to game, does not
        // stop the music a second time.
        if (playing) audioEffect->stop();
        playing = false;
        return;
    }
    if (playing) return;
    playing = true;
    startMusicTimeout();
}

void MainView::deactivateHandler() {
    // The flag stays true here, which is how activateHandler() knows that the music has to come
    // back. During a level it is false and both handlers do nothing.
    if (playing) audioEffect->stop();
}

void MainView::activateHandler() {
    if (playing) startMusicTimeout();
}

void MainView::contextCreateHandler() {
    // The lost context's release emptied the music too, and a return without a
    // context sends no "activate": the music starts as after a return once its
    // sound is back.
    if (!playing) return;
    // The flag is looked at again in activateHandler() once the load is done, so a level opened in
    // the meantime keeps the menu music silent.
    AudioBundle::get<sounds::GameAudioBundle>()->load()->then([this, alive = std::weak_ptr<bool>(alive_)] {
        if (!alive.expired()) activateHandler();
    });
}

// Every start of the music comes through here and is delayed by MUSIC_DELAY_MS. Nothing is
// cancelled when the music is stopped; a timeout still waiting is made harmless by the checks in
// playMusic().
void MainView::startMusicTimeout() {
    // Timeouts that have run are dropped when the next one is added, so the list does not grow
    // with each return to the menus.
    std::erase_if(musicTimeouts_, [](const platform::runtime::Timeout& t) { return !t.pending(); });
    musicTimeouts_.emplace_back([this] { playMusic(); }, MUSIC_DELAY_MS);
}

void MainView::playMusic() {
    // In the background nothing may sound; the return starts a timeout of its own.
    const auto* runtime = platform::runtime::Runtime::currentOrNull();
    // Both conditions are read when the delay ends, not when it began: a player who enters a level
    // within the delay has cleared the flag, and the timeout passes without a sound. With no
    // runtime present, the flag alone decides.
    if (!playing || (runtime && !runtime->active())) return;
    audioEffect->play(MUSIC_LOOPS);
}

}  // namespace corvath::games::brambletap::views
