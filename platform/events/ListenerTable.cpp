/*
 * Stores the listeners of one dispatcher by event type and calls them in priority order. Removal
 * happens in two steps: markRemoved flags an entry and forgets its id, and compact erases flagged
 * entries once depth_ shows that no dispatch is running on this table. typeOf_ maps each live id
 * to its type, so removal by id searches a single list.
 */
#include "platform/events/ListenerTable.h"

#include <algorithm>
#include <utility>

namespace platform::events::detail {

ListenerId ListenerTable::add(const std::string& type, std::optional<ListenerKey> key, Listener fn,
                              std::int32_t priority) {
    auto& entries = byType_[type];
    if (key) {
        // Flagged entries are passed over, so a key removed during a dispatch can be added again
        // in that same dispatch. On a match the new callable is dropped.
        for (const auto& e : entries)
            if (!e->removed && e->key == key) return e->id;
    }
    auto entry = std::make_shared<ListenerEntry>();
    entry->id = ListenerId{nextId_++};
    entry->key = std::move(key);
    entry->priority = priority;
    entry->fn = std::move(fn);
    // Higher priority first; an equal priority goes after the existing ones.
    auto at =
        std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e->priority < priority; });
    // Into priorities 5, 0, 0 a new 3 goes before the first 0, while a new 0 goes to the end.
    entries.insert(at, entry);
    typeOf_.emplace(entry->id.value, type);
    if (onAdded) onAdded(type, entry);
    return entry->id;
}

void ListenerTable::markRemoved(ListenerEntry& entry) {
    // The callable stays until the entry is erased: it may be running right now.
    entry.removed = true;
    typeOf_.erase(entry.id.value);
    dirty_ = true;
}

bool ListenerTable::remove(ListenerId id) {
    auto t = typeOf_.find(id.value);
    if (t == typeOf_.end()) return false;
    for (auto& e : byType_[t->second]) {
        if (e->id == id && !e->removed) {
            // This erases the typeOf_ element that t points to, so t must not be used afterwards.
            markRemoved(*e);
            break;
        }
    }
    compact();
    return true;
}

bool ListenerTable::remove(const std::string& type, const ListenerKey& key) {
    auto it = byType_.find(type);
    if (it == byType_.end()) return false;
    for (auto& e : it->second) {
        if (!e->removed && e->key == key) {
            markRemoved(*e);
            // Compacting may erase the entry and its whole list, so the loop must not continue
            // after it.
            compact();
            return true;
        }
    }
    return false;
}

void ListenerTable::removeAll() {
    for (auto& [type, entries] : byType_)
        for (auto& e : entries)
            if (!e->removed) markRemoved(*e);
    compact();
}

void ListenerTable::removeAll(const std::string& type) {
    auto it = byType_.find(type);
    if (it == byType_.end()) return;
    for (auto& e : it->second)
        if (!e->removed) markRemoved(*e);
    compact();
}

bool ListenerTable::has(const std::string& type) const {
    auto it = byType_.find(type);
    if (it == byType_.end()) return false;
    // During a dispatch a list can hold nothing but flagged entries, so a non-empty list does not
    // prove there is a listener.
    return std::any_of(it->second.begin(), it->second.end(), [](const auto& e) { return !e->removed; });
}

void ListenerTable::compact() {
    if (depth_ > 0 || !dirty_) return;
    for (auto it = byType_.begin(); it != byType_.end();) {
        auto& entries = it->second;
        std::erase_if(entries, [](const auto& e) { return e->removed; });
        it = entries.empty() ? byType_.erase(it) : std::next(it);
    }
    dirty_ = false;
}

void ListenerTable::invoke(ListenerEntry& entry, Event& event) {
    if (!entry.removed) entry.fn(event);
}

void ListenerTable::dispatch(Event& event) {
    auto it = byType_.find(event.type());
    if (it == byType_.end()) return;
    // Copying the shared pointers keeps entries alive and the loop valid while listeners add to or
    // remove from the original list.
    const Entries snapshot = it->second;
    struct Depth {
        ListenerTable& t;
        explicit Depth(ListenerTable& table) : t(table) { ++t.depth_; }
        // A destructor also covers a throwing listener. A nested dispatch only takes the depth
        // from 2 to 1, so compact does nothing until the outer one ends.
        ~Depth() {
            --t.depth_;
            t.compact();
        }
    } depth(*this);
    for (const auto& entry : snapshot) {
        invoke(*entry, event);
        if (event.isImmediatePropagationStopped()) break;
    }
}

}  // namespace platform::events::detail
