/*
 * Keeps the player's settings, the rooms and the game total, and moves them to and from the store.
 * Scores flow upwards: a level's best score changes its room's total, whose listener here sums the
 * rooms again. Loading goes through the same setters the game uses, so the mixer follows the
 * stored mute flags, and ends by recomputing the total. The rooms must be declared before a load,
 * because only rooms already in the list are read.
 */
#include "game/model/Model.h"

#include <algorithm>
#include <cstdio>

#include "framework/core/Emberlith.h"
#include "framework/core/audio/AudioMixer.h"
#include "framework/core/utils/Log.h"
#include "framework/gaming/core/GameGlobals.h"
#include "framework/gaming/core/SingletonLocator.h"
#include "framework/gaming/core/SystemManager.h"
#include "framework/gaming/locale/LocaleManager.h"
#include "game/consts/AppConsts.h"
#include "game/model/Level.h"
#include "game/model/ListItems.h"
#include "game/model/Room.h"
#include "game/model/StoredField.h"
#include "platform/runtime/Clock.h"

namespace corvath::games::brambletap::model {

using consts::AppConsts;
using emberlith::core::Emberlith;
using emberlith::core::utils::Log;
using gaming::binding::BindableArray;
using gaming::binding::BindableBoolean;
using gaming::binding::BindableObject;
using gaming::binding::BindableUint;
using gaming::binding::BindingEvent;
using gaming::binding::Value;
using gaming::core::GameGlobals;
using platform::runtime::Clock;

namespace {

constexpr double MUSIC_FADE_SEC = 1;

// The mixer exists once the framework root has started, before the game
// model is made; without one there is no volume to apply.
emberlith::core::audio::AudioMixer* mixer() {
    auto* root = Emberlith::current();
    return root ? root->audioMixer().get() : nullptr;
}

// Both load and save build their keys here, index 3 giving "showHelp3"; another format would lose
// the hint flags already stored.
std::string helpKey(int index) {
    return "showHelp" + std::to_string(index);
}

// Only the form is checked, not whether the month and day exist.
bool isEightDigits(const std::string& text) {
    return text.size() == 8 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Without this test a locked advert or placeholder card could be picked as the next room to
// unlock.
bool isPlayable(const Room& room) {
    return room.uid != Model::ROOM_AD && room.uid != Model::MORE_ROOMS;
}

}  // namespace

// Until a load replaces them, the start date is today's and every hint is still to be shown, which
// is the state of a first run.
Model::Model()
    : gaming::model::Model(std::string(STORE_NAME)),
      startDate(utcDate(Clock::current().epochMillis())),
      showHelp(numHelps, true),
      totalScore(std::make_shared<BindableUint>(0)),
      pause(std::make_shared<BindableBoolean>(false)),
      selectedRoom(std::make_shared<BindableObject>()),
      _rooms(std::make_shared<BindableArray>()) {}

Model::~Model() = default;

std::shared_ptr<Model> Model::getInstance() {
    return gaming::core::SingletonLocator::getInstance<Model>();
}

std::string Model::utcDate(double epochMs) {
    const auto date = Clock::utcDate(epochMs);
    char text[16];
    // Zero padding keeps the text at the eight digits that isEightDigits demands when the date is
    // loaded again.
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

void Model::setMuteSounds(bool mute) {
    _muteSounds = mute;
    if (auto* audio = mixer()) audio->setSfxVolume(mute ? 0 : 1);
}

void Model::setMuteMusic(bool mute) {
    _muteMusic = mute;
    if (auto* audio = mixer()) audio->fadeMusic(mute ? 0 : 1, MUSIC_FADE_SEC);
}

void Model::setMarkupRooms(const std::vector<std::shared_ptr<Room>>& markup) {
    for (const auto& room : markup) {
        // The name is replaced before the room enters the observable list, so a view that reacts
        // to the addition reads the final one.
        if (room->uid == MORE_ROOMS) room->name = "${more_room}";
        _rooms->add(Value(room));
        // The callback captures this, so its scoped handle is kept in a member and the listener
        // does not outlast the model.
        scoreListeners_.push_back(room->totalScore->scoped(
            room->totalScore->bindListener([this](BindingEvent&) { updateTotalScore(); })));
    }
}

std::vector<std::shared_ptr<Room>> Model::roomList() const {
    return itemsOf<Room>(*_rooms);
}

// Sums afresh instead of adding differences, so a score that a load lowers is followed too: room
// totals of 300 and 450 give 750.
void Model::updateTotalScore() {
    totalScore->setValue(sumOf(roomList(), [](const Room& room) { return room.totalScore->value(); }));
}

bool Model::interstitialToShowOnMenu() {
    // The count is tested before it is raised, so 0 gives false and 1 gives true. Wrapping from
    // the largest value, which is odd, to 0 keeps the alternation.
    const bool show = interstitialCountOnMenu % 2 == 1;
    ++interstitialCountOnMenu;
    return show;
}

std::shared_ptr<Room> Model::unlockNextGameRoom() {
    const auto list = roomList();
    // Takes the first match in card order, so at most one room is unlocked per call.
    const auto candidate = std::find_if(list.begin(), list.end(), [](const std::shared_ptr<Room>& room) {
        return isPlayable(*room) && room->locked->value();
    });
    if (candidate == list.end()) return nullptr;
    // Every other playable room counts, whether it is locked or not. With "roomTwo" as the
    // candidate, a single toy of "roomOne" never completed is enough to block it, while a room
    // without levels blocks nothing.
    const bool blocked = std::any_of(list.begin(), list.end(), [&](const std::shared_ptr<Room>& room) {
        if (room == *candidate || !isPlayable(*room)) return false;
        const auto levels = room->levelList();
        return std::any_of(levels.begin(), levels.end(), [](const std::shared_ptr<Level>& level) {
            return level->uid != AppConsts::LEVEL_AD && !level->everCompleted->value();
        });
    });
    if (!blocked) {
        (*candidate)->locked->setValue(false);
        // Saving at once keeps the new room open even if the process ends before the next regular
        // save.
        if (auto* manager = GameGlobals::systemManager())
            manager->saveModel(*this);
        else
            Log::warn("Room {0} unlocked but not saved: there is no system manager", (*candidate)->uid);
    }
    return *candidate;
}

void Model::load(StoreData& data) {
    gaming::model::Model::load(data);
    rateShowed = readField(data, "rateShowed", false, rateShowed);
    // The setters are used rather than the fields because they also apply the volume to the mixer.
    setMuteSounds(readField(data, "muteSounds", false, _muteSounds));
    setMuteMusic(readField(data, "muteMusic", false, _muteMusic));
    totalScore->setValue(readField<std::uint32_t>(data, "totalScore", 0, totalScore->value()));
    loadLocale(data);
    // A missing flag reads true, so a hint the store has never heard of is still shown. The bool
    // cast turns the vector's proxy element into a plain value for readField.
    for (int i = 0; i < numHelps; ++i) showHelp[i] = readField(data, helpKey(i), true, bool(showHelp[i]));
    for (const auto& room : roomList()) loadNested(data, *room);
    loadStartDate(data);
    // The stored total may disagree with the stored best scores (a damaged or
    // older store); the bindings alone would keep it while no score changes.
    updateTotalScore();
}

// A missing or null entry clears the choice, whereas a wrong type or an unknown code leaves the
// current one as it was.
void Model::loadLocale(const StoreData& data) {
    const auto it = data.find("locale");
    if (it == data.end() || it->is_null()) {
        locale.reset();
        return;
    }
    if (!it->is_string()) {
        Log::error("Stored locale is of the wrong type ({0}); it is ignored",
                   std::string_view(it->type_name()));
        return;
    }
    const std::string code = it->get<std::string>();
    if (code.empty()) {
        locale = code;
        return;
    }
    // Selecting a code without a table would leave every text showing its tokens.
    if (std::find(AppConsts::LOCALES.begin(), AppConsts::LOCALES.end(), code) == AppConsts::LOCALES.end()) {
        Log::error("Stored locale {0} is not one of the game's languages; it is ignored", code);
        return;
    }
    locale = code;
    // Setting the field alone would not change the language shown, so the locale manager is told
    // as well.
    gaming::locale::LocaleManager::getInstance()->setLocale(code);
}

void Model::loadStartDate(const StoreData& data) {
    // A missing date reads as empty and becomes today's below; a value of the wrong type keeps the
    // current date.
    std::string stored = readField<std::string>(data, "startDate", "", startDate);
    if (!stored.empty() && !isEightDigits(stored)) {
        Log::error("Stored start date {0} is not eight digits; today's date is used", stored);
        stored.clear();
    }
    startDate = stored.empty() ? utcDate(Clock::current().epochMillis()) : stored;
}

void Model::save(StoreData& data) {
    gaming::model::Model::save(data);
    data["rateShowed"] = rateShowed;
    data["muteSounds"] = _muteSounds;
    data["muteMusic"] = _muteMusic;
    data["totalScore"] = totalScore->value();
    // The null is written out so that loadLocale finds no choice, even when the store's object
    // held a code from an earlier save.
    data["locale"] = locale ? StoreData(*locale) : StoreData(nullptr);
    data["startDate"] = startDate;
    for (int i = 0; i < numHelps; ++i) data[helpKey(i)] = bool(showHelp[i]);
    for (const auto& room : roomList()) saveNested(data, *room);
}

// Bindings receive the shared observable objects, not copies of their values, so they can follow
// later changes. The mute flags, locale and dates are not offered by name.
std::optional<Value> Model::getProperty(std::string_view name) const {
    if (name == "totalScore") return Value(totalScore);
    if (name == "rooms") return Value(_rooms);
    if (name == "pause") return Value(pause);
    if (name == "selectedRoom") return Value(selectedRoom);
    return INamedProperties::getProperty(name);
}

}  // namespace corvath::games::brambletap::model
