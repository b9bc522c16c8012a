#pragma once
// TimeItem: what the three time items share. Each shows its picture (taking
// no touches) centred, asks for its hint 0.5 s of game time after its first
// drop of an installation, and when collected (a tap, or the blue laser,
// frozen or not) acts in this order: the generator counts the use, the play
// screen applies the item's effect, the item goes back to the pool, the item's
// sound.
#include <memory>
#include <string_view>

#include "game/views/game/GameItem.h"
#include "platform/display/Texture.h"

namespace corvath::games::brambletap::factories {
class LevelFactory;
}
namespace corvath::games::brambletap::sounds {
class GameItemSoundManager;
}

namespace corvath::games::brambletap::views::game {

class TimeItem : public GameItem {
public:
    static constexpr std::string_view QUALIFIED_NAME = "com.corvath.games.brambletap.views.game::TimeItem";
    static void describeClass(emberlith::core::utils::ClassBuilder<TimeItem>& c) { c.base<GameItem>(); }

    struct Kind {
        std::shared_ptr<platform::display::Texture> (textures::GameItemTextures::*picture)();
        double widthRcpx, heightRcpx;  // NaN: the picture's own size
        int hint;
        void (factories::LevelFactory::*generatorPick)();
        void (GameView::*screenPick)();
        void (sounds::GameItemSoundManager::*sound)();
    };

    TimeItem(GameView* game, const Kind& kind);

    void drop(double tx, double ty, double ratio) override;
    void pick() override;

protected:
    std::shared_ptr<gaming::components::Image> _image;

private:
    const Kind kind_;
};

}  // namespace corvath::games::brambletap::views::game
