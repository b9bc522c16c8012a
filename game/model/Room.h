#pragma once
// Room: one card of the room list, with its level list. Its total score is the
// sum of its levels' best scores, kept up to date as they change. Two of the
// three unlock rules live here (the third, the next room, in Model):
//   unlockNextGameLevel  after every result: the level after the selected one,
//                        unlocked when the selected level has ever been
//                        completed and the next one is an ordinary level;
//                        started and returned when it is (or was) open
//   unlockNextBonusLevel after a completion: every locked level whose score
//                        threshold the room total has reached, or whose
//                        unlock moment has passed; the last such one returned
//
// Stored object: "locked", then one object per level under the level's uid.
// Loading reads what is valid (a missing "locked" keeps the declared lock);
// saving writes into the existing object, so keys of levels the game no
// longer declares stay. Rooms are held by std::shared_ptr and offer "locked",
// "levels", "totalScore" and "selectedLevel" by name to bindings.
#include <memory>
#include <string>
#include <vector>

#include "framework/core/utils/ClassInfo.h"
#include "framework/gaming/binding/BindableArray.h"
#include "framework/gaming/binding/BindableBoolean.h"
#include "framework/gaming/binding/BindableObject.h"
#include "framework/gaming/binding/BindableUint.h"
#include "framework/gaming/binding/INamedProperties.h"
#include "framework/gaming/model/IStoreable.h"
#include "platform/display/EventDispatcher.h"
#include "platform/events/ScopedListener.h"

namespace corvath::games::brambletap::model {

class Level;

class Room : public platform::display::EventDispatcher,
             public gaming::binding::INamedProperties,
             public gaming::model::IStoreable {
public:
    using StoreData = gaming::model::StoreData;

    explicit Room(std::string uid = "", std::string name = "");
    ~Room() override;

    // The key of the room's object in the store; for a playable room also the
    // view state of its level list ("roomOne", "roomTwo").
    std::string uid;
    // "2013" and "2014" route the menu buttons of the pause pop-up and the
    // result screen; the placeholder room's becomes "${more_room}".
    std::string name;

    const std::shared_ptr<gaming::binding::BindableBoolean> locked;
    const std::shared_ptr<gaming::binding::BindableArray>& levels() const { return _levels; }
    const std::shared_ptr<gaming::binding::BindableUint> totalScore;
    const std::shared_ptr<gaming::binding::BindableObject> selectedLevel;  // a Level, or nothing
    // The backdrop class the play screen, the level list and the result
    // screen build for this room.
    emberlith::core::utils::ClassRef cityLayerClass = nullptr;
    // "RoomImage2013" gives the card the 2013 picture; anything else the 2014 one.
    std::string roomImageClass;

    // markupLevels: appends each level in order and adds its best score to the
    // room's total from then on.
    void setMarkupLevels(const std::vector<std::shared_ptr<Level>>& markup);
    // The levels in card order, typed.
    std::vector<std::shared_ptr<Level>> levelList() const;

    std::shared_ptr<Level> unlockNextGameLevel();
    std::shared_ptr<Level> unlockNextBonusLevel();

    void load(StoreData& data) override;
    void save(StoreData& data) override;
    void wakeUp(StoreData&) override {}
    void sleep(StoreData&) override {}
    const std::string& path() const override { return uid; }

    std::optional<gaming::binding::Value> getProperty(std::string_view name) const override;

private:
    void updateTotalScore();

    std::shared_ptr<gaming::binding::BindableArray> _levels;
    std::vector<platform::events::ScopedListener> scoreListeners_;
};

}  // namespace corvath::games::brambletap::model
