#pragma once
// BindingWrapper: a link of a chain, made by next(property) on a binding. It
// holds as its value its target, the observable value (a Bindable) found in
// that property of its parent's value, and tells its own listeners about the
// target's value (events carry the target's value, not the target).
//
// When the parent hands it a new value of the property (at next() and on every
// change of the parent's value):
//   a Bindable T other than the target   stops following the old target, takes
//                                        T, refreshes its own links, notifies;
//                                        then listens to T and, when T's value
//                                        is truthy, refreshes and notifies again
//   the current target again             notifies once when its value is truthy
//   anything else (no such property, a  stops following the old target and
//   parent value of null, no Bindable)   tells nobody
// From then on every change of the target's value refreshes the link's own
// links and notifies. A listener told of a new target may make the parent
// hand the link another value at once; the link then follows that one only.
// Its own links (next on a link) read their property from the target's value.
// A listener bound to a link is called at once when the link has a target,
// with the target's value.
//
// The parent owns its links; a link's registration on its target goes when the
// link does.
#include <string>

#include "framework/gaming/binding/Bindable.h"

namespace corvath::gaming::binding {

class BindingWrapper : public Bindable {
public:
    explicit BindingWrapper(std::string property = "");

    // Takes a new target (see above).
    void setValue(const Value& value) override;

    // The followed Bindable, or null.
    std::shared_ptr<Bindable> target() const { return getValue().as<Bindable>(); }

    std::string property;

protected:
    const Value& observedValue() const override;
    void targetValueChanged();

private:
    ScopedListener targetListener_;
};

}  // namespace corvath::gaming::binding
