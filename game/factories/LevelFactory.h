#pragma once
// LevelFactory: the level generator of one play, made afresh for every play by
// Level::createLevelFactory from the level's template (a ClassFactory of this
// class whose recorded properties are randomizer slots, each a ClassFactory of
// Randomizer, so every play gets fresh randomizers). A slot that the template
// leaves empty means that kind never comes in the level. availableGiftParts
// starts as a copy of the level's parts: the parts still to be collected.
//   auto generator = level->createLevelFactory();
//   generator->giftPartRandomizer->minValue;
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "framework/core/utils/ClassInfo.h"
#include "game/factories/support/Randomizer.h"

namespace corvath::games::brambletap::model {
class Part;
}

namespace corvath::games::brambletap::factories {

class LevelFactory {
public:
    static constexpr std::string_view QUALIFIED_NAME = "com.corvath.games.brambletap.factories::LevelFactory";
    using RandomizerSlot = std::shared_ptr<support::Randomizer> LevelFactory::*;

    struct Slot {
        std::string_view name;
        RandomizerSlot member;
    };
    // The fifteen randomizer slots in declaration order, under the property
    // names that templates record.
    static const std::array<Slot, 15> SLOTS;

    static void describeClass(emberlith::core::utils::ClassBuilder<LevelFactory>& c);

    virtual ~LevelFactory() = default;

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
};

}  // namespace corvath::games::brambletap::factories
