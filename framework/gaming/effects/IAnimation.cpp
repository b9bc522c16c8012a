/*
 * The non-trivial parts of the shared effect settings: choosing the juggler, wrapping
 * argument-less callbacks and reporting completion.
 */
#include "framework/gaming/effects/IAnimation.h"

#include <stdexcept>

#include "platform/display/GpuList.h"

namespace corvath::gaming::effects {

void IAnimation::setCompleteCallback(std::function<void()> callback) {
    // Wrapping an empty function would give a non-empty callback that throws
    // std::bad_function_call on completion.
    if (!callback) return setCompleteCallback(CompleteCallback());
    setCompleteCallback([callback = std::move(callback)](const Values&) { callback(); });
}

std::shared_ptr<Juggler> IAnimation::juggler() const {
    // The flag tells a juggler that has gone from one never set, so an expired one yields null
    // instead of the main juggler.
    if (ownJuggler_) return _juggler.lock();
    auto* gpu = platform::display::GpuList::current();
    return gpu ? gpu->jugglerPtr() : nullptr;
}

void IAnimation::setJuggler(std::shared_ptr<Juggler> juggler) {
    ownJuggler_ = juggler != nullptr;
    _juggler = juggler;
}

void IAnimation::callBack() {
    // Copies: the callback may replace the callback or its arguments.
    auto callback = _completeCallback;
    auto args = _completeArgs;
    if (callback) callback(args);
}

std::shared_ptr<IAnimation> IAnimation::selfForPlay() {
    auto self = keepAlive();
    if (!self) throw std::logic_error("Effects are played only when held by std::shared_ptr");
    return self;
}

}  // namespace corvath::gaming::effects
