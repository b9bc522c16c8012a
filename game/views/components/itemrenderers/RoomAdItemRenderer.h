#pragma once
// RoomAdItemRenderer: the first card of the room list, a promotion of another
// game of the makers (the drawing LevelAd, 400 x 520 "rcpx", centred). It
// never reads its item and never changes. A tap plays the click and opens the
// store page AD_ROOM_URL in the external browser.
#include <memory>

#include "framework/gaming/components/Image.h"
#include "game/views/components/itemrenderers/BaseItemRenderer.h"

namespace corvath::games::brambletap::views::components::itemrenderers {

class RoomAdItemRenderer : public BaseItemRenderer {
public:
    RoomAdItemRenderer();

    const std::shared_ptr<gaming::components::Image> art;

protected:
    void tapped() override;
};

}  // namespace corvath::games::brambletap::views::components::itemrenderers
