/*
 * Binds two callbacks to the main display object's deactivation and activation broadcasts, holding
 * each subscription in a scoped listener that can also be ended early.
 */
#include "framework/core/audio/ActivationListener.h"

#include "framework/core/Emberlith.h"
#include "platform/vector/classic/Broadcast.h"
#include "platform/vector/classic/DisplayObject.h"

namespace emberlith::core::audio {

using platform::events::Event;
using platform::events::ScopedListener;
using platform::vector::classic::Broadcast;

ActivationListener::ActivationListener(std::function<void()> onDeactivate, std::function<void()> onActivate) {
    Emberlith* root = Emberlith::current();
    // Without a root both listeners stay empty, and neither callback is ever called.
    if (!root) return;
    auto& main = root->main();
    // Both callbacks must be set: calling an empty std::function throws when the broadcast
    // arrives.
    deactivate_ = ScopedListener(
        main, main.addEventListener(Broadcast::DEACTIVATE, [fn = std::move(onDeactivate)](Event&) { fn(); }));
    activate_ = ScopedListener(
        main, main.addEventListener(Broadcast::ACTIVATE, [fn = std::move(onActivate)](Event&) { fn(); }));
}

void ActivationListener::reset() {
    deactivate_.reset();
    activate_.reset();
}

}  // namespace emberlith::core::audio
