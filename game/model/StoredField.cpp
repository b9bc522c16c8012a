/*
 * Moves nested stored objects between a parent's data and a child, which reads or writes its own
 * fields under the key its path gives.
 */
#include "game/model/StoredField.h"

#include <string>

#include "framework/core/utils/Log.h"

namespace corvath::games::brambletap::model {

void loadNested(gaming::model::StoreData& data, gaming::model::IStoreable& child, std::string_view where) {
    const auto it = data.find(child.path());
    if (it == data.end()) return;
    if (!it->is_object()) {
        emberlith::core::utils::Log::error("Stored object {0}{1} is not an object; it is not loaded", where,
                                           child.path());
        return;
    }
    child.load(*it);
}

void saveNested(gaming::model::StoreData& data, gaming::model::IStoreable& child) {
    // Indexing inserts a null entry when the key is absent, so a first save also reaches the
    // replacement with an empty object.
    gaming::model::StoreData& object = data[child.path()];
    if (!object.is_object()) object = gaming::model::StoreData::object();
    child.save(object);
}

}  // namespace corvath::games::brambletap::model
