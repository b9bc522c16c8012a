#pragma once
// ActivationListener: listens to "deactivate" and "activate" of the current
// root's main display object while it lives (nothing without a root), for
// the mixer and the music players. Those broadcasts reach their listeners in
// the order they were added, so the mixer, made before any player, hears them
// first. Move-only; the callbacks must not outlive their owner, which holds
// this object as a member.
#include <functional>

#include "platform/events/ScopedListener.h"

namespace emberlith::core::audio {

class ActivationListener {
public:
    ActivationListener() = default;
    ActivationListener(std::function<void()> onDeactivate, std::function<void()> onActivate);

    // Stops listening.
    void reset();

private:
    platform::events::ScopedListener deactivate_, activate_;
};

}  // namespace emberlith::core::audio
