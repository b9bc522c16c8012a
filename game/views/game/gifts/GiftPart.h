#pragma once
// GiftPart: a toy part falling out of an opened box. It shows the picture of
// the part it carries (76 x 80 "rcpx", centred, taking no touches, so only the
// item's hit square collects it); the generator gives it a part before every
// drop, and a pooled item keeps showing the part it was last given.
//
// Collecting it (a tap, or the blue laser, frozen or not), in this order: the
// generator counts the part as collected; the play screen records it and flies
// its picture from where the item is to the toy (so the item is still in the
// item layer then); the item goes back to the pool; a sparkle where it was;
// the toy-part sound. The first drop of an installation asks for the toy-part
// hint, 0.5 s of game time later.
#include <memory>
#include <string_view>

#include "game/views/game/GameItem.h"
#include "game/views/game/ItemClasses.h"

namespace corvath::games::brambletap::model {
class Part;
}
namespace corvath::games::brambletap::textures {
class LevelTextureState;
}

namespace corvath::games::brambletap::views::game::gifts {

class GiftPart : public GameItem {
public:
    static constexpr std::string_view QUALIFIED_NAME = ItemClasses::GIFT_PART;
    static constexpr int HINT = 1;
    static void describeClass(emberlith::core::utils::ClassBuilder<GiftPart>& c) {
        c.base<GameItem>().constructor<GameView*>().property(std::string(ItemClasses::PART),
                                                             &GiftPart::setPart);
    }

    explicit GiftPart(GameView* game);

    const std::shared_ptr<model::Part>& part() const { return _part; }
    // Stores the part and replaces the picture by the part's own (none until
    // the level's part catalogue has loaded).
    void setPart(std::shared_ptr<model::Part> part);

    void drop(double tx, double ty, double ratio) override;
    void pick() override;

private:
    std::shared_ptr<model::Part> _part;
    const std::shared_ptr<textures::LevelTextureState> _levelTextureState;
    std::shared_ptr<gaming::components::Image> _image;
};

}  // namespace corvath::games::brambletap::views::game::gifts
