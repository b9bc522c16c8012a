#include "framework/gaming/async/callNextFrame.h"

#include <memory>

#include "platform/runtime/Loop.h"

namespace corvath::gaming::async::detail {

using platform::runtime::FrameContext;
using platform::runtime::FramePhase;
using platform::runtime::Loop;
using platform::runtime::Subscription;

void queueNextFrame(std::function<void()> call) {
    // A one-shot handler of the enter-frame step: the loop calls a snapshot of
    // the step's handlers, so one added while the step runs waits a frame, and
    // the snapshot keeps this handler alive while it unregisters itself.
    auto registration = std::make_shared<Subscription>();
    *registration = Loop::require().onFrame(FramePhase::EnterFrame,
                                            [registration, call = std::move(call)](const FrameContext&) {
                                                registration->reset();
                                                call();
                                            });
}

}  // namespace corvath::gaming::async::detail
