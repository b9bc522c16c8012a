/*
 * Ties a listener's registration to an object's lifetime, handing the duty to remove it from one
 * object to another on a move.
 */
#include "platform/events/ScopedListener.h"

#include <utility>

namespace platform::events {

ScopedListener::ScopedListener(ScopedListener&& other) noexcept
    : table_(std::move(other.table_)), id_(std::exchange(other.id_, ListenerId{})) {}

ScopedListener& ScopedListener::operator=(ScopedListener&& other) noexcept {
    if (this != &other) {
        // The listener held so far must be removed before its table and id are overwritten.
        reset();
        table_ = std::move(other.table_);
        id_ = std::exchange(other.id_, ListenerId{});
    }
    return *this;
}

void ScopedListener::reset() {
    if (auto t = table_.lock()) t->remove(id_);
    table_.reset();
    id_ = ListenerId{};
}

}  // namespace platform::events
