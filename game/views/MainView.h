#pragma once
// MainView: the application's main view, set into the GPU root once the
// first loads are done. It owns the one view navigator (the inherited
// `navigator`) and declares the whole screen graph on it: the eight screens
// and three pop-ups with their asset states, the four asset states, the
// transition table, the view shown while assets reload after a return from
// the background (a LoadingView of its own) and the one shown after a GPU
// context loss (a LostContextView). Construction then loads "menuState" (its
// bundles are loaded already, so that completes on the next frame) and asks
// for "menu", which the navigator shows at once: there is no screen yet.
//
// Screens change screen by dispatching bubbling ViewStateEvents that reach
// this view ("switchToState", "openPoPup", "closePoPup"); the navigator turns
// the back key into "back" and the application going to the background into
// "deactivate". Requests that no row of the table names fall to the
// navigator's instant change: the first "menu", "pause" asked for by the play
// screen's button, and "rooms" from the play or result screen.
//
// Menu music (`playing`, false at first), decided when a switch is asked for:
//   "switchToState" "game" or "pause"   music stopped when playing; playing := false
//   any other "switchToState"           when not playing: playing := true, and a
//                                       2000 ms wall-clock timeout starts
//   "deactivate" of the system manager  music stopped when playing (playing stays)
//   "activate" of the system manager    when playing, a 2000 ms timeout starts
//   "contextCreate" of the system       when playing, a 2000 ms timeout starts once
//   manager (a lost context returns)    the sounds have loaded again (a lost GPU
//                                       context takes them with every asset state)
// A timeout that fires while playing is set plays the music from its start
// without end (playMusic); one that fires while the application is in the
// background plays nothing (its return starts a timeout of its own).
// Timeouts are not cancelled: leaving play and coming back within 2000 ms
// lets the first fire into a cleared flag, and two trips out of play within
// 2000 ms restart the music twice.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/assets/AssetState.h"
#include "framework/core/audio/IAudio.h"
#include "framework/gaming/components/Sprite.h"
#include "framework/gaming/navigation/ViewState.h"
#include "platform/events/ScopedListener.h"
#include "platform/runtime/Timeout.h"

namespace corvath::games::brambletap::views {

class MainView : public gaming::components::Sprite {
public:
    using ViewClass = gaming::navigation::ViewState::ViewClass;
    using AssetState = emberlith::core::assets::AssetState;

    static constexpr double MUSIC_DELAY_MS = 2000;
    static constexpr std::int32_t MUSIC_LOOPS = 2147483647;

    // How each state's view is built. standard() gives the game's screens; a
    // state whose class is empty is not registered, and a request for it is
    // ignored by the navigator.
    struct Screens {
        ViewClass menu, credits, settings, rooms, roomOne, roomTwo, game, score;
        ViewClass rate, exit, pause;
        static Screens standard();
    };

    MainView();
    // The same graph over other views (tests give stand-ins).
    explicit MainView(const Screens& screens);
    ~MainView() override;

    // The asset states, each made once.
    const std::shared_ptr<AssetState> menuState;
    const std::shared_ptr<AssetState> roomsState;
    const std::shared_ptr<AssetState> gameState;  // the play screen's LevelTextureState
    const std::shared_ptr<AssetState> scoreState;

protected:
    void switchToStateHandler(platform::events::Event& event);
    void deactivateHandler();
    void activateHandler();
    void contextCreateHandler();
    void playMusic();

    std::shared_ptr<emberlith::core::audio::IAudio> audioEffect;  // the menu music
    bool playing = false;
    // The intermediate views of the loading transitions, unnamed and without
    // asset states of their own.
    std::shared_ptr<gaming::navigation::ViewState> loadingViewState;
    std::shared_ptr<gaming::navigation::ViewState> blackViewState;

private:
    void registerStates(const Screens& screens);
    void registerTransitions();
    void startMusicTimeout();

    std::vector<platform::runtime::Timeout> musicTimeouts_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<platform::events::ScopedListener> listeners_;
};

}  // namespace corvath::games::brambletap::views
