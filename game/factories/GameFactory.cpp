/*
 * Fills the pool with the classes of falling items and hands their instances out by getter.
 * Registration links two tables: the base factory learns to build a class under its qualified
 * name, and the getter's list remembers that name. A request goes from getter to name to the base
 * factory, and a released item returns under the name of its own class, so both directions must
 * use the same qualified name for reuse to work.
 */
#include "game/factories/GameFactory.h"

#include "framework/core/utils/Log.h"
#include "framework/gaming/utils/ClassFactory.h"
#include "game/views/game/BlueLaser.h"
#include "game/views/game/GameItem.h"
#include "game/views/game/RedLaser.h"
#include "game/views/game/SlowTime.h"
#include "game/views/game/TimeMinus.h"
#include "game/views/game/TimePlus.h"
#include "game/views/game/boxes/EnergyBox.h"
#include "game/views/game/boxes/FadeBox.h"
#include "game/views/game/boxes/GreenPaperBox.h"
#include "game/views/game/boxes/GreenShieldBox.h"
#include "game/views/game/boxes/MetalBox.h"
#include "game/views/game/boxes/RedPaperBox.h"
#include "game/views/game/boxes/RedShieldBox.h"
#include "game/views/game/boxes/TNTBox.h"
#include "game/views/game/boxes/WoodBox.h"
#include "game/views/game/boxes/YellowPaperBox.h"
#include "game/views/game/boxes/YellowShieldBox.h"
#include "game/views/game/gifts/CandyBoy.h"
#include "game/views/game/gifts/CandyHorn.h"
#include "game/views/game/gifts/CandyLollipop.h"
#include "game/views/game/gifts/GiftPart.h"
#include "platform/runtime/Random.h"

namespace corvath::games::brambletap::factories {

using emberlith::core::utils::Log;
using emberlith::core::utils::Values;

namespace {

// Indexed by the Getter value, so the names must stand in the enum's order; they serve the log
// message alone.
constexpr std::string_view GETTER_NAMES[GameFactory::GETTER_COUNT] = {
    "getPaperBox",  "getWoodBox",  "getMetalBox",  "getEnergyBox", "getTNTBox",
    "getShieldBox", "getFadeBox",  "getCandy",     "getGiftPart",  "getTimePlus",
    "getTimeMinus", "getRedLaser", "getBlueLaser", "getSlowTime"};

// Which of three colours one random number picks.
std::size_t colourIndex(double r) {
    return r < 0.33 ? 0 : r < 0.66 ? 1 : 2;
}

}  // namespace

GameFactory::GameFactory(views::GameView* game, bool gameItems) : game_(game) {
    if (!gameItems) return;
    // The item classes, in the game's order, each under the getter that hands it out.
    using namespace views::game::boxes;
    // The order within a getter decides which random range yields the class: for PaperBox red is
    // index 0, green 1 and yellow 2, so swapping these lines changes what a given random number
    // produces.
    regGameItem<RedPaperBox>(Getter::PaperBox);
    regGameItem<GreenPaperBox>(Getter::PaperBox);
    regGameItem<YellowPaperBox>(Getter::PaperBox);
    regGameItem<WoodBox>(Getter::WoodBox);
    regGameItem<MetalBox>(Getter::MetalBox);
    regGameItem<EnergyBox>(Getter::EnergyBox);
    regGameItem<TNTBox>(Getter::TNTBox);
    regGameItem<RedShieldBox>(Getter::ShieldBox);
    regGameItem<GreenShieldBox>(Getter::ShieldBox);
    regGameItem<YellowShieldBox>(Getter::ShieldBox);
    regGameItem<FadeBox>(Getter::FadeBox);

    using namespace views::game::gifts;
    regGameItem<CandyHorn>(Getter::Candy);
    regGameItem<CandyLollipop>(Getter::Candy);
    regGameItem<CandyBoy>(Getter::Candy);
    regGameItem<GiftPart>(Getter::GiftPart);
    using namespace views::game;
    regGameItem<TimePlus>(Getter::TimePlus);
    regGameItem<TimeMinus>(Getter::TimeMinus);
    regGameItem<RedLaser>(Getter::RedLaser);
    regGameItem<BlueLaser>(Getter::BlueLaser);
    regGameItem<SlowTime>(Getter::SlowTime);
}

void GameFactory::regGameItem(ClassRef className, Getter getter) {
    const std::string& name = className->qualifiedName();
    registerType(name, std::make_shared<gaming::utils::ClassFactory>(className, Values{game_}));
    // A class registered twice under one getter would take two places in its list, which shifts
    // the random choice.
    getters_[static_cast<std::size_t>(getter)].classNames.push_back(name);
}

void GameFactory::cacheGameItem(GameItem& item) {
    const ClassRef className = item.classRef();
    if (!className) {
        Log::error("GameFactory: an item of an unregistered class cannot be pooled");
        return;
    }
    cacheItem(className->qualifiedName(), item.instance());
}

GameFactory::ItemPtr GameFactory::get(Getter getter) {
    auto& entry = getters_[static_cast<std::size_t>(getter)];
    const auto& names = entry.classNames;
    if (names.empty()) {
        if (!entry.missingLogged)
            Log::error("GameFactory: no item class is registered for {0}",
                       GETTER_NAMES[static_cast<std::size_t>(getter)]);
        entry.missingLogged = true;
        return nullptr;
    }
    std::size_t index = 0;
    // A getter with fewer than three classes is clamped to its last one: with two classes, 0.9
    // gives index 2, cut to 1. The other getters draw no random number and use their first class.
    if (getter == Getter::PaperBox || getter == Getter::ShieldBox || getter == Getter::Candy)
        index = std::min(colourIndex(platform::runtime::random()), names.size() - 1);
    return getGameItem(names[index]);
}

GameFactory::ItemPtr GameFactory::getGameItem(std::string_view className) {
    auto made = getItem(className);
    if (!made) return nullptr;
    auto item = made.as<GameItem>();
    // An item that fails the cast is logged and comes back as null, so callers have to check the
    // result.
    if (!item) Log::error("GameFactory: {0} does not declare GameItem among its bases", className);
    return item;
}

}  // namespace corvath::games::brambletap::factories
