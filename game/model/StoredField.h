#pragma once
// How the model reads and writes its stored data.
//
// readField: a missing key (or null) gives the documented default, as on a
// first run or from a store of an older version; a value of the wrong type or
// out of range is logged and the current value stays, so a damaged store never
// takes away what the player has.
//   bestScore->setValue(readField<std::uint32_t>(object, "bestScore", 0, bestScore->value()));
//
// loadNested and saveNested: a room's object in the model's data, or a
// level's in its room's, under the child's path (its uid). Loading skips a
// child without an object, and logs one whose value is no object; saving
// writes into the existing object (so keys the game does not know stay),
// replacing a value that is no object.
#include <string_view>

#include "framework/gaming/model/IStoreable.h"
#include "framework/gaming/model/StoredValue.h"

namespace corvath::games::brambletap::model {

template <class T>
T readField(const gaming::model::StoreData& data, std::string_view key, T whenMissing, T current) {
    const auto it = data.find(key);
    if (it == data.end() || it->is_null()) return whenMissing;
    return gaming::model::readStored<T>(data, key, current);
}

// `where` names the owner in the log ("roomOne/" for a level of roomOne).
void loadNested(gaming::model::StoreData& data, gaming::model::IStoreable& child,
                std::string_view where = "");
void saveNested(gaming::model::StoreData& data, gaming::model::IStoreable& child);

}  // namespace corvath::games::brambletap::model
