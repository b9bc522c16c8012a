#pragma once
// A listener registration that removes itself when destroyed: the "weak
// listener" for members of views and models. Move-only. It holds the
// dispatcher's listener table weakly, so it is safe when the dispatcher died first.
//   ScopedListener onResize_;
//   onResize_ = ScopedListener(stage, stage.addEventListener("resize", fn));
#include <memory>

#include "platform/events/EventDispatcher.h"

namespace platform::events {

class ScopedListener {
public:
    ScopedListener() = default;
    template <Ordering O>
    ScopedListener(const BasicEventDispatcher<O>& dispatcher, ListenerId id)
        : table_(dispatcher.listenerTable()), id_(id) {}
    ~ScopedListener() { reset(); }
    ScopedListener(ScopedListener&& other) noexcept;
    ScopedListener& operator=(ScopedListener&& other) noexcept;
    ScopedListener(const ScopedListener&) = delete;
    ScopedListener& operator=(const ScopedListener&) = delete;

    // Removes the listener now (if the dispatcher still exists).
    void reset();
    ListenerId id() const { return id_; }
    explicit operator bool() const { return static_cast<bool>(id_); }

private:
    std::weak_ptr<detail::ListenerTable> table_;
    ListenerId id_;
};

}  // namespace platform::events
