#pragma once
// An event as both dispatchers deliver it: a string type, whether it bubbles
// through the parent chain, whether its default action can be prevented, and an
// optional payload. One event object reaches every listener of one dispatch, so
// a prevention or a stop made by an earlier listener is seen by the later ones.
// Subclasses (keyboard, timer, touch events) add their own fields; a listener
// reaches them with `event.as<KeyboardEvent>()`.
//   Event e("added", {.bubbles = true});
//   child->dispatchEvent(e);
#include <any>
#include <stdexcept>
#include <string>

namespace platform::events {

// Common base of everything that dispatches events, so an event can name its
// target whatever the dispatcher kind. Targets are not owned by events.
class EventTarget {
public:
    virtual ~EventTarget() = default;
};

struct EventOptions {
    bool bubbles = false;
    bool cancelable = false;
    std::any data = {};
};

class Event {
public:
    explicit Event(std::string type, EventOptions options = {});
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }

    // Free payload for events without a class of their own.
    std::any data;

    // The object the event was (last) dispatched on, and the one whose listeners
    // run now (they differ while bubbling; null after the dispatch). Not owned.
    EventTarget* target() const { return target_; }
    EventTarget* currentTarget() const { return currentTarget_; }
    template <class T>
    T* targetAs() const {
        return dynamic_cast<T*>(target_);
    }
    template <class T>
    T* currentTargetAs() const {
        return dynamic_cast<T*>(currentTarget_);
    }

    // Lets the current object's remaining listeners run, then stops bubbling.
    void stopPropagation() { propagationStopped_ = true; }
    // Stops at once: no further listener, here or above, is called.
    void stopImmediatePropagation() { propagationStopped_ = immediateStopped_ = true; }
    bool isPropagationStopped() const { return propagationStopped_; }
    bool isImmediatePropagationStopped() const { return immediateStopped_; }

    // Has an effect only when the event is cancelable.
    void preventDefault() {
        if (cancelable_) defaultPrevented_ = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }

    // The event as its subclass; throws std::logic_error("Event class") when it is not one.
    template <class E>
    E& as() {
        auto* e = dynamic_cast<E*>(this);
        if (!e) throw std::logic_error("Event class");
        return *e;
    }

private:
    friend class DispatchScope;
    std::string type_;
    bool bubbles_;
    bool cancelable_;
    EventTarget* target_ = nullptr;
    EventTarget* currentTarget_ = nullptr;
    bool propagationStopped_ = false;
    bool immediateStopped_ = false;
    bool defaultPrevented_ = false;
};

// Sets an event's target and clears its propagation stop for one dispatch. After
// an outermost dispatch the stop flags stay readable (a caller may ask whether a
// listener stopped the event); after a dispatch nested inside one of the same
// event's listeners, the outer dispatch's state is restored. Used by dispatchers.
class DispatchScope {
public:
    DispatchScope(Event& event, EventTarget* target);
    ~DispatchScope();
    DispatchScope(const DispatchScope&) = delete;
    DispatchScope& operator=(const DispatchScope&) = delete;
    void setCurrentTarget(EventTarget* current) { event_.currentTarget_ = current; }

private:
    Event& event_;
    EventTarget* savedTarget_;
    EventTarget* savedCurrent_;
    bool savedStopped_;
    bool savedImmediate_;
};

}  // namespace platform::events
