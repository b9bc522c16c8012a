#pragma once
// Model: the game's one shared model, read by every screen: the player's
// settings, the fourteen one-time hint flags, the first-run date, the rooms
// with their levels and parts, scores and locks, the play screen's pause flag
// and the current room. The instance is a GameModel (which declares the rooms),
// registered with the game UI framework's SingletonLocator as the instance of
// Model before anything asks for it:
//   SingletonLocator::register_<Model>(std::make_shared<GameModel>());
//   Model::getInstance()->muteMusic();
//
// Persistence: the store "brambletap2013" (store path "/"), through the model
// base and the SystemManager: loaded one frame after creation and on every
// activation when the store holds something, saved on deactivation, exit and
// whenever game code calls saveModel. save writes, in this order, "rateShowed",
// "muteSounds", "muteMusic", "totalScore", "locale" (null until chosen),
// "startDate", "showHelp0" to "showHelp13", then one object per room under its
// uid. It writes into the store's own objects, so keys the game does not know
// (top-level, of rooms or of levels) survive.
//
// Bad stored data loads what is valid and logs the rest: a value of the wrong
// type or out of range keeps the current value; a locale that is not
// registered is ignored; a start date that is not eight digits gives today's;
// a room or level without "locked" keeps its declared lock. The total score is
// the sum of the rooms' totals after every load, whatever was stored.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/gaming/binding/BindableArray.h"
#include "framework/gaming/binding/BindableBoolean.h"
#include "framework/gaming/binding/BindableObject.h"
#include "framework/gaming/binding/BindableUint.h"
#include "framework/gaming/binding/INamedProperties.h"
#include "framework/gaming/model/Model.h"
#include "platform/events/ScopedListener.h"

namespace corvath::games::brambletap::model {

class Room;

class Model : public gaming::model::Model, public gaming::binding::INamedProperties {
public:
    using StoreData = gaming::model::StoreData;

    static constexpr std::string_view QUALIFIED_NAME = "com.corvath.games.brambletap.model::Model";
    static constexpr std::string_view STORE_NAME = "brambletap2013";
    // The advert card and the placeholder card of the room list; the room
    // rule skips them.
    static constexpr std::string_view ROOM_AD = "roomAd";
    static constexpr std::string_view MORE_ROOMS = "moreRooms";
    static constexpr std::int32_t numHelps = 14;

    // The instance registered for Model; throws std::logic_error when none was.
    static std::shared_ptr<Model> getInstance();
    // Eight digits, the UTC year, month and day of an epoch time: "20240305".
    static std::string utcDate(double epochMs);

    ~Model() override;

    bool rateShowed = false;  // the rate pop-up has been offered
    bool muteSounds() const { return _muteSounds; }
    // Stores the flag and sets the mixer's sound-effect volume to 0 or 1 at
    // once, also when the flag does not change.
    void setMuteSounds(bool mute);
    bool muteMusic() const { return _muteMusic; }
    // Stores the flag and fades the mixer's music volume to 0 or 1 over 1 s,
    // also when the flag does not change.
    void setMuteMusic(bool mute);
    // The language the player chose ("en", "ru", "ua"), none until then. A
    // plain field: the settings screen also selects the locale.
    std::optional<std::string> locale;
    std::string startDate;       // the first run's UTC date, eight digits
    std::vector<bool> showHelp;  // entry i: hint i has still to be shown; numHelps entries
    const std::shared_ptr<gaming::binding::BindableUint> totalScore;  // the sum of the rooms' totals
    const std::shared_ptr<gaming::binding::BindableArray>& rooms() const { return _rooms; }
    const std::shared_ptr<gaming::binding::BindableBoolean> pause;        // not stored
    const std::shared_ptr<gaming::binding::BindableObject> selectedRoom;  // a Room or nothing; not stored
    std::uint32_t interstitialCountOnMenu = 0;                            // not stored

    // markupRooms: appends each room in card order (the placeholder room
    // "moreRooms" is named "${more_room}") and adds its total to the game's.
    void setMarkupRooms(const std::vector<std::shared_ptr<Room>>& markup);
    // The rooms in card order, typed.
    std::vector<std::shared_ptr<Room>> roomList() const;

    // False, true, false, true... over one process's reads.
    bool interstitialToShowOnMenu();
    // The first locked playable room, unlocked (and the model saved at once)
    // when every level of the other playable rooms, advert levels aside, has
    // been completed; returned whether or not it was unlocked, so callers test
    // its lock. None when no playable room is locked.
    std::shared_ptr<Room> unlockNextGameRoom();

    void load(StoreData& data) override;
    void save(StoreData& data) override;
    void sleep(StoreData& data) override { save(data); }
    void wakeUp(StoreData& data) override { load(data); }

    std::optional<gaming::binding::Value> getProperty(std::string_view name) const override;

protected:
    Model();

private:
    void updateTotalScore();
    void loadLocale(const StoreData& data);
    void loadStartDate(const StoreData& data);

    bool _muteSounds = false;
    bool _muteMusic = false;
    std::shared_ptr<gaming::binding::BindableArray> _rooms;
    std::vector<platform::events::ScopedListener> scoreListeners_;
};

}  // namespace corvath::games::brambletap::model
