#pragma once
// Registration tokens for the runtime's hooks (frame phases, the pointer chain,
// render resets, ...). A Subscription unregisters its handler when destroyed or
// reset; it is move-only and safe when the hook's owner died first.
// HandlerList keeps handlers in registration order and calls a snapshot: one
// added while the list is being called runs from the next call on, one removed
// meanwhile is skipped.
//   frameHook_ = loop.onFrame(FramePhase::Draw, [this](const FrameContext&) { draw(); });
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform::runtime {

class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> cancel) : cancel_(std::move(cancel)) {}
    ~Subscription() { reset(); }
    Subscription(Subscription&& other) noexcept : cancel_(std::exchange(other.cancel_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            reset();
            cancel_ = std::exchange(other.cancel_, nullptr);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    void reset() {
        if (auto cancel = std::exchange(cancel_, nullptr)) cancel();
    }
    explicit operator bool() const { return static_cast<bool>(cancel_); }

private:
    std::function<void()> cancel_;
};

template <class Signature>
class HandlerList {
public:
    using Fn = std::function<Signature>;

    Subscription add(Fn fn) {
        auto slot = std::make_shared<Slot>(Slot{std::move(fn), false});
        slots_->push_back(slot);
        return Subscription([weakSlots = std::weak_ptr<Slots>(slots_), weakSlot = std::weak_ptr<Slot>(slot)] {
            auto s = weakSlot.lock();
            if (!s) return;
            s->removed = true;
            if (auto list = weakSlots.lock()) std::erase(*list, s);
        });
    }

    bool empty() const { return slots_->empty(); }

    // Calls visit(fn) for each handler of a snapshot, in registration order. A
    // visitor returning bool stops the walk by returning true; forEach then
    // returns true.
    template <class Visit>
    bool forEach(Visit&& visit) const {
        const Slots snapshot = *slots_;
        for (const auto& slot : snapshot) {
            if (slot->removed) continue;
            if constexpr (std::is_same_v<decltype(visit(slot->fn)), bool>) {
                if (visit(slot->fn)) return true;
            } else {
                visit(slot->fn);
            }
        }
        return false;
    }

private:
    struct Slot {
        Fn fn;
        bool removed;
    };
    using Slots = std::vector<std::shared_ptr<Slot>>;
    std::shared_ptr<Slots> slots_ = std::make_shared<Slots>();
};

}  // namespace platform::runtime
