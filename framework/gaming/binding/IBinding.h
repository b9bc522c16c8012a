#pragma once
// IBinding: the contract of an observable value (see Bindable for the rules).
// Listeners are registered by value and removed by the id that registering
// returned; two lambdas are always two listeners, and a ListenerKey (an owner
// plus a member function or a number) makes a second registration with the
// same key a no-op. A listener that captures an object must not outlive it:
// keep the registration in a ScopedListener (scoped(id)), which removes it
// when destroyed, or call unbindListener.
//   auto card = level->next("locked");
//   lockedListener_ = card->scoped(card->bindListener([this](BindingEvent&) { update(); }));
#include <functional>
#include <memory>
#include <string>

#include "framework/gaming/binding/BindingEvent.h"
#include "platform/events/ListenerKey.h"
#include "platform/events/ScopedListener.h"

namespace corvath::gaming::binding {

using platform::events::ListenerId;
using platform::events::ListenerKey;
using platform::events::ScopedListener;

class IBinding {
public:
    using Listener = std::function<void(BindingEvent&)>;

    virtual ~IBinding() = default;

    // A link that follows the observable value found in the named property of
    // this binding's (current and future) value.
    virtual std::shared_ptr<IBinding> next(std::string property) = 0;
    // Adds the listener; calls it at once when the held value is truthy.
    [[nodiscard]] virtual ListenerId bindListener(Listener listener) = 0;
    // The same with an identity: a key already registered is not added again
    // (the listener is still called at once when the value is truthy).
    virtual ListenerId bindListener(const ListenerKey& key, Listener listener) = 0;
    // Keeps the host's property equal to the value: assigns it at once when the
    // value is truthy and on every change. The host is held weakly; once it is
    // gone, or when it refuses an assignment, nothing happens.
    [[nodiscard]] virtual ListenerId bindProperty(std::weak_ptr<INamedProperties> host,
                                                  std::string property) = 0;
    virtual void unbindListener(ListenerId id) = 0;
    virtual void unbindListener(const ListenerKey& key) = 0;
    // A handle that unbinds the listener when destroyed.
    [[nodiscard]] virtual ScopedListener scoped(ListenerId id) const = 0;
};

}  // namespace corvath::gaming::binding
