/*
 * Forwards listener registration to a shared ListenerTable and walks events along the bubbling
 * chain. dispatchEvent collects the tables of this object and its parents, then lets each table
 * call its own listeners while a DispatchScope keeps the event's targets current. Both orderings
 * share this code; they differ only in whether a caller can pass a priority.
 */
#include "platform/events/EventDispatcher.h"

#include <utility>
#include <vector>

namespace platform::events {

template <Ordering O>
BasicEventDispatcher<O>::BasicEventDispatcher() : table_(std::make_shared<detail::ListenerTable>(this)) {}

template <Ordering O>
BasicEventDispatcher<O>::~BasicEventDispatcher() {
    // A dispatch in progress or a ScopedListener may still hold the table.
    table_->detachOwner();
    // This marks the entries removed, so a dispatch still walking its snapshot skips the rest of
    // them.
    table_->removeAll();
}

// Without a key nothing is compared, so adding the same callable twice registers two listeners.
// The fixed priority 0 makes the table's sorted insert an append when all entries have it, which
// gives the add order.
template <Ordering O>
ListenerId BasicEventDispatcher<O>::addEventListener(const std::string& type, Listener fn) {
    return table_->add(type, std::nullopt, std::move(fn), 0);
}

template <Ordering O>
ListenerId BasicEventDispatcher<O>::addEventListener(const std::string& type, const ListenerKey& key,
                                                     Listener fn) {
    return table_->add(type, key, std::move(fn), 0);
}

template <Ordering O>
ListenerId BasicEventDispatcher<O>::addEventListener(const std::string& type, Listener fn,
                                                     std::int32_t priority) requires(O ==
                                                                                     Ordering::Priority) {
    return table_->add(type, std::nullopt, std::move(fn), priority);
}

template <Ordering O>
ListenerId BasicEventDispatcher<O>::addEventListener(const std::string& type, const ListenerKey& key,
                                                     Listener fn,
                                                     std::int32_t priority) requires(O ==
                                                                                     Ordering::Priority) {
    return table_->add(type, key, std::move(fn), priority);
}

template <Ordering O>
bool BasicEventDispatcher<O>::removeEventListener(ListenerId id) {
    return table_->remove(id);
}

template <Ordering O>
bool BasicEventDispatcher<O>::removeEventListener(const std::string& type, const ListenerKey& key) {
    return table_->remove(type, key);
}

template <Ordering O>
void BasicEventDispatcher<O>::removeEventListeners() {
    table_->removeAll();
}

template <Ordering O>
void BasicEventDispatcher<O>::removeEventListeners(const std::string& type) {
    table_->removeAll(type);
}

template <Ordering O>
bool BasicEventDispatcher<O>::hasEventListener(const std::string& type) const {
    return table_->has(type);
}

template <Ordering O>
bool BasicEventDispatcher<O>::dispatchEvent(Event& event) {
    // The chain holds the tables, not the objects: a listener may destroy any
    // object of the chain, whose remaining listeners are then skipped.
    std::vector<std::shared_ptr<detail::ListenerTable>> chain{table_};
    // Parents are followed only here, before any listener runs, so no parent pointer is read after
    // a listener could have destroyed that object.
    if (event.bubbles())
        for (auto* p = bubbleParent(); p; p = p->bubbleParent()) chain.push_back(p->table_);

    DispatchScope scope(event, this);
    for (const auto& table : chain) {
        if (!table->owner()) continue;
        scope.setCurrentTarget(table->owner());
        table->dispatch(event);
        // Checked after the whole table has run, so a plain stop still lets this object's other
        // listeners finish. An immediate stop sets this flag too, and the table's own loop has
        // already ended early.
        if (event.isPropagationStopped()) break;
    }
    // Only the event is read here, not a member, since a listener may have destroyed this
    // dispatcher. With no listeners the result is true unless the event was already prevented.
    return !event.isDefaultPrevented();
}

// The header declares these instantiations extern, so the member definitions above are emitted
// here; another ordering would need its own line.
template class BasicEventDispatcher<Ordering::AddOrder>;
template class BasicEventDispatcher<Ordering::Priority>;

}  // namespace platform::events
