#pragma once
// Bindable: an observable value. Listeners are told synchronously, in the
// order they were added, whenever the held value changes; a host's property
// can be kept equal to it (bindProperty); and links made by next() follow an
// observable value that sits in a named property of the held object, so a
// level card can follow the flags of whichever level its holder shows:
//
//   auto shown = std::make_shared<BindableObject>();
//   auto locked = shown->next("locked");                // the held level's BindableBoolean
//   auto id = locked->bindListener([&](BindingEvent& e) { redraw(e.value().boolean()); });
//   shown->setValue(levelA);                            // redraws with levelA's flag
//   levelA->locked->setValue(false);                    // redraws again
//
// setValue stores a value only when it differs from the held one by loose
// equality (Value.h: 0, false and "" are one value; objects and lists compare
// by identity); it then refreshes the links in creation order and notifies.
// bindListener calls the new listener at once when the held value is truthy
// (so a listener of a Boolean holding false, or a number holding 0, first
// hears of the value when it changes). Listeners added or removed while a
// notification runs take effect from the next one; a listener may set values
// again, which notifies inside it. Links live as long as this binding.
//
// A Bindable is an object with the named property "value" (INamedProperties),
// so one binding can be bound to another with bindProperty. Always held by
// std::shared_ptr when it is placed in a Value. Not copyable.
#include <memory>
#include <string>
#include <vector>

#include "framework/gaming/binding/IBinding.h"
#include "framework/gaming/binding/INamedProperties.h"
#include "framework/gaming/binding/Value.h"
#include "platform/display/EventDispatcher.h"

namespace corvath::gaming::binding {

class BindingWrapper;

class Bindable : public IBinding, public INamedProperties {
public:
    Bindable() = default;
    explicit Bindable(Value value);
    ~Bindable() override;
    Bindable(const Bindable&) = delete;
    Bindable& operator=(const Bindable&) = delete;

    const Value& getValue() const { return _value; }
    virtual void setValue(const Value& value);
    // Dispatches a BindingEvent with the observed value to every listener.
    virtual void notify();

    std::shared_ptr<IBinding> next(std::string property) override;
    [[nodiscard]] ListenerId bindListener(Listener listener) override;
    ListenerId bindListener(const ListenerKey& key, Listener listener) override;
    [[nodiscard]] ListenerId bindProperty(std::weak_ptr<INamedProperties> host,
                                          std::string property) override;
    void unbindListener(ListenerId id) override;
    void unbindListener(const ListenerKey& key) override;
    [[nodiscard]] ScopedListener scoped(ListenerId id) const override;

    // "value": the held value.
    std::optional<Value> getProperty(std::string_view name) const override;
    bool setProperty(std::string_view name, const Value& value) override;

protected:
    // The value listeners are told about and links read their property from:
    // the held value (a link observes its target's value instead).
    virtual const Value& observedValue() const { return _value; }
    // Hands every link, in creation order, the property it names of the
    // observed value (a link told of no observable value stops following).
    void updateWrappers();
    // Assigns through the host's setProperty; a refusal or a host that is gone
    // is ignored.
    void applyValue(const std::weak_ptr<INamedProperties>& host, const std::string& property,
                    const Value& value);
    // Holds a value without telling anyone (for kinds that keep their own
    // invariants).
    void holdValue(Value value) { _value = std::move(value); }

    platform::display::EventDispatcher dispatcher;

private:
    void handTo(BindingWrapper& link) const;
    void callAtOnce(const Listener& listener);

    Value _value;
    std::vector<std::shared_ptr<BindingWrapper>> chains;
};

}  // namespace corvath::gaming::binding
