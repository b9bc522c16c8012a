#pragma once
// The listener list of one dispatcher, shared by both dispatcher kinds and held
// through a shared pointer so that a ScopedListener, a broadcast registry or a
// dispatch in progress can outlive the dispatcher. Internal to platform: use
// BasicEventDispatcher and ScopedListener.
//
// Rules: listeners are ordered by priority (higher first), ties in the order
// added; a key already present for a type is ignored. A dispatch calls a
// snapshot taken when it starts: a listener added meanwhile is called from the
// next dispatch on, one removed meanwhile is skipped. Removed entries are erased
// once the outermost dispatch on this table has returned, also after a throw.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/events/Event.h"
#include "platform/events/ListenerKey.h"

namespace platform::events::detail {

struct ListenerEntry {
    ListenerId id;
    std::optional<ListenerKey> key;
    std::int32_t priority = 0;
    Listener fn;
    bool removed = false;
};

class ListenerTable {
public:
    explicit ListenerTable(EventTarget* owner) : owner_(owner) {}

    // The dispatcher, or null once it has been destroyed.
    EventTarget* owner() const { return owner_; }
    void detachOwner() { owner_ = nullptr; }

    ListenerId add(const std::string& type, std::optional<ListenerKey> key, Listener fn,
                   std::int32_t priority);
    bool remove(ListenerId id);
    bool remove(const std::string& type, const ListenerKey& key);
    void removeAll();
    void removeAll(const std::string& type);
    bool has(const std::string& type) const;

    // Calls this object's listeners of event.type() (currentTarget must be set).
    void dispatch(Event& event);
    // Calls one entry unless it was removed; used by broadcasts.
    static void invoke(ListenerEntry& entry, Event& event);

    // Called after a new entry was stored (not for an ignored duplicate key).
    std::function<void(const std::string& type, const std::shared_ptr<ListenerEntry>&)> onAdded;

private:
    using Entries = std::vector<std::shared_ptr<ListenerEntry>>;
    void markRemoved(ListenerEntry& entry);
    void compact();

    EventTarget* owner_;
    std::unordered_map<std::string, Entries> byType_;
    std::unordered_map<std::uint64_t, std::string> typeOf_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;
    bool dirty_ = false;
};

}  // namespace platform::events::detail
