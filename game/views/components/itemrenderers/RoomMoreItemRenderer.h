#pragma once
// RoomMoreItemRenderer: the last card of the room list, standing for the
// placeholder room. Bottom to top: the card background, the shade and the
// room's name in a 360 x 240 "rcpx" box, centred ("${more_room}", which the
// model names the placeholder room, shows its locale text). Its room's lock is
// not consulted: a tap plays the click and opens the game's own store page
// MORE_URL in the external browser.
#include <memory>

#include "framework/gaming/components/Image.h"
#include "framework/gaming/components/TextField.h"
#include "game/views/components/itemrenderers/BaseItemRenderer.h"

namespace corvath::games::brambletap::model {
class Room;
}

namespace corvath::games::brambletap::views::components::itemrenderers {

class RoomMoreItemRenderer : public BaseItemRenderer {
public:
    RoomMoreItemRenderer();

    // Takes the room (a model::Room) and shows its name.
    void prepare(const Value& item) override;

    const std::shared_ptr<model::Room>& room() const { return room_; }
    const std::shared_ptr<gaming::components::Image> background;
    const std::shared_ptr<gaming::components::Image> shade;
    const std::shared_ptr<gaming::components::TextField> text;

protected:
    void tapped() override;

private:
    std::shared_ptr<model::Room> room_;
};

}  // namespace corvath::games::brambletap::views::components::itemrenderers
