#include "framework/gaming/async/callNextFrame.h"

#include <memory>

#include "platform/events/ScopedListener.h"
#include "platform/runtime/Runtime.h"
#include "platform/vector/classic/Broadcast.h"

namespace corvath::gaming::async::detail {

using platform::events::ScopedListener;
using platform::runtime::Runtime;
using platform::vector::classic::Broadcast;

void queueNextFrame(std::function<void()> call) {
    // A one-shot "enterFrame" listener on the stage. The broadcast calls a
    // snapshot of its listeners, so one added while it runs waits a frame, and
    // the snapshot keeps this listener alive while it removes itself.
    auto& stage = Runtime::current().stage();
    auto registration = std::make_shared<ScopedListener>();
    *registration = ScopedListener(
        stage, stage.addEventListener(Broadcast::ENTER_FRAME, [registration, call = std::move(call)](auto&) {
            registration->reset();
            call();
        }));
}

}  // namespace corvath::gaming::async::detail
