#pragma once
// Listener identities. Adding a listener returns a ListenerId, a token from a
// per-dispatcher 64-bit counter that is never reused; removing by it is cheap
// and safe when repeated or unknown. "Added twice, called once" needs an
// identity the caller supplies: a ListenerKey, made of an owner and either a
// member-function pointer or an explicit number. Two lambdas are always two
// listeners.
//   auto key = ListenerKey(this, &Mixer::onDeactivate);
//   stage.addEventListener("deactivate", key, [this](Event& e) { onDeactivate(e); });
#include <array>
#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>

namespace platform::events {

class Event;
using Listener = std::function<void(Event&)>;

struct ListenerId {
    std::uint64_t value = 0;  // 0 is never issued
    explicit operator bool() const { return value != 0; }
    auto operator<=>(const ListenerId&) const = default;
};

class ListenerKey {
public:
    ListenerKey(const void* owner, std::uint64_t slot) : owner_(owner) {
        std::memcpy(slot_.data(), &slot, sizeof slot);
    }
    // The owner and one of its (or its base's) member functions.
    template <class Owner, class Class, class Member>
    ListenerKey(const Owner* owner, Member Class::*member) : owner_(owner) {
        static_assert(sizeof member <= sizeof(Slot), "member pointer too large for a ListenerKey");
        std::memcpy(slot_.data(), &member, sizeof member);
        kind_ = 1;
    }
    bool operator==(const ListenerKey&) const = default;

private:
    using Slot = std::array<unsigned char, 2 * sizeof(void*)>;
    const void* owner_;
    Slot slot_{};
    int kind_ = 0;  // keeps an explicit number apart from a member pointer with the same bytes
};

}  // namespace platform::events
