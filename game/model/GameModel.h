#pragma once
// GameModel: the game model with the game's data. Four rooms in card order:
// the advert room "roomAd"; "roomOne" named "2013" and "roomTwo" named "2014",
// fifteen toys each, every level list headed by an advert level "levelAd";
// and the placeholder "moreRooms". "roomOne" and the first toy of each room
// are open from the start. Every toy level takes its parts, in order, from
// the part positions exported with the toy drawings, and carries its time
// limit and generator template; see GameModel.cpp for how the numbers are
// chosen (every level can be won, and the levels get harder across a room).
#include "game/model/Model.h"

namespace corvath::games::brambletap::model {

class GameModel : public Model {
public:
    GameModel();
};

}  // namespace corvath::games::brambletap::model
