#pragma once
// How the model reads one stored field: a missing key (or null) gives the
// documented default, as on a first run or from a store of an older version;
// a value of the wrong type or out of range is logged and the current value
// stays, so a damaged store never takes away what the player has.
//   bestScore->setValue(readField<std::uint32_t>(object, "bestScore", 0, bestScore->value()));
#include <string_view>

#include "framework/gaming/model/StoredValue.h"

namespace corvath::games::brambletap::model {

template <class T>
T readField(const gaming::model::StoreData& data, std::string_view key, T whenMissing, T current) {
    const auto it = data.find(key);
    if (it == data.end() || it->is_null()) return whenMissing;
    return gaming::model::readStored<T>(data, key, current);
}

}  // namespace corvath::games::brambletap::model
