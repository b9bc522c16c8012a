/*
 * Runs one room: its levels in card order, the total of their best scores and the two ways a level
 * gets unlocked. unlockNextGameLevel moves on from the selected level, while unlockNextBonusLevel
 * opens levels by score or by date. Both change locks without saving the model, which is left to
 * the caller or the next regular save.
 */
#include "game/model/Room.h"

#include <algorithm>

#include "game/consts/AppConsts.h"
#include "game/model/Level.h"
#include "game/model/ListItems.h"
#include "game/model/StoredField.h"
#include "platform/runtime/Clock.h"

namespace corvath::games::brambletap::model {

using consts::AppConsts;
using gaming::binding::BindableArray;
using gaming::binding::BindableBoolean;
using gaming::binding::BindableObject;
using gaming::binding::BindableUint;
using gaming::binding::BindingEvent;
using gaming::binding::Value;

Room::Room(std::string uid, std::string name)
    : uid(std::move(uid)),
      name(std::move(name)),
      locked(std::make_shared<BindableBoolean>(true)),
      totalScore(std::make_shared<BindableUint>(0)),
      selectedLevel(std::make_shared<BindableObject>()),
      _levels(std::make_shared<BindableArray>()) {}

Room::~Room() = default;

void Room::setMarkupLevels(const std::vector<std::shared_ptr<Level>>& markup) {
    for (const auto& level : markup) {
        _levels->add(Value(level));
        // bindListener reports a best score above 0 at once, which updates the total.
        scoreListeners_.push_back(level->bestScore->scoped(
            level->bestScore->bindListener([this](BindingEvent&) { updateTotalScore(); })));
    }
}

std::vector<std::shared_ptr<Level>> Room::levelList() const {
    return itemsOf<Level>(*_levels);
}

void Room::updateTotalScore() {
    totalScore->setValue(sumOf(levelList(), [](const Level& level) { return level.bestScore->value(); }));
}

std::shared_ptr<Level> Room::unlockNextGameLevel() {
    const auto list = levelList();
    // Nothing selected gives null here, and a level of another room is not found in the list; both
    // end in the check below.
    const auto selected = selectedLevel->getValue().as<Level>();
    const auto it = std::find(list.begin(), list.end(), selected);
    // Without a selected level of this room there is no "next" one.
    if (!selected || it == list.end() || it + 1 == list.end()) return nullptr;
    const auto& next = *(it + 1);
    if (next->uid == AppConsts::LEVEL_MORE) return nullptr;
    // Only a level with neither a score nor a date condition opens by completing the one before
    // it. If the next level is a locked bonus level, the result is null; the search does not skip
    // past it.
    if (selected->everCompleted->value() && next->locked->value() && next->scoreToUnlock == 0 &&
        next->timeToUnlock == 0) {
        next->locked->setValue(false);
        next->start();
        return next;
    }
    // A level that is already open can be entered even if the selected one was never completed.
    if (!next->locked->value()) {
        next->start();
        return next;
    }
    return nullptr;
}

std::shared_ptr<Level> Room::unlockNextBonusLevel() {
    // The clock and the total are read once, so all levels are judged against the same values.
    const double now = platform::runtime::Clock::current().epochMillis();
    const std::uint32_t total = totalScore->value();
    std::shared_ptr<Level> unlocked;
    for (const auto& level : levelList()) {
        if (!level->locked->value()) continue;
        // Zero means no condition, and without the first test it would satisfy any total. With a
        // total of 500, a level asking 400 opens and one asking 600 stays locked.
        const bool byScore = level->scoreToUnlock > 0 && level->scoreToUnlock <= total;
        const bool byDate = level->timeToUnlock > 0 && level->timeToUnlock <= now;
        if (byScore || byDate) {
            level->locked->setValue(false);
            // Each level that qualifies is unlocked, but only the last in card order is returned:
            // at 250 points, levels asking 100 and 200 both open and the second is the result.
            unlocked = level;
        }
    }
    return unlocked;
}

void Room::load(StoreData& data) {
    locked->setValue(readField(data, "locked", locked->value(), locked->value()));
    for (const auto& level : levelList()) loadNested(data, *level, uid + "/");
}

void Room::save(StoreData& data) {
    // The room's total is not written, since loading the best scores rebuilds it through the
    // listeners.
    data["locked"] = locked->value();
    for (const auto& level : levelList()) saveNested(data, *level);
}

std::optional<Value> Room::getProperty(std::string_view property) const {
    if (property == "locked") return Value(locked);
    if (property == "levels") return Value(_levels);
    if (property == "totalScore") return Value(totalScore);
    if (property == "selectedLevel") return Value(selectedLevel);
    if (property == "uid") return Value(uid);
    if (property == "name") return Value(name);
    return INamedProperties::getProperty(property);
}

}  // namespace corvath::games::brambletap::model
