/*
 * Keeps, per event type, one process-wide list of weak references to listeners and calls them in
 * the order they were tracked. track() appends; hasListeners() and dispatch() first drop the
 * entries that are no longer live. dispatch() then walks its own snapshot, so listeners may add or
 * remove others meanwhile without upsetting the loop. The lists have no lock, so calls must not
 * overlap across threads.
 */
#include "platform/vector/classic/Broadcast.h"

#include <unordered_map>
#include <vector>

#include "platform/runtime/Loop.h"

namespace platform::vector::classic {

namespace {

struct Registration {
    std::weak_ptr<events::detail::ListenerTable> table;
    std::weak_ptr<events::detail::ListenerEntry> entry;
    // The removed flag and the owner are checked as well as the pointers, because a running
    // broadcast's snapshot can keep an entry or a table in memory after its removal or its owner's
    // end.
    bool live() const {
        auto e = entry.lock();
        auto t = table.lock();
        return e && !e->removed && t && t->owner();
    }
};

std::unordered_map<std::string, std::vector<Registration>>& registry() {
    static std::unordered_map<std::string, std::vector<Registration>> r;
    return r;
}

void prune(std::vector<Registration>& list) {
    std::erase_if(list, [](const Registration& r) { return !r.live(); });
}

}  // namespace

bool Broadcast::isBroadcastType(const std::string& type) {
    return type == ENTER_FRAME || type == ACTIVATE || type == DEACTIVATE;
}

void Broadcast::track(const std::string& type, const std::shared_ptr<events::detail::ListenerTable>& table,
                      const std::shared_ptr<events::detail::ListenerEntry>& entry) {
    // The size test below prunes only at exact multiples of 64 (64, 128, 192), so most additions
    // cost just the append.
    auto& list = registry()[type];
    // Pruning now and then keeps objects that died without removing their
    // listeners from piling up.
    if (list.size() >= 64 && list.size() % 64 == 0) prune(list);
    list.push_back({table, entry});
}

bool Broadcast::hasListeners(const std::string& type) {
    auto it = registry().find(type);
    if (it == registry().end()) return false;
    prune(it->second);
    return !it->second.empty();
}

void Broadcast::dispatch(const std::string& type) {
    auto it = registry().find(type);
    if (it == registry().end()) return;
    prune(it->second);
    // Strong references for the whole broadcast: a listener may destroy any object.
    struct Call {
        std::shared_ptr<events::detail::ListenerTable> table;
        std::shared_ptr<events::detail::ListenerEntry> entry;
    };
    std::vector<Call> snapshot;
    snapshot.reserve(it->second.size());
    // Neither lock() gives null here: prune() has just dropped the dead entries and no listener
    // has run since.
    for (const auto& r : it->second) snapshot.push_back({r.table.lock(), r.entry.lock()});
    for (const auto& call : snapshot) {
        auto* owner = call.table->owner();
        // Tested again at each turn, since an earlier listener of this broadcast may have removed
        // this one or ended its owner.
        if (!owner || call.entry->removed) continue;
        runtime::runUnit(type + " listener", [&] {
            events::Event event(type);
            events::DispatchScope scope(event, owner);
            events::detail::ListenerTable::invoke(*call.entry, event);
        });
    }
}

}  // namespace platform::vector::classic
