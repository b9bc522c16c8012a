#pragma once
// The one dispatcher template, in two orderings:
//   OrderedEventDispatcher  (GPU style) listeners run in the order added; the
//                           base of the GPU display list and of non-visual
//                           dispatchers (models, the system manager).
//   ClassicEventDispatcher  (classic style) listeners carry a priority (int32,
//                           default 0, 2147483647 the highest) and run in
//                           descending priority, ties in the order added; the
//                           base of the classic display list, timers, the stage.
// Dispatch is synchronous. At each object of the chain the listeners of the type
// are snapshot when that object's turn starts: one added meanwhile runs from the
// next dispatch on, one removed meanwhile is skipped. A listener may dispatch
// again (any type, any object); that dispatch runs to completion inside it.
// Bubbling: for an event with bubbles set, the chain this -> parent -> ... is
// computed when the dispatch starts (bubbleParent()); reparenting during the
// dispatch does not change it. There is no capture phase. A throwing listener
// propagates out of dispatchEvent; the dispatcher stays consistent.
// Listener identity and "added twice, called once": see ListenerKey.h.
//   auto id = model.addEventListener("change", [](Event& e) { ... });
//   model.removeEventListener(id);
#include <cstdint>
#include <memory>
#include <string>

#include "platform/events/Event.h"
#include "platform/events/ListenerKey.h"
#include "platform/events/ListenerTable.h"

namespace platform::events {

enum class Ordering { AddOrder, Priority };

template <Ordering O>
class BasicEventDispatcher : public EventTarget {
public:
    BasicEventDispatcher();
    ~BasicEventDispatcher() override;
    BasicEventDispatcher(const BasicEventDispatcher&) = delete;
    BasicEventDispatcher& operator=(const BasicEventDispatcher&) = delete;

    [[nodiscard]] ListenerId addEventListener(const std::string& type, Listener fn);
    // Ignored (returning the first registration's id) when the key is already
    // present for this type; the first registration keeps its place and priority.
    [[nodiscard]] ListenerId addEventListener(const std::string& type, const ListenerKey& key, Listener fn);
    [[nodiscard]] ListenerId addEventListener(const std::string& type, Listener fn,
                                              std::int32_t priority) requires(O == Ordering::Priority);
    [[nodiscard]] ListenerId addEventListener(const std::string& type, const ListenerKey& key, Listener fn,
                                              std::int32_t priority) requires(O == Ordering::Priority);

    // Each returns whether a listener was removed.
    bool removeEventListener(ListenerId id);
    bool removeEventListener(const std::string& type, const ListenerKey& key);
    void removeEventListeners();
    void removeEventListeners(const std::string& type);
    bool hasEventListener(const std::string& type) const;

    // Returns false when a listener prevented the event's default action.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }

    // For ScopedListener and broadcast registries (internal to platform).
    const std::shared_ptr<detail::ListenerTable>& listenerTable() const { return table_; }

protected:
    // The next object of the bubbling chain (the display parent), or null.
    virtual BasicEventDispatcher* bubbleParent() const { return nullptr; }

private:
    std::shared_ptr<detail::ListenerTable> table_;
};

using OrderedEventDispatcher = BasicEventDispatcher<Ordering::AddOrder>;
using ClassicEventDispatcher = BasicEventDispatcher<Ordering::Priority>;

extern template class BasicEventDispatcher<Ordering::AddOrder>;
extern template class BasicEventDispatcher<Ordering::Priority>;

}  // namespace platform::events
