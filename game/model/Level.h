#pragma once
// Level: one card of a room's level list, usually a toy to assemble. The level
// data (GameModel) declares its id, time limit, unlock conditions, parts and
// generator template; the player's progress (locked, everCompleted, bestScore)
// is stored in the level's object inside its room's object; the state of the
// current play (completed, score, remainingTime, openedParts) is not stored.
//
// A play: start() clears the play state, openPart() records each collected
// part and completes the level once every distinct part is in; the play screen
// then sets score and remainingTime, which stay until the next completion.
//   level->start();
//   auto generator = level->createLevelFactory();   // fresh randomizers, all parts available
//   level->openPart(part);                           // a part collected twice counts once
//
// Stored object: "everCompleted", "locked", "bestScore". Loading reads what is
// valid: a missing "locked" keeps the declared lock (a damaged store never
// unlocks content), a missing flag or score reads false or 0, a value of the
// wrong type or out of range is logged and ignored; keys the level does not
// know stay in the object. Levels are held by std::shared_ptr and offer their
// observable values by name ("locked", "everCompleted", "bestScore",
// "completed") to bindings; the level owns its parts.
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/gaming/binding/BindableBoolean.h"
#include "framework/gaming/binding/BindableUint.h"
#include "framework/gaming/binding/INamedProperties.h"
#include "framework/gaming/model/IStoreable.h"
#include "framework/gaming/utils/ClassFactory.h"
#include "platform/display/EventDispatcher.h"
#include "platform/vector/SymbolInfo.h"

namespace corvath::games::brambletap::factories {
class LevelFactory;
}

namespace corvath::games::brambletap::model {

class Part;

class Level : public platform::display::EventDispatcher,
              public gaming::binding::INamedProperties,
              public gaming::model::IStoreable {
public:
    using BindableBoolean = gaming::binding::BindableBoolean;
    using BindableUint = gaming::binding::BindableUint;
    using StoreData = gaming::model::StoreData;

    // The name is not read by anything.
    explicit Level(std::string uid = "", std::string name = "");
    ~Level() override;

    // A toy level id of AppConsts, or "levelAd" (the advert card), or "levelMore".
    std::string uid;
    double timeLimit = NAN;              // countdown of a play, ms
    std::uint32_t scoreToUnlock = 0;     // a bonus level: the room total that unlocks it; 0: none
    double timeToUnlock = 0;             // a date-unlocked level: epoch ms from which it unlocks; 0: none
    std::uint32_t candiesPerSecond = 1;  // points per second left, added by the result screen
    bool adRequired = false;             // an interstitial after each result of this level
    platform::vector::SymbolClass adClass = nullptr;  // the advert card's artwork
    // Template of this level's generator: a ClassFactory of LevelFactory.
    std::shared_ptr<gaming::utils::ClassFactory> levelFactory;

    const std::shared_ptr<BindableBoolean> locked;
    const std::shared_ptr<BindableBoolean> everCompleted;
    const std::shared_ptr<BindableUint> bestScore;  // raised only by the result screen
    const std::shared_ptr<BindableBoolean> completed;
    std::uint32_t score = 0;          // candies of the last completed play
    std::uint32_t remainingTime = 0;  // countdown left at the last completion, ms
    std::vector<std::shared_ptr<Part>> parts;
    std::vector<std::shared_ptr<Part>> openedParts;  // this play's collected parts, in order

    // markupParts: addPart for each part in order.
    void setMarkupParts(const std::vector<std::shared_ptr<Part>>& markup);
    // Appends the part and makes this level its owner, at index parts.size() - 1.
    void addPart(const std::shared_ptr<Part>& part);
    void openPart(const std::shared_ptr<Part>& part);
    // A new generator from the template with availableGiftParts a copy of parts;
    // null (logged) for a level without a template.
    std::shared_ptr<factories::LevelFactory> createLevelFactory() const;
    // Prepares a play: completed := false, openedParts emptied (score and
    // remainingTime of the last completion stay).
    void start();

    void load(StoreData& data) override;
    void save(StoreData& data) override;
    void wakeUp(StoreData&) override {}
    void sleep(StoreData&) override {}
    const std::string& path() const override { return uid; }

    std::optional<gaming::binding::Value> getProperty(std::string_view name) const override;
};

}  // namespace corvath::games::brambletap::model
