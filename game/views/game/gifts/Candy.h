#pragma once
// Candy: the base of the three candies, the contents a box holds when it holds
// nothing else. A candy's picture (76 x 80 "rcpx", centred) takes touches, so
// a candy is collected anywhere on it as well as on the hit square.
//
// Collecting one (a tap, or the blue laser, frozen or not), in this order: the
// generator is told; the play screen counts it; the item goes back to the
// pool; the candy sound; the kind's particle burst where it was. A candy has
// no hint.
#include <memory>
#include <string_view>

#include "game/views/game/GameItem.h"
#include "game/views/game/ItemClasses.h"
#include "platform/display/Texture.h"

namespace corvath::games::brambletap::views::game::gifts {

class Candy : public GameItem {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::CANDY;
    static void describeClass(emberlith::core::utils::ClassBuilder<Candy>& c) { c.base<GameItem>(); }

    // One of the particle factory's play operations.
    using Burst = void (factories::ParticleFactory::*)(gaming::components::Sprite& game, double x, double y);

    // The kind's picture and its burst at collection.
    Candy(GameView* game, std::shared_ptr<platform::display::Texture> texture, Burst burst);

    void pick() override;

protected:
    std::shared_ptr<gaming::components::Image> _image;

private:
    const Burst burst_;
};

}  // namespace corvath::games::brambletap::views::game::gifts
