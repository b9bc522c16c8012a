#include "game/factories/LevelFactory.h"

#include "game/model/Part.h"

namespace corvath::games::brambletap::factories {

const std::array<LevelFactory::Slot, 15> LevelFactory::SLOTS = {{
    {"paperBoxRandomizer", &LevelFactory::paperBoxRandomizer},
    {"paper3BoxRandomizer", &LevelFactory::paper3BoxRandomizer},
    {"woodBoxRandomizer", &LevelFactory::woodBoxRandomizer},
    {"metalBoxRandomizer", &LevelFactory::metalBoxRandomizer},
    {"snowBlastRandomizer", &LevelFactory::snowBlastRandomizer},
    {"timerPlusRandomizer", &LevelFactory::timerPlusRandomizer},
    {"timerMinusRandomizer", &LevelFactory::timerMinusRandomizer},
    {"tntBoxRandomizer", &LevelFactory::tntBoxRandomizer},
    {"energyBoxRandomizer", &LevelFactory::energyBoxRandomizer},
    {"slowTimeRandomizer", &LevelFactory::slowTimeRandomizer},
    {"shieldBoxRandomizer", &LevelFactory::shieldBoxRandomizer},
    {"fadeBoxRandomizer", &LevelFactory::fadeBoxRandomizer},
    {"redLaserRandomizer", &LevelFactory::redLaserRandomizer},
    {"blueLaserRandomizer", &LevelFactory::blueLaserRandomizer},
    {"giftPartRandomizer", &LevelFactory::giftPartRandomizer},
}};

void LevelFactory::describeClass(emberlith::core::utils::ClassBuilder<LevelFactory>& c) {
    for (const Slot& slot : SLOTS) c.property(std::string(slot.name), slot.member);
}

}  // namespace corvath::games::brambletap::factories
