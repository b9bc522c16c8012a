#pragma once
// LevelFactory: the level generator of one play, made afresh for every play by
// Level::createLevelFactory from the level's template (a ClassFactory of this
// class whose recorded properties are randomizer slots, each a ClassFactory of
// Randomizer, so every play gets fresh randomizers). A slot that the template
// leaves empty means that kind never comes in the level, and every call that
// would touch it is skipped. availableGiftParts starts as a copy of the
// level's parts: the parts still to be collected.
//
// The play screen sets `game`, calls start() (the first tick comes after 0.5 s
// of game time) and stop(). Every tick, on the game juggler (so it stands
// while the game is paused and slows with it), may spawn one box: the spawn
// trials run in order and the first whose randomizer passes wins; then every
// present randomizer advances by 0.5 s. Opening a box (its pick calls the
// generator's pick of its kind) counts the kind as used and drops what the
// content trials choose (or a paper split's three paper boxes) at the box's
// position; collecting an item counts its kind as used; an item that leaves
// the screen unpicked, or a trap that fires, is reported to unuseItem, which
// finds the item's kind in the miss table by class.
//
// Class-specific settings travel as declared properties of the item classes
// (see ItemClasses): a spawned box whose trial carries traps gets
// "snowBlastActivated", a toy-part item gets "part".
//   auto generator = level->createLevelFactory();
//   generator->game = gameView;
//   generator->start();
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/utils/ClassInfo.h"
#include "game/factories/GameFactory.h"
#include "game/factories/support/Randomizer.h"
#include "platform/display/DelayedCall.h"

namespace corvath::games::brambletap::model {
class Part;
}
namespace corvath::games::brambletap::views {
class GameView;
}

namespace corvath::games::brambletap::factories {

class LevelFactory : public std::enable_shared_from_this<LevelFactory> {
public:
    static constexpr std::string_view QUALIFIED_NAME = "com.corvath.games.brambletap.factories::LevelFactory";
    static constexpr double TICK_SEC = 0.5;

    using RandomizerSlot = std::shared_ptr<support::Randomizer> LevelFactory::*;
    using GameItem = GameFactory::GameItem;
    using ItemPtr = GameFactory::ItemPtr;
    using Getter = GameFactory::Getter;

    struct Slot {
        std::string_view name;
        RandomizerSlot member;
    };
    // The fifteen randomizer slots in declaration order, under the property
    // names that templates record.
    static const std::array<Slot, 15> SLOTS;

    // A box that a tick may spawn: its randomizer, its getter, and whether it
    // may carry a frost trap. Tried in this order, at most one per tick.
    struct SpawnTrial {
        RandomizerSlot slot;
        Getter getter;
        bool trap;
    };
    static const std::array<SpawnTrial, 7> SPAWN_TRIALS;

    // What an opened box may hold besides a toy part (which is tried first,
    // with the box's overhead) and candies (the fallback), in this order.
    struct ContentTrial {
        RandomizerSlot slot;
        Getter getter;
    };
    static const std::array<ContentTrial, 5> CONTENT_TRIALS;

    // The kind of a missed item: the first entry whose class the item is or
    // derives from. Candies match nothing.
    struct MissEntry {
        std::string_view className;
        RandomizerSlot slot;
    };
    static const std::array<MissEntry, 13> MISS_TABLE;

    // The randomizers advanced at each tick, in this order.
    static const std::array<RandomizerSlot, 15> ADVANCE_ORDER;

    static void describeClass(emberlith::core::utils::ClassBuilder<LevelFactory>& c);

    virtual ~LevelFactory();

    std::shared_ptr<support::Randomizer> paperBoxRandomizer;
    std::shared_ptr<support::Randomizer> paper3BoxRandomizer;
    std::shared_ptr<support::Randomizer> woodBoxRandomizer;
    std::shared_ptr<support::Randomizer> metalBoxRandomizer;
    std::shared_ptr<support::Randomizer> snowBlastRandomizer;
    std::shared_ptr<support::Randomizer> timerPlusRandomizer;
    std::shared_ptr<support::Randomizer> timerMinusRandomizer;
    std::shared_ptr<support::Randomizer> tntBoxRandomizer;
    std::shared_ptr<support::Randomizer> energyBoxRandomizer;
    std::shared_ptr<support::Randomizer> slowTimeRandomizer;
    std::shared_ptr<support::Randomizer> shieldBoxRandomizer;
    std::shared_ptr<support::Randomizer> fadeBoxRandomizer;
    std::shared_ptr<support::Randomizer> redLaserRandomizer;
    std::shared_ptr<support::Randomizer> blueLaserRandomizer;
    std::shared_ptr<support::Randomizer> giftPartRandomizer;

    std::vector<std::shared_ptr<model::Part>> availableGiftParts;
    // The play screen (not owned), set before start().
    views::GameView* game = nullptr;

    // The first tick after 0.5 s of game time; stop() takes the pending one away.
    void start();
    void stop();

    // One box of the first passing spawn trial, with its trap set; none when
    // no trial passes.
    ItemPtr getNextBox();
    // A trap to give out: the snow-blast randomizer passes (and counts it as
    // shown and used at once).
    bool snowBlastAvailable();

    // Boxes opened: the kind counted as used, then the contents dropped at
    // the box's position (the box may already be released).
    void pickPaperBox(const GameItem& box);
    void pickWoodBox(const GameItem& box);
    void pickMetalBox(const GameItem& box);
    void pickEnergyBox(const GameItem& box);
    void pickShieldBox(const GameItem& box);
    void pickFadeBox(const GameItem& box);
    void pickTNT();
    // Items collected (a laser when its life ends).
    void pickRedLaser();
    void pickBlueLaser();
    void pickTimePlus();
    void pickTimeMinus();
    void pickSlowTime();
    void pickCandy() {}
    // The part is no longer available (a part collected twice removes nothing).
    void pickGiftPart(const std::shared_ptr<model::Part>& part);

    // An item that left the screen unpicked, or a trap that fired.
    void unuseItem(const GameItem& item);

protected:
    // One tick.
    void advancePath();

    // Exactly one outcome: a toy part (its chance times overhead; only while a
    // part is still to be collected), else the first content trial that
    // passes, else 1 to count candies.
    virtual std::vector<ItemPtr> getBoxInnerItems(int count = 3, double overhead = 1);
    // A toy-part item carrying one of the available parts, chosen uniformly.
    virtual std::vector<ItemPtr> getGiftPart();
    virtual std::vector<ItemPtr> get3PaperBoxes();
    virtual std::vector<ItemPtr> getCandies(int count = 3);

private:
    support::Randomizer* randomizer(RandomizerSlot slot) const { return (this->*slot).get(); }
    GameFactory& pool() const;
    void openBox(RandomizerSlot slot, const GameItem& box, int count, double overhead);
    void collect(RandomizerSlot slot);
    // Fans the items out over [-1, 1) from the point, each at a random place
    // within its own slice.
    void drop(const std::vector<ItemPtr>& items, double x, double y);
    void scheduleTick();

    std::shared_ptr<platform::display::DelayedCall> _delayCall;
};

}  // namespace corvath::games::brambletap::factories
