/*
 * Logs a stored value that was refused, giving its key and JSON type; an integer out of range
 * shows up as "number".
 */
#include "framework/gaming/model/StoredValue.h"

#include "framework/core/utils/Log.h"

namespace corvath::gaming::model::detail {

void logWrongType(std::string_view key, const StoreData& value) {
    emberlith::core::utils::Log::error("Stored value {0} is of the wrong type ({1}); the default is used",
                                       key, std::string_view(value.type_name()));
}

}  // namespace corvath::gaming::model::detail
