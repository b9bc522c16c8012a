#pragma once
// ViewStates: the names under which the screen graph registers its screens and
// pop-ups, used in every "switchToState", "openPoPup" and "closePoPup" event.
// A playable room's uid equals the state of its level list (ROOM_ONE, ROOM_TWO).
#include <string_view>

namespace corvath::games::brambletap::consts {

class ViewStates {
public:
    ViewStates() = delete;

    // Screens.
    static constexpr std::string_view MENU = "menu";
    static constexpr std::string_view SETTINGS = "settings";
    static constexpr std::string_view CREDITS = "credits";
    static constexpr std::string_view ROOMS = "rooms";
    static constexpr std::string_view ROOM_ONE = "roomOne";  // the level list of the room "2013"
    static constexpr std::string_view ROOM_TWO = "roomTwo";  // the level list of the room "2014"
    static constexpr std::string_view GAME = "game";         // the play screen; also every restart
    static constexpr std::string_view SCORE = "score";       // the level result screen
    // Pop-ups.
    static constexpr std::string_view PAUSE = "pause";
    static constexpr std::string_view EXIT = "exit";
    static constexpr std::string_view RATE = "rate";
};

}  // namespace corvath::games::brambletap::consts
