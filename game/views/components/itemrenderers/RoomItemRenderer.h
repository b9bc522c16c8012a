#pragma once
// RoomItemRenderer: the card of a playable room in the room list. Bottom to
// top: the room's picture (400 x 520 "rcpx", centred, overhanging the card a
// little; RoomImage2013 when the room's roomImageClass is "RoomImage2013",
// RoomImage2014 for any other value), the shade and the lock of a locked card.
// It follows the room's lock from prepare on, also while the room list is not
// shown: shade and lock show exactly while the room is locked.
//
// A tap on the card of an open room selects the room in the model, plays the
// click and asks for the room's level list ("switchToState" with the room's
// uid); the card of a locked room ignores taps. The textures come from
// LevelCommonTextures and LevelTextures, loaded before any card is built.
#include <memory>

#include "framework/gaming/binding/IBinding.h"
#include "framework/gaming/components/Image.h"
#include "game/views/components/itemrenderers/BaseItemRenderer.h"

namespace corvath::games::brambletap::model {
class Room;
}

namespace corvath::games::brambletap::views::components::itemrenderers {

class RoomItemRenderer : public BaseItemRenderer {
public:
    using Image = gaming::components::Image;

    RoomItemRenderer();
    ~RoomItemRenderer() override;

    // Takes the room (a model::Room) and follows its lock, dropping the
    // previous room's; anything else leaves the card empty.
    void prepare(const Value& item) override;

    const std::shared_ptr<model::Room>& room() const { return room_; }
    // None before the first prepare with a room.
    const std::shared_ptr<Image>& art() const { return art_; }
    const std::shared_ptr<Image> shade;
    const std::shared_ptr<Image> lock;

protected:
    void tapped() override;
    // Shows shade and lock while the room is locked.
    void update();

private:
    std::shared_ptr<model::Room> room_;
    std::shared_ptr<Image> art_;
    gaming::binding::ScopedListener lockedListener_;
};

}  // namespace corvath::games::brambletap::views::components::itemrenderers
