#pragma once
// LevelsView: a room's level list (view states "roomOne" and "roomTwo", one
// instance each), a carousel of the room's levels: the advert card first,
// then a holiday card for each HolidayLevel and a level card for every other
// level. The room is the model's selected room when the view is built (it
// must hold one); the cards stay that room's, while the header and the
// arrival follow the selected room as it changes. The header shows the room's
// total score, rewritten whenever the game's total or the selection changes;
// the back button asks for the room list.
//
// Each arrival on the stage builds the room's backdrop anew (the class its
// cityLayerClass names, animated, below everything else; a room without one
// gets the 2013 city, logged) and glides the carousel to the room's selected
// level, or to page 1 (the first toy level) while none is selected.
#include "framework/gaming/binding/IBinding.h"
#include "game/views/PickerView.h"

namespace corvath::games::brambletap::model {
class Room;
}

namespace corvath::games::brambletap::views {

class LevelsView : public PickerView {
public:
    LevelsView();
    ~LevelsView() override;

    // The selected room (the one the cards were built for until it changes).
    const std::shared_ptr<model::Room>& room() const { return room_; }

protected:
    void arrived() override;

private:
    void showRoomScore();

    std::shared_ptr<model::Room> room_;
    gaming::binding::ScopedListener totalScoreListener_;
    gaming::binding::ScopedListener selectedRoomListener_;
};

}  // namespace corvath::games::brambletap::views
