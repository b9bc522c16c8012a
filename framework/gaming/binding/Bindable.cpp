/*
 * Carries a changed value to its observers. A write that passes the equality test is stored,
 * handed down to the links and then dispatched as one event. Binding registers with the same
 * dispatcher and may call the new listener straight away. Subclasses steer this through
 * observedValue, which separates what is held from what is told.
 */
#include "framework/gaming/binding/Bindable.h"

#include "framework/gaming/binding/BindingWrapper.h"

namespace corvath::gaming::binding {

namespace {

const std::string& changeType() {
    static const std::string type(BindingEvent::PROPERTY_CHANGE);
    return type;
}

platform::events::Listener wrap(IBinding::Listener listener) {
    return [listener = std::move(listener)](platform::display::Event& event) {
        listener(event.as<BindingEvent>());
    };
}

}  // namespace

Bindable::Bindable(Value value) : _value(std::move(value)) {}

Bindable::~Bindable() = default;

void Bindable::setValue(const Value& value) {
    if (value.looseEquals(_value)) return;
    _value = value;
    // Links go first, so a listener that reads through a link already finds the new value's
    // property.
    updateWrappers();
    notify();
}

void Bindable::notify() {
    // The event keeps its own copy of the value. If the first listener sets 2 while 1 is being
    // told, the second hears 2 from the nested notification and then 1.
    BindingEvent event(observedValue());
    dispatcher.dispatchEvent(event);
}

std::shared_ptr<IBinding> Bindable::next(std::string property) {
    auto link = std::make_shared<BindingWrapper>(std::move(property));
    chains.push_back(link);
    // Follows the held object's property from now on; nobody listens yet.
    handTo(*link);
    return link;
}

void Bindable::updateWrappers() {
    const auto links = chains;  // a listener may make new links meanwhile
    for (const auto& link : links) handTo(*link);
}

void Bindable::handTo(BindingWrapper& link) const {
    std::optional<Value> property;
    if (INamedProperties* properties = observedValue().properties())
        property = properties->getProperty(link.property);
    link.setValue(property ? *property : Value());
}

// Tests the held value but sends the observed one. On a link the held value is its target, so a
// new listener is called even when the target's own value is false.
void Bindable::callAtOnce(const Listener& listener) {
    if (!getValue().truthy()) return;
    BindingEvent event(observedValue());
    listener(event);
}

ListenerId Bindable::bindListener(Listener listener) {
    // Registered before the first call, so a change made inside that call reaches the listener
    // too.
    const ListenerId id = dispatcher.addEventListener(changeType(), wrap(listener));
    callAtOnce(listener);
    return id;
}

ListenerId Bindable::bindListener(const ListenerKey& key, Listener listener) {
    const ListenerId id = dispatcher.addEventListener(changeType(), key, wrap(listener));
    callAtOnce(listener);
    return id;
}

ListenerId Bindable::bindProperty(std::weak_ptr<INamedProperties> host, std::string property) {
    // The listener lives in this binding's dispatcher, so it may use `this`.
    const ListenerId id = dispatcher.addEventListener(
        changeType(),
        wrap([this, host, property](BindingEvent& e) { applyValue(host, property, e.value()); }));
    if (getValue().truthy()) applyValue(host, property, observedValue());
    return id;
}

void Bindable::unbindListener(ListenerId id) {
    dispatcher.removeEventListener(id);
}

void Bindable::unbindListener(const ListenerKey& key) {
    dispatcher.removeEventListener(changeType(), key);
}

ScopedListener Bindable::scoped(ListenerId id) const {
    return ScopedListener(dispatcher, id);
}

void Bindable::applyValue(const std::weak_ptr<INamedProperties>& host, const std::string& property,
                          const Value& value) {
    if (auto target = host.lock()) target->setProperty(property, value);
}

std::optional<Value> Bindable::getProperty(std::string_view name) const {
    if (name == "value") return getValue();
    return INamedProperties::getProperty(name);
}

bool Bindable::setProperty(std::string_view name, const Value& value) {
    if (name != "value") return INamedProperties::setProperty(name, value);
    // Uses the virtual setValue, so a subclass's rules apply; the result is true even when an
    // equal value changed nothing.
    setValue(value);
    return true;
}

}  // namespace corvath::gaming::binding
