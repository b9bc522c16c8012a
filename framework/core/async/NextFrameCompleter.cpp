/*
 * Ties one frame event to one future: the listener owns the completer until the event arrives,
 * then is removed as the future completes.
 */
#include "framework/core/async/NextFrameCompleter.h"

#include <stdexcept>

#include "framework/core/Emberlith.h"
#include "platform/vector/classic/Broadcast.h"
#include "platform/vector/classic/DisplayObject.h"

namespace emberlith::core::async {

std::shared_ptr<NextFrameCompleter> NextFrameCompleter::create() {
    Emberlith* root = Emberlith::current();
    if (!root) throw std::logic_error("No Emberlith root.");
    auto completer = std::make_shared<NextFrameCompleter>(Private{});
    completer->main_ = &root->main();
    completer->listener_ = root->main().addEventListener(
        platform::vector::classic::Broadcast::ENTER_FRAME, [completer](platform::events::Event&) {
            auto keep = completer;  // the listener holding it is being removed
            keep->onEnterFrame();
        });
    return completer;
}

void NextFrameCompleter::onEnterFrame() {
    // Unsubscribing comes first, so a completion callback that throws cannot leave the listener
    // behind to fire on later frames.
    main_->removeEventListener(listener_);
    complete();
}

std::shared_ptr<Future> Future::nextFrame() {
    // The completer pointer is dropped here, but the listener's copy keeps the completer alive.
    return NextFrameCompleter::create()->future();
}

}  // namespace emberlith::core::async
