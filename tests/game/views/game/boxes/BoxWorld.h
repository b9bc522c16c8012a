#pragma once
// A running play on a 768 x 1024 stage (scale 1) with the game's boxes in the
// pool and the game's sounds loaded, for the tests of the boxes. Its level's
// generator has every box randomizer, never passing, so nothing spawns by
// itself while uses and misses are counted; there is no toy part or power-up,
// so an opened box drops candies (fixture ones while the pool has none of the
// game's). Every hint counts as shown already (so that none takes the item
// layer's touches) until a test makes them due. It names the particle bursts
// and counts the sounds played.
//   BoxWorld b;
//   auto wood = b.spawn<WoodBox>(300);      // falling for 1 s at x 300
//   b.tapOn(*wood);
//   EXPECT_EQ(b.sounds("paperBoxSound"), 1);
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/gaming/components/Sprite.h"
#include "game/factories/LevelFactory.h"
#include "game/factories/support/Randomizer.h"
#include "game/views/GameView.h"
#include "game/views/PlayWorld.h"
#include "game/views/game/GameItem.h"
#include "game/views/game/boxes/Box.h"
#include "platform/runtime/Random.h"

namespace corvath::gaming::components {
class Particle;
}
namespace corvath::games::brambletap::views::help {
class HelpView;
}

namespace corvath::games::brambletap::views::game::boxes::test {

class BoxWorld {
public:
    using Slots = std::vector<std::pair<std::string, views::test::PlayWorld::Chance>>;
    // frames: load the item textures (the boxes' pictures) first. slots: more
    // randomizers for the generator, or other settings for the box ones.
    explicit BoxWorld(bool frames = false, const Slots& slots = {});

    views::test::PlayWorld w;

    GameView& view() { return w.view(); }
    gaming::components::Sprite& layer() { return *w.view().gameContainer; }
    factories::LevelFactory& generator() { return *w.view().levelFactory; }
    factories::support::Randomizer& randomizer(factories::LevelFactory::RandomizerSlot slot) {
        return *(generator().*slot);
    }

    // A new box of the class, not yet falling.
    template <class T>
    std::shared_ptr<T> make() {
        return std::make_shared<T>(&w.view());
    }
    // A box of the class spawned at x ("acpx"), at the slowest speed, after
    // fallMs of game time.
    template <class T>
    std::shared_ptr<T> spawn(double x, double fallMs = 1000) {
        auto box = make<T>();
        platform::runtime::setRandomSequence({(x - 150) / 468, 0});
        box->start();
        w.advance(fallMs);
        return box;
    }
    // A tap (began and ended in one frame) on the item's hit square.
    void tapOn(const GameItem& item);
    void touchOn(const GameItem& item, platform::runtime::PointerPhase phase, int id = 0);

    // The items on the item layer, bottom first.
    std::vector<std::shared_ptr<GameItem>> items();

    // How many times the sound (its id in the catalogue) has played
    // since the last clearSounds.
    int sounds(std::string_view name);
    void clearSounds();

    // The effects ("pickWood", "fireBlast", ...) of the particle systems put
    // on the play screen since the last call, in order.
    std::vector<std::string> bursts();

    // Every hint, or one, due again, with the hints' pictures loaded.
    void allHintsDue();
    void hintDue(int index);
    // The hints whose bubbles show, back to front.
    std::vector<help::HelpView*> bubbles();
    // What the overlays of the pending and shown hints point at.
    std::vector<platform::display::DisplayObject*> spotlit();

private:
    std::vector<std::shared_ptr<gaming::components::Particle>> seen_;
};

// A spawn of one box class, for tables of boxes.
using Spawn = std::function<std::shared_ptr<Box>(BoxWorld&, double x)>;
template <class T>
Spawn spawner() {
    return [](BoxWorld& b, double x) -> std::shared_ptr<Box> { return b.spawn<T>(x); };
}

}  // namespace corvath::games::brambletap::views::game::boxes::test
