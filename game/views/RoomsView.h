#pragma once
// RoomsView: the room list (view state "rooms"), a carousel of the model's
// rooms over the 2013 night city: the advert card first, a card for each
// playable room, the more-rooms card last. Its header shows the game's total
// score (the sum of the rooms' totals) and follows it; the back button asks
// for the menu.
//
// Each arrival on the stage first applies the model's room rule (the next
// locked playable room opens once every level of the other playable rooms,
// advert levels aside, has been completed; an opened room is saved at once),
// so the card loses its lock at once, then glides the carousel to the
// selected room's page, or to page 1 (the first playable room) while none is
// selected; at that page already, nothing moves.
#include "framework/gaming/binding/IBinding.h"
#include "game/views/PickerView.h"

namespace corvath::games::brambletap::views {

class RoomsView : public PickerView {
public:
    RoomsView();
    ~RoomsView() override;

protected:
    void arrived() override;

private:
    gaming::binding::ScopedListener totalScoreListener_;
};

}  // namespace corvath::games::brambletap::views
